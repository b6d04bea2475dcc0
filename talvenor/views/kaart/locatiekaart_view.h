#pragma once

#include <QWidget>

#include <cstdint>

class CTalvenorDoc;
class TalvenorViewFrame;
class kzlClass_Object;

// The view of the tab "Locatiekaart": a placeholder that draws nothing and
// tells the status bar that scale and mouse position are not available
// while it is shown. The locations are edited in the location-map dialog.
class CLocatiekaartView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* schaalTekst = "Schaal: niet beschikbaar";
    static constexpr const char* papierTekst = "Mouse position (paper): niet beschikbaar";
    static constexpr const char* wereldTekst = "Mouse position (x,y,z): (--,--,--) m";

    // The document and the frame outlive the view.
    CLocatiekaartView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent = nullptr);

    void OnActivateView();
    void ToonStatus();
    void SetViewEnabled(bool enabled) { m_bViewEnabled = enabled; }
    bool GetViewEnabled() const { return m_bViewEnabled; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTalvenorDoc& m_Document;
    TalvenorViewFrame& m_Frame;
    bool m_bViewEnabled = true;
};
