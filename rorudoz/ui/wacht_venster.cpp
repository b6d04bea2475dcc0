/*
 * Puts a message on screen for a wait during which no event loop runs. Toon sets the text, shows
 * the window and handles events itself until the window is exposed, then paints it at once.
 * Verberg hides it and handles events once more, so that the hiding takes effect before the caller
 * goes on. User input is held back meanwhile, so a click or key cannot start other work halfway
 * through the start-up.
 */
#include "rorudoz/ui/wacht_venster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QWindow>

#include "platform/ui/qt_text.h"

namespace {

// How long a new window may take to be mapped before its wait begins
// unpainted; a window system answers well within it.
constexpr int langsteZichtbaarWording = 500;

} // namespace

// With CustomizeWindowHint only the hints named here apply: a title bar, without a close button.
CWachtVenster::CWachtVenster(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_pTekst(new QLabel(this)) {
    setWindowTitle(QString::fromUtf8(titel));
    setObjectName(QStringLiteral("wachtVenster"));
    auto* symbool = new QLabel(this);
    const int grootte = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbool->setPixmap(style()
                           ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                           .pixmap(grootte, grootte));
    symbool->setAlignment(Qt::AlignTop);
    m_pTekst->setObjectName(QStringLiteral("wachtTekst"));
    m_pTekst->setWordWrap(true);
    m_pTekst->setMinimumWidth(360);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(symbool);
    layout->addWidget(m_pTekst, 1);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);
}

void CWachtVenster::Toon(const std::string& tekst) {
    m_pTekst->setText(platform::ui::toQString(tekst));
    adjustSize();
    if (!isVisible()) {
        show();
        raise();
    }
    // Nothing is painted while the start-up waits: paint now.
    QElapsedTimer wacht;
    wacht.start();
    // The body runs at least once, so a window already on screen also handles its pending events.
    // It ends on exposure, after 500 ms, or at once when there is no window handle.
    do
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (windowHandle() && !windowHandle()->isExposed() &&
           wacht.elapsed() < langsteZichtbaarWording);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CWachtVenster::Verberg() {
    if (!isVisible())
        return;
    hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString CWachtVenster::Tekst() const {
    return m_pTekst->text();
}
