/*
 * Lays out a report for a list of locations as pages of drawing elements and draws such a page on
 * a device context. Opmaak walks the locations; OpmaakLocatie stacks sections downwards, each
 * taking the y it starts at and returning the y below it. A page under construction belongs to
 * m_Cursor until VoegPaginaToe hands it to m_Paginas. The page total is unknown while the footers
 * are made, so they carry a token that VulPaginaAantal replaces later. m_pDC is set only while
 * Opmaak runs, so the layout methods can't be used outside it.
 */
#include "talvenor/views/report/rapport_opmaak.h"

#include "framework/helpers/text_helpers.h"
#include "framework/text_drawing.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/views/report/rapport_eenheid.h"

#include <algorithm>

namespace {

constexpr std::int32_t kantlijn = 250;
constexpr std::int32_t kopY = 150;
constexpr std::int32_t dikkeLijn = 15;

// A weight of 0 keeps the weight of the standard font.
platform::LogicalFont Lettertype(std::int32_t grootte, std::int32_t gewicht) {
    platform::LogicalFont font = RapportStandaardFont();
    font.height = grootte;
    font.width = grootte;
    if (gewicht != 0)
        font.weight = gewicht;
    return font;
}

// The logo is either the name of the built-in one, compared without regard to case and surrounding
// blanks, or a file name; a blank one means no picture.
std::optional<platform::Picture> LaadLogo(const std::string& logo) {
    if (ToUpper(TrimStr(logo)) == ToUpper(kzlClass_BoorstaatTemplate::ingebouwdLogo))
        return IngebouwdLogo();
    if (TrimStr(logo).empty())
        return std::nullopt;
    return LoadPictureFile(logo);
}

} // namespace

void RapportOpmaak::SetPapier(std::int32_t breedte, std::int32_t hoogte) {
    m_Breedte = breedte;
    m_Hoogte = hoogte;
}

const kzlClass_RapportPagina* RapportOpmaak::GetPagina(std::size_t n) const {
    // Pages count from 1, so 0 is refused before n - 1 is taken: in an unsigned type it would wrap
    // to a huge index.
    return n >= 1 && n <= m_Paginas.size() ? m_Paginas[n - 1].get() : nullptr;
}

void RapportOpmaak::WisPaginas() {
    // The count texts point into the pages, so they are dropped before their owners. The empty
    // cursor makes the next OpmaakLocatie begin a page of its own, whatever m_VervolgY still
    // holds.
    m_Cursor = {};
    m_PaginaAantalTeksten.clear();
    m_Paginas.clear();
}

bool RapportOpmaak::Opmaak(platform::DeviceContext& dc,
                           const std::vector<kzlClass_Locatie*>& locaties,
                           const Voortgang& voortgang) {
    WisPaginas();
    if (!m_pTemplate)
        return true;
    m_pDC = &dc;
    // The font and pen are put back at the end, also when the progress function stops the run.
    const platform::LogicalFont oudFont = dc.font();
    const platform::Pen oudePen = dc.pen();
    bool eerste = true;
    bool af = true;
    std::size_t nummer = 0;
    for (kzlClass_Locatie* locatie : locaties) {
        // A null entry takes a number too, so the progress function gets positions in the given
        // list: with the second of three null it sees 1 and 3.
        ++nummer;
        if (!locatie)
            continue;
        if (voortgang && !voortgang(nummer, locatie->GetId())) {
            af = false;
            break;
        }
        OpmaakLocatie(*locatie, eerste);
        eerste = false;
    }
    // With a new page per location, OpmaakLocatie has filled in the counts already; otherwise the
    // total is known only here.
    if (!m_bNieuwePagina)
        VulPaginaAantal(static_cast<std::int32_t>(m_Paginas.size()));
    dc.selectFont(oudFont);
    dc.selectPen(oudePen);
    m_pDC = nullptr;
    return af;
}

void RapportOpmaak::VulPaginaAantal(std::int32_t aantal) {
    for (kzlClass_RapportTekst* tekst : m_PaginaAantalTeksten)
        tekst->SetTekst(ReplaceStr(tekst->GetTekst(), paginaAantal, std::to_string(aantal)));
    // Forgotten once filled in, so that the next location's footers get a count of their own.
    m_PaginaAantalTeksten.clear();
}

