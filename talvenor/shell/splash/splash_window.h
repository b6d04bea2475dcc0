#pragma once

#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "platform/colour.h"
#include "talvenor/shell/splash/dib.h"

// The start-up picture: a borderless window whose outline follows the part
// of the picture that is not the transparent colour, centred on the screen.
// It closes after its time-out, when SetTimeout(0) is called, or on a key
// or mouse button pressed in it.
class CSplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int standaardTimeout = 750;
    // Show's time-out that keeps the window until SetTimeout(0).
    static constexpr int geenTimeout = -1;
    // Create's colour that asks for the colour of a sample pixel.
    static constexpr std::int64_t monsterKleur = 0xFF000000;
    // Create's colour for a window without shape.
    static constexpr std::int64_t geenVorm = -1;

    CSplashWindow();
    ~CSplashWindow() override;

    // Loads the picture of the bitmap resource and traces its shape around
    // the transparent colour (monsterKleur: the colour of the sample point,
    // else of 0, 0); false when the picture or the shape is missing.
    bool Create(int bitmapResource, std::int64_t transparant, std::optional<QPoint> monster,
                int tolerantie);
    // The same from an image.
    bool Create(const QImage& beeld, std::int64_t transparant, std::optional<QPoint> monster,
                int tolerantie);
    // Shows the window (a time-out of 0 or less other than geenTimeout
    // becomes 750 ms), centred unless a position is given; false without a picture.
    bool Show(int timeout, QWidget* parent = nullptr, std::optional<QPoint> positie = {});
    // A positive time-out restarts the timer; anything else closes at once.
    int SetTimeout(int milliseconden);

    const QRegion& GetVorm() const { return m_Vorm; }
    int GetTimeout() const { return m_Timeout; }
    const CDib& GetDib() const { return m_Dib; }
    void SetSluitBijInvoer(bool sluiten) { m_bSluitBijInvoer = sluiten; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Vorm(std::int64_t transparant, std::optional<QPoint> monster, int tolerantie);
    void Sluit();

    int m_Timeout = geenTimeout;
    CDib m_Dib;
    QRegion m_Vorm;
    QTimer m_Timer;
    bool m_bSluitBijInvoer = true;
};
