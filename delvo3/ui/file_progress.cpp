#include "delvo3/ui/file_progress.h"

#include "platform/ui/qt_text.h"

#include <QApplication>

namespace delvo3 {

cBestandVoortgang::cBestandVoortgang(std::function<void(bool)> houd) : m_Houd(std::move(houd)) {}

void cBestandVoortgang::setSteps(int stappen) {
    m_nStappen = stappen;
    m_nPositie = 0;
    m_Begin.start();
    m_Bijgewerkt.invalidate();
    if (m_Venster.isVisible()) {
        m_Venster.Start(m_nStappen, true);
    }
}

void cBestandVoortgang::setAction(const std::string& tekst) {
    m_Venster.SetActie(platform::ui::toQString(tekst));
}

void cBestandVoortgang::step() {
    ++m_nPositie;
    if (m_nPositie >= m_nStappen) {
        m_Venster.hide();
        return;
    }
    const bool bijwerken =
        !m_Bijgewerkt.isValid() || m_Bijgewerkt.elapsed() >= m_BijwerkenNa.count();
    if (bijwerken && m_Begin.elapsed() >= m_ToonNa.count()) {
        Bijwerken();
    }
}

void cBestandVoortgang::Bijwerken() {
    if (!m_Venster.isVisible()) {
        m_Venster.Start(m_nStappen, true);
    }
    m_Venster.SetPositie(m_nPositie);
    m_Houd(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_Houd(false);
    // Without a window manager the window raised last is on top, and the
    // events handled may have raised the main window over this one.
    m_Venster.raise();
    m_Bijgewerkt.start();
}

} // namespace delvo3