void RapportOpmaak::OpmaakLocatie(kzlClass_Locatie& locatie, bool eerste) {
    m_LocatieId = locatie.GetId();
    m_PaginasBijLocatieStart = m_Paginas.size();
    std::int32_t y = m_VervolgY;
    // Without a page break per location the layout goes on at m_VervolgY, on the page where the
    // previous location ended. m_Cursor.pagina still points to it, although m_Paginas owns it by
    // then.
    if (m_bNieuwePagina || !m_Cursor.pagina) {
        NieuwePagina();
        y = m_Cursor.top;
    }

    std::int32_t nieuw = MaakPunten(y, locatie, eerste);
    if (nieuw != y)
        y = nieuw + 50;

    // The template's list sets the order, and within one name the location's own order holds: with
    // B, A in the template, columns A1, B1, A2 come out as B1, A1, A2.
    std::vector<kzlClass_KolomData*> kolommen;
    for (const std::string& naam : m_pTemplate->GetRapporteren()) {
        for (kzlClass_KolomData* kolom : locatie.GetKolomDataLijst()) {
            const kzlClass_Datadefinitie* definitie = kolom->GetDataDefinitie();
            if (definitie && ToUpper(definitie->GetNaam()) == ToUpper(naam))
                kolommen.push_back(kolom);
        }
    }

    std::string vorigeSleutel;
    std::string titel;
    for (kzlClass_KolomData* kolom : kolommen) {
        if (kolom->GetAantalAttributen() == 0)
            continue;
        const std::string naam = GetBoorstaatNaam(*kolom->GetDataDefinitie());
        // Skipped before the key is compared, so that a column the template does not cover can't
        // bring up its group's heading.
        if (!m_pTemplate->ZoekLaagLijst(naam) && !m_pTemplate->ZoekKolomkopLijst(naam))
            continue;
        titel.clear();
        const std::string sleutel = kolom->GetDataDefinitie()->GetNaam();
        // Only the first of successive columns with the same name gets the group heading. titel is
        // filled only then, and lets MaakKolomKop leave out a column name equal to the heading
        // above it.
        if (sleutel != vorigeSleutel) {
            vorigeSleutel = sleutel;
            nieuw = MaakKolomgroepKop(y, locatie, sleutel, titel);
            if (nieuw != y)
                y = nieuw + 50;
        }
        nieuw = MaakKolomKop(y, *kolom, titel);
        if (nieuw != y)
            y = nieuw + 100;
        nieuw = MaakLagen(y, *kolom);
        if (nieuw != y)
            y = nieuw + 100;
    }

    VoegPaginaToe();
    m_VervolgY = y;
    // Counts this location's pages only: 3 pages at its start and 5 now give 2.
    if (m_bNieuwePagina)
        VulPaginaAantal(static_cast<std::int32_t>(m_Paginas.size() - m_PaginasBijLocatieStart));
}

void RapportOpmaak::VoegPaginaToe() {
    // Nothing to add when the page was handed over at the end of an earlier location and is merely
    // being filled further.
    if (!m_Cursor.eigenPagina)
        return;
    // Set before the push, so the first page gets 1. This number runs through the whole report,
    // also when the footer counts per location.
    m_Cursor.eigenPagina->SetNummer(static_cast<std::int32_t>(m_Paginas.size() + 1));
    m_Paginas.push_back(std::move(m_Cursor.eigenPagina));
}

