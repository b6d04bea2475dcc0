#pragma once

#include <QAbstractScrollArea>

#include "platform/device_context.h"
#include "talvenor/views/zoom/zooming_indeling.h"

class QPrinter;

// A column of paper pages on a grey workspace, each white with a black
// shadow; zooms by doubling and halving within bounds, fits the page width
// or height to the window, scrolls with the keyboard and prints page by
// page. A subclass lays out the pages (m_Papier.aantal, m_sizeTotaal) and
// draws each in DrawPage.
class CZoomingView : public QAbstractScrollArea {
public:
    // Commands.
    static constexpr int zoomIn = 32796;
    static constexpr int zoomUit = 32797;
    static constexpr int pasBreedte = 32823;
    static constexpr int pasHoogte = 32824;

    explicit CZoomingView(QWidget* parent = nullptr);

    // The page size of the default printer (4800 wide); the default without one.
    void InitPapier();
    platform::Size GetTotaleGrootte() const { return m_Papier.TotaleGrootte(); }
    const ZoomPapier& GetPapier() const { return m_Papier; }
    platform::Size GetViewport() const { return m_sizeViewport; }

    void OnInitialUpdate();
    void OnZoomIn();
    void OnZoomOut();
    void OnFitWidth();
    void OnFitHeight();
    // The four zoom and fit commands, always enabled; false for another.
    static bool IsCommando(int commando);
    bool OnCommand(int commando);
    // Page by page at the printable width; false when the printer could not start.
    bool Druk(QPrinter& printer);

protected:
    // Draws page n (from 1) with its top-left corner at the logical point.
    virtual void DrawPage(platform::DeviceContext& dc, int pagina, platform::Point linksBoven);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    ZoomPapier m_Papier;
    // The window extent: the logical size of the whole column.
    platform::Size m_sizeTotaal;

private:
    void ZetViewport(platform::Size extent);
    void Voorbereid(platform::DeviceContext& dc, platform::Point origin) const;

    platform::Size m_sizeViewport{1, 1};
};
