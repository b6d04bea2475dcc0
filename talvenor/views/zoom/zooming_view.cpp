/*
 * Shows a column of pages in a scroll area and prints them through the same drawing code. The
 * logical size of the column is mapped onto a viewport extent in device units; zooming and fitting
 * change only that extent, after which the scroll bars are reset and the viewport repainted.
 * Painting shifts the origin by the scroll position, while printing swaps in an extent for the
 * paper and draws each page at the origin. A subclass that changes the page count must also
 * refresh m_sizeTotaal, which the mapping and fits read.
 */
#include "talvenor/views/zoom/zooming_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

#include "platform/painter/painter_device_context.h"
#include "platform/ui/silent_run.h"

namespace {

// The system's application-workspace colour.
constexpr platform::Colour werkruimte = platform::rgb(171, 171, 171);
// In logical units. It stays within the 50 units to the right of a default page and the 100
// between pages, so a shadow does not reach the next page.
constexpr std::int32_t schaduw = 30;

} // namespace

CZoomingView::CZoomingView(QWidget* parent) : QAbstractScrollArea(parent) {
    InitPapier();
    m_sizeTotaal = GetTotaleGrootte();
}

// Resets the whole layout, including the page count, which becomes zero.
void CZoomingView::InitPapier() {
    m_Papier = ZoomPapier{};
    // A silent start shows no page: it need not load the printer support.
    if (!platform::ui::windowsAllowed())
        return;
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    // Without a default printer the standard height of 6675 stays.
    if (!standaard.isNull()) {
        QPrinter printer(standaard);
        const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
        m_Papier.hoogte = ZoomPapier::HoogteVoorPrinter(pagina.width(), pagina.height());
    }
}

void CZoomingView::OnInitialUpdate() {
    OnFitWidth();
}

// The one place that applies a new extent on screen, so that the scroll ranges keep in step with
// it. A range is the part that does not fit: an extent 1000 wide in a window of 400 scrolls from 0
// to 600, and one that fits gets 0.
void CZoomingView::ZetViewport(platform::Size extent) {
    m_sizeViewport = extent;
    const QSize zicht = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, extent.cx - zicht.width()));
    horizontalScrollBar()->setPageStep(zicht.width());
    verticalScrollBar()->setRange(0, std::max(0, extent.cy - zicht.height()));
    verticalScrollBar()->setPageStep(zicht.height());
    // At least 1, so that the arrow keys still move in a window less than ten pixels high.
    verticalScrollBar()->setSingleStep(std::max(1, zicht.height() / 10));
    viewport()->update();
}

void CZoomingView::OnZoomIn() {
    if (const auto extent = zoom_extent::In(m_sizeViewport))
        ZetViewport(*extent);
}

void CZoomingView::OnZoomOut() {
    if (const auto extent = zoom_extent::Uit(m_sizeViewport))
        ZetViewport(*extent);
}

void CZoomingView::OnFitWidth() {
    ZetViewport(zoom_extent::PasBreedte(viewport()->width(), m_sizeTotaal));
}

void CZoomingView::OnFitHeight() {
    ZetViewport(zoom_extent::PasHoogte(viewport()->height(), m_Papier.aantal, m_sizeTotaal));
}

// Keep this list equal to the cases in OnCommand, which carries the commands out.
bool CZoomingView::IsCommando(int commando) {
    return commando == zoomIn || commando == zoomUit || commando == pasBreedte ||
           commando == pasHoogte;
}

bool CZoomingView::OnCommand(int commando) {
    switch (commando) {
    case zoomIn:
        OnZoomIn();
        return true;
    case zoomUit:
        OnZoomOut();
        return true;
    case pasBreedte:
        OnFitWidth();
        return true;
    case pasHoogte:
        OnFitHeight();
        return true;
    default:
        return false;
    }
}

// Maps the column onto the current extent: with 4950 logical units on 1000 pixels, x = 100 lands
// near pixel 20. The window extent is kept at 1 or more because the mapping divides by it.
void CZoomingView::Voorbereid(platform::DeviceContext& dc, platform::Point origin) const {
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowExtent({std::max(1, m_sizeTotaal.cx), std::max(1, m_sizeTotaal.cy)});
    dc.setViewportExtent(m_sizeViewport);
    dc.setWindowOrigin({0, 0});
    dc.setViewportOrigin(origin);
}

