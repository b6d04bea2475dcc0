#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/device_context.h"
#include "talvenor/views/driedim/drie_d_projectie.h"

class CTalvenorDoc;
class TalvenorViewFrame;
class kzlClass_Object;

// The view of the tab "3D-View": the profile line's locations as grey upright
// rectangles on a red floor grid, seen from the front. It shows none of the
// cross section's objects, so clicks select nothing; the status bar says
// that scale and mouse position are not available.
class CTalvenor3DView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* schaalTekst = "Schaal: niet beschikbaar";
    static constexpr const char* schaalBijBeweging = "View scale: 3D";
    static constexpr const char* papierTekst = "Mouse position (paper): (--,--) mm";
    static constexpr const char* wereldTekst = "Mouse position (x,y,z): (--,--,--) m";

    // The document and the frame outlive the view.
    CTalvenor3DView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent = nullptr);

    // Every hint draws the picture again.
    void OnUpdate(std::intptr_t hint, kzlClass_Object* object = nullptr);
    void OnActivateView();
    void ToonSchaal();
    void SetViewEnabled(bool enabled) { m_bViewEnabled = enabled; }
    bool GetViewEnabled() const { return m_bViewEnabled; }

    // The profile locations of the document's profile line; none without one.
    std::vector<DrieDLocatie> Locaties() const;
    void OnDraw(platform::DeviceContext& dc, platform::Size canvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CTalvenorDoc& m_Document;
    TalvenorViewFrame& m_Frame;
    bool m_bViewEnabled = true;
};
