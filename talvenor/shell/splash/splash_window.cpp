/*
 * Shows a picture as a frameless window cut to its shape. Create loads the picture and has Vorm
 * turn the traced outline into a region; Show applies that region as the mask, places the window
 * and starts the timer. The timer, an accepted key or button and SetTimeout(0) end in Sluit, which
 * hides the window without destroying it, so Show can follow again.
 */
#include "talvenor/shell/splash/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "talvenor/shell/splash/splash_vorm.h"

CSplashWindow::CSplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setCursor(Qt::ArrowCursor);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &CSplashWindow::Sluit);
}

CSplashWindow::~CSplashWindow() = default;

bool CSplashWindow::Create(int bitmapResource, std::int64_t transparant,
                           std::optional<QPoint> monster, int tolerantie) {
    return m_Dib.LoadFromResource(bitmapResource, true) && Vorm(transparant, monster, tolerantie);
}

bool CSplashWindow::Create(const QImage& beeld, std::int64_t transparant,
                           std::optional<QPoint> monster, int tolerantie) {
    return m_Dib.LoadFromImage(beeld, true) && Vorm(transparant, monster, tolerantie);
}

// On failure the region stays empty but the picture stays loaded, so Show still works and gives a
// plain rectangle.
bool CSplashWindow::Vorm(std::int64_t transparant, std::optional<QPoint> monster, int tolerantie) {
    m_Vorm = QRegion();
    if (transparant == geenVorm)
        return true;
    if (transparant == monsterKleur) {
        const QPoint punt = monster.value_or(QPoint(0, 0));
        transparant = m_Dib.GetPixel(punt.x(), punt.y());
        // A sample point outside the picture falls back to the corner pixel.
        if (transparant == CDib::geenPixel)
            transparant = m_Dib.GetPixel(0, 0);
    }
    // Also catches geenPixel (-1), left when the corner has no colour either.
    if (transparant < 0 || transparant > 0xFFFFFF)
        return false;
    const std::optional<QPolygon> omtrek =
        TraceerVorm(m_Dib, platform::Colour(transparant), tolerantie);
    if (!omtrek)
        return false;
    m_Vorm = QRegion(*omtrek, Qt::OddEvenFill);
    return true;
}

bool CSplashWindow::Show(int timeout, QWidget* parent, std::optional<QPoint> positie) {
    QSize grootte;
    if (!m_Dib.GetBitmapInfo(grootte))
        return false;
    // 0 and -5 both become 750; geenTimeout (-1) is kept.
    m_Timeout = timeout <= 0 && timeout != geenTimeout ? standaardTimeout : timeout;
    // Stops a running timer too, so the earlier countdown cannot close the new showing.
    if (isVisible())
        Sluit();
    // Passing the flags again keeps this a window of its own; setParent without them would make it
    // a child inside the parent.
    if (parent)
        setParent(parent, windowFlags());
    resize(grootte);
    // A mask from an earlier showing would otherwise remain.
    if (!m_Vorm.isEmpty())
        setMask(m_Vorm);
    else
        clearMask();
    if (positie) {
        move(*positie);
    } else if (QScreen* scherm = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        move(scherm->availableGeometry().center() - rect().center());
    }
    show();
    activateWindow();
    if (m_Timeout != geenTimeout)
        m_Timer.start(m_Timeout);
    return true;
}

int CSplashWindow::SetTimeout(int milliseconden) {
    if (milliseconden > 0) {
        m_Timeout = milliseconden;
        m_Timer.start(milliseconden);
        return 1;
    }
    // Zero and negative values both end here, and GetTimeout then gives 0.
    Sluit();
    m_Timeout = 0;
    return 1;
}

void CSplashWindow::Sluit() {
    m_Timer.stop();
    hide();
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_Dib.Paint(painter);
}

void CSplashWindow::mousePressEvent(QMouseEvent* event) {
    // Other buttons, such as back and forward, go on to QWidget.
    if (m_bSluitBijInvoer &&
        (event->button() == Qt::LeftButton || event->button() == Qt::RightButton ||
         event->button() == Qt::MiddleButton)) {
        Sluit();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CSplashWindow::keyPressEvent(QKeyEvent* event) {
    if (m_bSluitBijInvoer) {
        Sluit();
        return;
    }
    QWidget::keyPressEvent(event);
}
