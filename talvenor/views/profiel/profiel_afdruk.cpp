/*
 * Prints the profile's paper tile by tile, with a header and footer around each tile.
 * KopVoet::Lees gathers the settings, Meet turns them into heights, and AfdrukIndeling cuts the
 * paper to what those heights leave of the page. Druk then walks the pages and switches between
 * two mappings: y up from the tile's corner for the drawing, y down from the printable corner for
 * header and footer. The view's print state and the printer's page layout are changed at the start
 * and put back on both ways out.
 */
#include "talvenor/views/profiel/profiel_afdruk.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "framework/helpers/text_helpers.h"
#include "platform/painter/painter_device_context.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/views/profiel/afdruk_indeling.h"
#include "talvenor/views/profiel/talvenor_view.h"

namespace {

// The font of a header or footer as printed: only its height, weight,
// style and face count.
platform::LogicalFont PapierFont(platform::LogicalFont font) {
    // Screen units become 0.01 mm and the sign is kept: a height of -12 times 21.1667 gives -254,
    // which is 2.54 mm on paper.
    font.height = std::int32_t(std::lround(font.height * KopVoet::lettergrootte));
    font.width = font.escapement = font.orientation = 0;
    font.charSet = font.outPrecision = font.clipPrecision = font.quality = 0;
    font.pitchAndFamily = 0;
    return font;
}

// The built-in logo, drawn once.
platform::Picture EigenLogo() {
    QImage beeld(240, 80, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter schilder(&beeld);
    schilder.setPen(QPen(QColor(0, 70, 140), 6));
    schilder.drawEllipse(8, 8, 64, 64);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    font.setBold(true);
    schilder.setFont(font);
    schilder.drawText(QRect(84, 0, 156, 80), Qt::AlignVCenter,
                      QString::fromLatin1(KopVoet::eigenLogo));
    schilder.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return *platform::pictureFromBytes(bytes.toStdString());
}

std::optional<platform::Picture> LaadLogo(const std::string& logo) {
    // The built-in name is tested first, so a file of that name is not opened. An unreadable file
    // gives no picture, and the header is then printed without a logo.
    if (ToUpper(TrimStr(logo)) == ToUpper(KopVoet::eigenLogo))
        return EigenLogo();
    QFile bestand(platform::ui::toQString(logo));
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    return platform::pictureFromBytes(bestand.readAll().toStdString());
}

std::int32_t TekstHoogte(platform::DeviceContext& dc, const platform::LogicalFont& font,
                         const std::string& tekst) {
    const platform::LogicalFont oud = dc.selectFont(font);
    // An empty text is measured as one blank, so that a line height still comes out. The abs makes
    // the result independent of the mapping's direction.
    const std::int32_t hoogte = std::abs(dc.textExtent(tekst.empty() ? " " : tekst).cy);
    dc.selectFont(oud);
    return hoogte;
}

std::int32_t TekstBreedte(platform::DeviceContext& dc, const std::string& tekst) {
    return std::abs(dc.textExtent(tekst).cx);
}

void Lijn(platform::DeviceContext& dc, std::int32_t breedte, std::int32_t x1, std::int32_t x2,
          std::int32_t y) {
    const platform::Pen oud = dc.selectPen({platform::PenStyle::solid, breedte, platform::black});
    dc.moveTo({x1, y});
    dc.lineTo({x2, y});
    dc.selectPen(oud);
}

// Page coordinates: 0.01 mm from the printable top-left corner, y down.
void PaginaMapping(platform::DeviceContext& dc, const QPrinter& printer) {
    dc.setMapMode(platform::MapMode::anisotropic);
    // One inch is 2540 units of 0.01 mm and as many dots as the printer's dpi. This mapping must
    // be in force before Meet runs, or the measured text heights would not be in 0.01 mm.
    dc.setWindowExtent({2540, 2540});
    dc.setViewportExtent({printer.logicalDpiX(), printer.logicalDpiY()});
    dc.setWindowOrigin({0, 0});
    dc.setViewportOrigin({0, 0});
}

// Measured heights in 0.01 mm. A header or footer that is not printed leaves its heights at 0, and
// Druk then skips drawing it.
struct Maten {
    std::int32_t kopTekst = 0;
    std::int32_t voetTekst = 0;
    std::int32_t kopHoogte = 0;
    std::int32_t voetHoogte = 0;
    std::int32_t logoHoogte = 0;
};

Maten Meet(platform::DeviceContext& dc, const KopVoet& kopVoet) {
    Maten maten;
    if (kopVoet.MetKop()) {
        maten.kopTekst = TekstHoogte(dc, kopVoet.kopFont, kopVoet.kop);
        // The 140 is 20 above the text, 20 below it and 100 under the lower line. A text of 400
        // gives 640: line at 100, text from 120 to 520, second line at 540.
        maten.kopHoogte = maten.kopTekst + KopVoet::kopAfstand + 140;
        if (kopVoet.logoBeeld) {
            // Without a set height the logo is as high as the text. A higher logo stretches the
            // header by the difference: logo 1000 and text 400 add 600.
            maten.logoHoogte = kopVoet.logoHoogte > 0 ? kopVoet.logoHoogte : maten.kopTekst;
            maten.kopHoogte += std::max(0, maten.logoHoogte - maten.kopTekst);
        }
    }
    if (kopVoet.MetVoet()) {
        maten.voetTekst = TekstHoogte(dc, kopVoet.voetFont, kopVoet.voet);
        // Built up like the header: a text of 300 gives 440, with lines at 0 and 340 from the
        // footer's top.
        maten.voetHoogte = maten.voetTekst + KopVoet::voetAfstand + 140;
    }
    return maten;
}

void TekenKop(platform::DeviceContext& dc, const KopVoet& kopVoet, const Maten& maten,
              const platform::Rect& rect) {
    const std::int32_t breedte = rect.width();
    // The white fill comes first, since it would wipe out text, lines and logo drawn before it.
    dc.fillSolidRect(rect, platform::white);
    const platform::LogicalFont oud = dc.selectFont(kopVoet.kopFont);
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    dc.textOut({breedte / 2 - TekstBreedte(dc, kopVoet.kop) / 2, KopVoet::kopAfstand + 20},
               kopVoet.kop);
    dc.selectFont(oud);
    Lijn(dc, 10, KopVoet::rand, breedte - KopVoet::rand, KopVoet::kopAfstand);
    // A picture without height is skipped, because the width is found by dividing by it. The
    // proportions are kept: a 240 by 80 picture at height 600 becomes 1800 wide.
    if (kopVoet.logoBeeld && kopVoet.logoBeeld->size.cy > 0) {
        const std::int32_t logoBreedte = std::int32_t(
            double(maten.logoHoogte) / kopVoet.logoBeeld->size.cy * kopVoet.logoBeeld->size.cx);
        const std::int32_t boven = KopVoet::kopAfstand + 20;
        dc.drawPicture(
            {KopVoet::rand, boven, KopVoet::rand + logoBreedte, boven + maten.logoHoogte},
            *kopVoet.logoBeeld);
    }
    Lijn(dc, 10, KopVoet::rand, breedte - KopVoet::rand, rect.bottom - 100);
}

void TekenVoet(platform::DeviceContext& dc, const KopVoet& kopVoet, const Maten& maten,
               const platform::Rect& rect, const std::string& paginaTekst) {
    const std::int32_t breedte = rect.width();
    dc.fillSolidRect(rect, platform::white);
    const std::int32_t lijn = rect.top + KopVoet::voetAfstand;
    const std::int32_t tekst = lijn + 20;
    const platform::LogicalFont oud = dc.selectFont(kopVoet.voetFont);
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    dc.textOut({breedte / 2 - TekstBreedte(dc, kopVoet.voet) / 2, tekst}, kopVoet.voet);
    // The page count is right-aligned: its own width and the side margin are taken off the page
    // width.
    dc.textOut({breedte - TekstBreedte(dc, paginaTekst) - KopVoet::rand, tekst}, paginaTekst);
    dc.selectFont(oud);
    Lijn(dc, 5, KopVoet::rand, breedte - KopVoet::rand, lijn);
    Lijn(dc, 5, KopVoet::rand, breedte - KopVoet::rand, tekst + maten.voetTekst + 20);
}

} // namespace

KopVoet KopVoet::Lees(const kzlClass_DocIni* instellingen) {
    KopVoet kopVoet;
    // Without settings the mode stays 0, so neither header nor footer is printed.
    if (!instellingen)
        return kopVoet;
    instellingen->GetParameter(PROFIEL_HEADERFOOTER_MODE, &kopVoet.modus);
    instellingen->GetTekstParameter(PROFIEL_HEADER, kopVoet.kop);
    instellingen->GetTekstParameter(PROFIEL_FOOTER, kopVoet.voet);
    instellingen->GetTekstParameter(PROFIEL_HEADER_LOGO, kopVoet.logo);
    instellingen->GetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, &kopVoet.logoHoogte);
    instellingen->GetFontParameter(PROFIEL_HEADER_FONT, &kopVoet.kopFont);
    instellingen->GetFontParameter(PROFIEL_FOOTER_FONT, &kopVoet.voetFont);
    kopVoet.kopFont = PapierFont(kopVoet.kopFont);
    kopVoet.voetFont = PapierFont(kopVoet.voetFont);
    // MetKop looks at the mode and the header text, so both must have been read by now. When no
    // header will be printed the logo file is left alone.
    if (kopVoet.MetKop() && !TrimStr(kopVoet.logo).empty())
        kopVoet.logoBeeld = LaadLogo(kopVoet.logo);
    return kopVoet;
}

