#include "talvenor/dialogs/wizard/printer_toegang.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace {

// 1/100 mm from millimetres.
std::int32_t Honderdste(double mm) {
    return static_cast<std::int32_t>(std::lround(mm * 100.0));
}

std::optional<PaginaInstelling> PaginaInstellen(QWidget* parent, const PaginaInstelling& voorstel) {
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    QPrinter printer(standaard);
    if (standaard.isNull())
        printer.setOutputFormat(QPrinter::PdfFormat);
    if (voorstel.papierBreedte > 0 && voorstel.papierHoogte > 0) {
        const QSizeF mm(voorstel.papierBreedte / 100.0, voorstel.papierHoogte / 100.0);
        const bool liggend = mm.width() > mm.height();
        printer.setPageSize(QPageSize(liggend ? mm.transposed() : mm, QPageSize::Millimeter));
        printer.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    printer.setPageMargins(QMarginsF(voorstel.links / 100.0, voorstel.boven / 100.0,
                                     voorstel.rechts / 100.0, voorstel.onder / 100.0),
                           QPageLayout::Millimeter);
    QPageSetupDialog dialoog(&printer, parent);
    if (dialoog.exec() != QDialog::Accepted)
        return std::nullopt;
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QRectF papier = layout.fullRect();
    const QMarginsF marges = layout.margins();
    // The device's printable area: the paper without the printer's own margins.
    const QRectF bedrukbaar = papier.marginsRemoved(layout.minimumMargins());
    PaginaInstelling pagina;
    pagina.papierBreedte = Honderdste(papier.width());
    pagina.papierHoogte = Honderdste(papier.height());
    pagina.links = Honderdste(marges.left());
    pagina.rechts = Honderdste(marges.right());
    pagina.boven = Honderdste(marges.top());
    pagina.onder = Honderdste(marges.bottom());
    if (printer.isValid()) {
        pagina.bedrukbaarBreedte = Honderdste(bedrukbaar.width());
        pagina.bedrukbaarHoogte = Honderdste(bedrukbaar.height());
    }
    return pagina;
}

} // namespace

PrinterToegang QtPrinterToegang(QWidget* parent) {
    QPointer<QWidget> ouder(parent);
    PrinterToegang toegang;
    // Without a system printer Qt's PDF printer serves every paper.
    toegang.heeftPrinter = [] { return true; };
    toegang.paginaInstellen = [ouder](const PaginaInstelling& voorstel) {
        return PaginaInstellen(ouder, voorstel);
    };
    return toegang;
}