// The previous page must have been through VoegPaginaToe: the footer number is derived from
// m_Paginas, and a page still in eigenPagina would be deleted by the assignment at the end.
void RapportOpmaak::NieuwePagina() {
    auto pagina = std::make_unique<kzlClass_RapportPagina>();
    const std::int32_t xr = m_Breedte - kantlijn;
    const std::int32_t limiet = m_Hoogte - 150;
    const platform::LogicalFont vet = Lettertype(5, 900);
    const platform::LogicalFont normaal = Lettertype(5, 0);

    Pen(*pagina, dikkeLijn);
    Lijn(*pagina, kantlijn, kopY, xr, kopY);
    Font(*pagina, m_pTemplate->GetHeaderFont());
    std::int32_t t = Tekst(*pagina, kantlijn, 170, xr, m_pTemplate->GetHeaderText(),
                           kzlClass_RapportTekst::midden)
                         ->GetBodem();

    auto* logo = pagina->Voeg(std::make_unique<kzlClass_RapportBitmap>());
    logo->SetBeeld(LaadLogo(m_pTemplate->GetLogo()));
    // The header is as high as its text unless the logo asks for more: text ending at 270 gives
    // 100, and a logo height of 160 then moves t to 330.
    std::int32_t h = t - 170;
    if (m_pTemplate->GetLogoHoogte() > 0) {
        h = m_pTemplate->GetLogoHoogte();
        if (h > t - 170)
            t = 170 + h;
    }
    // The width follows the picture's proportions: h 160 for a bitmap 80 high and 200 wide gives
    // 400. A bitmap height of 0 gives an empty box, which DrawPage skips.
    const std::int32_t breedte =
        logo->GetBitmapHoogte() > 0
            ? static_cast<std::int32_t>(static_cast<double>(h) / logo->GetBitmapHoogte() *
                                        logo->GetBitmapBreedte())
            : 0;
    logo->Zet(kantlijn, 170, kantlijn + breedte, t);

    Lijn(*pagina, kantlijn, t + 20, xr, t + 20);
    Pen(*pagina, 1);

    std::int32_t y0 = t;
    if (m_bNieuwePagina) {
        Font(*pagina, vet);
        y0 = Tekst(*pagina, kantlijn, t + 20, xr, m_LocatieId, kzlClass_RapportTekst::rechts)
                 ->GetBodem();
        m_Cursor.top = y0 + 50;
    } else {
        m_Cursor.top = t + 100;
    }

    // The footer's height is known only once its texts are measured, so it is built in a list of
    // its own at y0 and moved down as a whole.
    kzlClass_RapportPagina voet;
    Lijn(voet, kantlijn, y0, xr, y0);
    std::int32_t f1 = y0;
    if (!m_pTemplate->GetFooterText().empty()) {
        Font(voet, m_pTemplate->GetFooterFont());
        f1 = Tekst(voet, kantlijn, y0 + 20, xr, m_pTemplate->GetFooterText(),
                   kzlClass_RapportTekst::midden)
                 ->GetBodem();
    }
    Font(voet, normaal);
    // With 5 pages stored and a location that started at 3, this is the location's page 3.
    const std::size_t nummer =
        m_Paginas.size() - (m_bNieuwePagina ? m_PaginasBijLocatieStart : 0) + 1;
    kzlClass_RapportTekst* paginaTekst =
        Tekst(voet, kantlijn, y0 + 20, xr, std::to_string(nummer) + " / " + paginaAantal,
              kzlClass_RapportTekst::rechts);
    // The pointer is used long after voet is gone, so NeemOver has to pass on the elements
    // themselves, not copies.
    m_PaginaAantalTeksten.push_back(paginaTekst);
    const std::int32_t f2 = paginaTekst->GetBodem();
    if (m_bNieuwePagina && m_pTemplate->GetFooterText().empty())
        Tekst(voet, kantlijn, y0 + 20, xr, m_LocatieId, kzlClass_RapportTekst::midden);
    const std::int32_t f = std::max(f1, f2);
    Lijn(voet, kantlijn, f + 20, xr, f + 20);
    // Brings the closing line, now at f + 20, exactly to limiet.
    voet.Verschuif(limiet - f - 20);
    pagina->NeemOver(voet);

    m_Cursor.links = kantlijn;
    m_Cursor.rechts = xr;
    // Ends the content 80 above the footer's upper line. With limiet 6525, y0 400 and f 500 that
    // line lands at 6405, and the content ends at 6325.
    m_Cursor.bodem = limiet + y0 - f - 100;
    m_Cursor.eigenPagina = std::move(pagina);
    m_Cursor.pagina = m_Cursor.eigenPagina.get();
}