bool KopVoet::MetKop() const {
    return modus == kopVoetModus && !TrimStr(kop).empty();
}

bool KopVoet::MetVoet() const {
    return modus == kopVoetModus && !TrimStr(voet).empty();
}

bool ProfielAfdruk::Druk(QPrinter& printer) {
    m_View.BeginAfdruk();
    // The profile's paper is the printable part of the printer's paper, as
    // the setup wizard measured it: the margins kept for other prints are
    // left out of this one.
    const QPageLayout bewaard = printer.pageLayout();
    printer.setPageMargins(bewaard.minimumMargins(), bewaard.units());
    QPainter schilder;
    if (!schilder.begin(&printer)) {
        // A failed start must undo both earlier steps, the changed margins and the view's print
        // state.
        printer.setPageLayout(bewaard);
        m_View.EindeAfdruk();
        return false;
    }
    platform::PainterDeviceContext dc(schilder, true);
    PaginaMapping(dc, printer);
    // A default KopVoet has mode 0, which makes both heights 0 and leaves the whole page to the
    // tile.
    const KopVoet kopVoet = m_View.MetKopVoet() ? KopVoet::Lees(m_View.GetViewDocIni()) : KopVoet{};
    const Maten maten = Meet(dc, kopVoet);
    const QRectF printbaar = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const AfdrukIndeling indeling(
        m_View.GetPapier(),
        {std::int32_t(printbaar.width() * 100), std::int32_t(printbaar.height() * 100)},
        maten.kopHoogte, maten.voetHoogte);
    // A page number of 0 means the printer names no range. The end is held to the last tile: 2 to
    // 9 of 6 pages prints 2 to 6, and a start past the end prints no tile.
    const int eerste = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int laatste = std::min(printer.toPage() > 0 ? printer.toPage() : indeling.GetPaginas(),
                                 indeling.GetPaginas());
    for (int pagina = eerste; pagina <= laatste; ++pagina) {
        // The painter already starts on a fresh page, so a new one is needed only between pages.
        if (pagina > eerste)
            printer.newPage();
        PaginaMapping(dc, printer);
        const platform::Rect inhoud = indeling.InhoudRect();
        schilder.save();
        // The clip keeps the drawing out of the header and footer strips. It is worked out in page
        // coordinates, so the y-down mapping has to be set before these conversions.
        schilder.setClipRect(QRect(0, dc.logicalToDevice(platform::Point{0, inhoud.top}).y,
                                   dc.logicalToDevice(platform::Point{inhoud.right, 0}).x,
                                   dc.logicalToDevice(platform::Size{0, inhoud.height()}).cy));
        // The tile at true size, y up, below the header.
        const platform::Rect tegel = indeling.Tegel(pagina);
        // The negative extent turns y up, and the tile's top-left corner lands just below the
        // header. With a header of 640 at 600 dpi the origin is 640 * 600 / 2540 = 151 dots down.
        dc.setWindowExtent({2540, -2540});
        dc.setWindowOrigin(tegel.topLeft());
        dc.setViewportOrigin(
            {0, std::int32_t(std::lround(double(inhoud.top) * printer.logicalDpiY() / 2540.0))});
        m_View.TekenAfdruk(dc, tegel);
        // The clip has to go before the header and footer are drawn, as both lie outside it.
        schilder.restore();
        PaginaMapping(dc, printer);
        if (indeling.GetKopHoogte() > 0)
            TekenKop(dc, kopVoet, maten, indeling.KopRect());
        if (indeling.GetVoetHoogte() > 0)
            TekenVoet(dc, kopVoet, maten, indeling.VoetRect(), indeling.PaginaTekst(pagina));
    }
    // The print job is finished before its page layout is changed back.
    schilder.end();
    printer.setPageLayout(bewaard);
    m_View.EindeAfdruk();
    return true;
}