// Without an override the pages stay blank.
void CZoomingView::DrawPage(platform::DeviceContext&, int, platform::Point) {}

void CZoomingView::paintEvent(QPaintEvent*) {
    QPainter schilder(viewport());
    // Filled in device pixels before the mapping is set, so the area outside a column smaller than
    // the window is covered too.
    schilder.fillRect(viewport()->rect(), QColor(171, 171, 171));
    platform::PainterDeviceContext dc(schilder);
    // The scroll position becomes a negative origin: scrolled down 300 pixels, the column starts
    // 300 pixels above the window.
    Voorbereid(dc, {-horizontalScrollBar()->value(), -verticalScrollBar()->value()});
    const platform::Size totaal = GetTotaleGrootte();
    dc.fillSolidRect({0, 0, totaal.cx, totaal.cy}, werkruimte);
    for (int pagina = 1; pagina <= m_Papier.aantal; ++pagina) {
        const platform::Rect rect = m_Papier.Pagina(pagina);
        // The shadow goes first, so the white page covers all but the strip sticking out at the
        // right and bottom.
        dc.fillSolidRect(
            {rect.left + schaduw, rect.top + schaduw, rect.right + schaduw, rect.bottom + schaduw},
            platform::black);
        dc.fillSolidRect(rect, platform::white);
        DrawPage(dc, pagina, rect.topLeft());
    }
}

void CZoomingView::scrollContentsBy(int, int) {
    // The origin is read from the scroll bars at each paint, so a repaint is all that scrolling
    // needs.
    viewport()->update();
}

void CZoomingView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* verticaal = verticalScrollBar();
    QScrollBar* horizontaal = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp:
        verticaal->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        verticaal->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_Home:
        verticaal->setValue(verticaal->minimum());
        return;
    case Qt::Key_End:
        verticaal->setValue(verticaal->maximum());
        return;
    case Qt::Key_Up:
        verticaal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        verticaal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    // Left and Right jump to the far edges instead of stepping, unlike Up and Down.
    case Qt::Key_Left:
        horizontaal->setValue(horizontaal->minimum());
        return;
    case Qt::Key_Right:
        horizontaal->setValue(horizontaal->maximum());
        return;
    case Qt::Key_Plus:
        // The keys the Beeld menu names, from the main keyboard or the keypad.
        OnZoomIn();
        return;
    case Qt::Key_Minus:
        OnZoomOut();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

bool CZoomingView::Druk(QPrinter& printer) {
    QPainter schilder;
    if (!schilder.begin(&printer))
        return false;
    platform::PainterDeviceContext dc(schilder, true);
    // Voorbereid reads the extent from the member, so the paper's extent is put there for the
    // duration of the print and the screen's is restored afterwards. The early return above comes
    // before this swap.
    const platform::Size bewaard = m_sizeViewport;
    const QRect printbaar = printer.pageLayout().paintRectPixels(printer.resolution());
    m_sizeViewport =
        zoom_extent::PasPagina({printbaar.width(), printbaar.height()}, m_Papier, m_sizeTotaal);
    // Zero means that no range was set. With five pages, a range of 2 to 9 prints 2 to 5; a start
    // past the last page prints none and still returns true.
    const int eerste = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int laatste =
        printer.toPage() > 0 ? std::min(printer.toPage(), m_Papier.aantal) : m_Papier.aantal;
    for (int pagina = eerste; pagina <= laatste; ++pagina) {
        // The painter already starts on a first sheet, so a new one is asked for only between
        // pages.
        if (pagina > eerste)
            printer.newPage();
        Voorbereid(dc, {0, 0});
        // Drawn at the logical origin rather than at its place in the column, so each sheet starts
        // with its own page and has no margin or shadow.
        DrawPage(dc, pagina, {0, 0});
    }
    m_sizeViewport = bewaard;
    schilder.end();
    return true;
}