// The returned pointer stays owned by the list. Drawing applies elements in list order, so a font
// or pen has to be added before the texts or lines meant for it.
kzlClass_RapportFont* RapportOpmaak::Font(kzlClass_RapportPagina& lijst,
                                          const platform::LogicalFont& font) {
    auto* element = lijst.Voeg(std::make_unique<kzlClass_RapportFont>());
    element->Zet(font, *m_pDC);
    return element;
}

kzlClass_RapportPen* RapportOpmaak::Pen(kzlClass_RapportPagina& lijst, std::int32_t breedte) {
    auto* element = lijst.Voeg(std::make_unique<kzlClass_RapportPen>());
    element->Zet(breedte, platform::black, *m_pDC);
    return element;
}

kzlClass_RapportLijn* RapportOpmaak::Lijn(kzlClass_RapportPagina& lijst, std::int32_t x1,
                                          std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    auto* element = lijst.Voeg(std::make_unique<kzlClass_RapportLijn>());
    element->Zet(x1, y1, x2, y2);
    return element;
}

kzlClass_RapportTekst* RapportOpmaak::Tekst(kzlClass_RapportPagina& lijst, std::int32_t x1,
                                            std::int32_t y1, std::int32_t x2,
                                            const std::string& tekst, int uitlijning) {
    auto* element = lijst.Voeg(std::make_unique<kzlClass_RapportTekst>());
    element->Zet(x1, y1, x2, tekst, uitlijning, *m_pDC);
    return element;
}

void RapportOpmaak::DrawPage(platform::DeviceContext& dc, std::size_t n,
                             platform::Point linksBoven) const {
    const platform::LogicalFont oudFont = dc.selectFont(RapportStandaardFont());
    const platform::Pen oudePen = dc.selectPen({});
    const platform::BackgroundMode oudeAchtergrond =
        dc.setBackgroundMode(platform::BackgroundMode::transparent);
    // A page number out of range draws nothing, but still passes through the restoring of the
    // context below.
    const kzlClass_RapportPagina* pagina = GetPagina(n);
    const std::int32_t x0 = linksBoven.x;
    const std::int32_t y0 = linksBoven.y;
    const std::vector<std::unique_ptr<kzlClass_RapportElement>> geen;
    for (const auto& element : pagina ? pagina->GetElementen() : geen) {
        if (element->IsVerborgen())
            continue;
        switch (element->GetSoort()) {
        case kzlClass_RapportElement::lijn: {
            const auto& lijn = static_cast<const kzlClass_RapportLijn&>(*element);
            dc.moveTo({x0 + lijn.GetVan().x, y0 + lijn.GetVan().y});
            dc.lineTo({x0 + lijn.GetNaar().x, y0 + lijn.GetNaar().y});
            break;
        }
        case kzlClass_RapportElement::tekst: {
            const auto& tekst = static_cast<const kzlClass_RapportTekst&>(*element);
            DrawTextBlock(&dc, x0 + tekst.GetX1(), x0 + tekst.GetX2(), y0 + tekst.GetY1(),
                          tekst.GetTekst(), true, tekst.GetUitlijning());
            break;
        }
        case kzlClass_RapportElement::font: {
            // Works on a copy: for a context that isn't printing the font is made anew, and the
            // stored page must keep the one from the layout.
            kzlClass_RapportFont font = static_cast<const kzlClass_RapportFont&>(*element);
            if (!dc.capabilities().printing)
                font.MaakFont(dc);
            dc.selectFont(font.GetFont());
            break;
        }
        case kzlClass_RapportElement::pen:
            dc.selectPen(static_cast<const kzlClass_RapportPen&>(*element).GetPen());
            break;
        case kzlClass_RapportElement::bitmap: {
            const auto& bitmap = static_cast<const kzlClass_RapportBitmap&>(*element);
            const platform::Rect vak = bitmap.GetVak();
            if (bitmap.GetBeeld() && vak.right > vak.left)
                dc.drawPicture({x0 + vak.left, y0 + vak.top, x0 + vak.right, y0 + vak.bottom},
                               *bitmap.GetBeeld());
            break;
        }
        }
    }
    dc.setBackgroundMode(oudeAchtergrond);
    dc.selectFont(oudFont);
    dc.selectPen(oudePen);
}
