#include "delvo3/ui/progress_dialog.h"

#include "delvo3/model/program_title.h"
#include "delvo3/ui/program_panel.h"

#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace delvo3 {

namespace {

constexpr int kSplashStappen = 10;
constexpr std::chrono::milliseconds kSplashPauze{100};
// How long showing waits at most for the window to be on screen.
constexpr std::chrono::milliseconds kOpSchermBinnen{500};

} // namespace

cVoortgangDlg::cVoortgangDlg()
    : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_pBalk(new QProgressBar), m_pActie(new QLabel("Bezig met laden...")) {
    auto* kader = new QFrame;
    kader->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, 0, 0, 0);
    buiten->addWidget(kader);
    auto* layout = new QVBoxLayout(kader);
    layout->addWidget(new cProgrammaPaneel);
    layout->addWidget(m_pActie);
    m_pBalk->setTextVisible(false);
    layout->addWidget(m_pBalk);
    setCursor(Qt::WaitCursor);
    // Frameless, but a window list or task bar still names it.
    setWindowTitle(platform::ui::toQString(ProgramWindowTitle));
}

void cVoortgangDlg::Start(int stappen, bool tonen) {
    m_nTotaal = stappen + 1;
    m_nPositie = 1;
    if (tonen) {
        Show();
    }
}

void cVoortgangDlg::Show() {
    // Placed before it shows: a move afterwards leaves the window unpainted
    // until its next pause.
    adjustSize();
    if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vak = frameGeometry();
        vak.moveCenter(scherm->availableGeometry().center());
        move(vak.topLeft());
    }
    m_bOpScherm = false;
    show();
    windowHandle()->installEventFilter(this);
    // Without a window manager a window shown again stays under those raised since.
    raise();
    m_pBalk->setRange(0, m_nTotaal);
    m_pBalk->setValue(0);
    // Painting waits until the window system has put the window on screen
    // and said so: what was painted before is not there, and the work that
    // follows would leave the window black until its first pause.
    QElapsedTimer wacht;
    wacht.start();
    while (!m_bOpScherm && wacht.elapsed() < kOpSchermBinnen.count()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    Refresh();
}

bool cVoortgangDlg::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_bOpScherm = true;
    }
    return QDialog::eventFilter(object, event);
}

void cVoortgangDlg::Step() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &cVoortgangDlg::Step, Qt::QueuedConnection);
        return;
    }
    ++m_nPositie;
    m_pBalk->setValue(m_nPositie);
    if (m_nPositie >= m_nTotaal) {
        m_pBalk->setValue(m_nTotaal);
        hide();
    }
    Refresh();
}

void cVoortgangDlg::SetActie(const QString& tekst) {
    m_pActie->setText(tekst);
}

void cVoortgangDlg::SetPositie(int positie) {
    m_nPositie = positie;
    m_pBalk->setValue(m_nPositie);
    Refresh();
}

void cVoortgangDlg::Refresh() {
    if (isVisible()) {
        repaint();
    }
}

void SplashProgressThread(std::stop_token stop, cVoortgangDlg* splash) {
    std::mutex slot;
    std::condition_variable_any wekker;
    for (int stap = 0; stap < kSplashStappen && !stop.stop_requested(); ++stap) {
        splash->Step();
        std::unique_lock wacht(slot);
        wekker.wait_for(wacht, stop, kSplashPauze, [] { return false; });
    }
}

} // namespace delvo3
