/*
 * Provides the paper page's printer questions through Qt, as the three functions of a
 * PrinterToegang. Each call that needs a printer builds its own QPrinter, puts the asked paper on
 * it and reads the answer from its page layout, so no printer state is kept between calls. Sizes
 * come in and go out in hundredths of a millimetre and are millimetres in between. The page set-up
 * runs the dialog on such a printer and returns nothing when the user cancels.
 */
#include "talvenor/dialogs/wizard/printer_toegang.h"

#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace {

// 1/100 mm from millimetres.
std::int32_t Honderdste(double mm) {
    // Rounds instead of cutting off, because sizes converted by Qt can fall just beside the whole
    // value: 209.999 mm must give 21000 and not 20999.
    return static_cast<std::int32_t>(std::lround(mm * 100.0));
}

// The default printer, or the PDF printer without one.
void KiesStandaardPrinter(QPrinter& printer) {
    if (QPrinterInfo::defaultPrinter().isNull())
        printer.setOutputFormat(QPrinter::PdfFormat);
}

// Paper of that size in 1/100 mm, landscape when wider than high.
void ZetPapier(QPrinter& printer, std::int32_t breedte, std::int32_t hoogte) {
    // Without a usable size the printer keeps the paper it already had.
    if (breedte <= 0 || hoogte <= 0)
        return;
    const QSizeF mm(breedte / 100.0, hoogte / 100.0);
    const bool liggend = mm.width() > mm.height();
    // QPageSize expects the upright form and the orientation turns it. So 29700 by 21000 is set as
    // 210 x 297 mm, which Qt matches to A4, in landscape.
    printer.setPageSize(QPageSize(liggend ? mm.transposed() : mm, QPageSize::Millimeter));
    printer.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The paper without the printer's own margins, in millimetres.
QRectF Bedrukbaar(const QPageLayout& layout) {
    // Works on a copy, so changing the units does not touch the caller's layout. The margins
    // removed are the printer's minimum ones, not those the user chose.
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    return mm.fullRect().marginsRemoved(mm.minimumMargins());
}

std::optional<BedrukbaarGebied> BedrukbaarGebiedVan(std::int32_t breedte, std::int32_t hoogte) {
    QPrinter printer(QPrinterInfo::defaultPrinter());
    KiesStandaardPrinter(printer);
    ZetPapier(printer, breedte, hoogte);
    if (!printer.isValid())
        return std::nullopt;
    const QRectF gebied = Bedrukbaar(printer.pageLayout());
    return BedrukbaarGebied{Honderdste(gebied.width()), Honderdste(gebied.height())};
}

std::optional<PaginaInstelling> PaginaInstellen(QWidget* parent, const PaginaInstelling& voorstel) {
    QPrinter printer(QPrinterInfo::defaultPrinter());
    KiesStandaardPrinter(printer);
    ZetPapier(printer, voorstel.papierBreedte, voorstel.papierHoogte);
    // Set after the paper, since Qt checks margins against the current page. QMarginsF takes left,
    // top, right, bottom.
    printer.setPageMargins(QMarginsF(voorstel.links / 100.0, voorstel.boven / 100.0,
                                     voorstel.rechts / 100.0, voorstel.onder / 100.0),
                           QPageLayout::Millimeter);
    dlg_PaginaInstelling dialoog(printer, parent);
    if (dialoog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read after the dialog has closed, because its accept puts the choice on this printer.
    // fullRect follows the orientation, so landscape A4 gives a width of 29700.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QRectF papier = layout.fullRect();
    const QMarginsF marges = layout.margins();
    const QRectF bedrukbaar = Bedrukbaar(layout);
    PaginaInstelling pagina;
    pagina.papierBreedte = Honderdste(papier.width());
    pagina.papierHoogte = Honderdste(papier.height());
    pagina.links = Honderdste(marges.left());
    pagina.rechts = Honderdste(marges.right());
    pagina.boven = Honderdste(marges.top());
    pagina.onder = Honderdste(marges.bottom());
    // Without a valid printer both sizes stay absent, and BewaarPaginaInstelling then stores the
    // margins unchanged.
    if (printer.isValid()) {
        pagina.bedrukbaarBreedte = Honderdste(bedrukbaar.width());
        pagina.bedrukbaarHoogte = Honderdste(bedrukbaar.height());
    }
    return pagina;
}

} // namespace

PrinterToegang QtPrinterToegang(QWidget* parent) {
    // The function made here may be called after the parent is destroyed; the QPointer is null by
    // then and the dialog opens without a parent instead of using a dangling pointer.
    QPointer<QWidget> ouder(parent);
    PrinterToegang toegang;
    // Without a system printer Qt's PDF printer serves every paper.
    toegang.heeftPrinter = [] { return true; };
    toegang.paginaInstellen = [ouder](const PaginaInstelling& voorstel) {
        return PaginaInstellen(ouder, voorstel);
    };
    toegang.bedrukbaar = BedrukbaarGebiedVan;
    return toegang;
}
