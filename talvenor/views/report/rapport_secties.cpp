// The sections of a location's report: its points, the column-group and
// column headings and the layer tables.
#include "talvenor/views/report/rapport_opmaak.h"

#include "framework/helpers/text_helpers.h"
#include "framework/text_drawing.h"
#include "platform/text.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/locatie.h"
#include "talvenor/views/report/rapport_eenheid.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Opens the value of a row that heads a group; the number after it, up to the next "#", tells into
// how many parts the values below are cut.
constexpr char kenmerkGroep[] = "#KENMERKGROEP#";
// What every item of a column's heading text and of a column group's text
// carries in front of its name.
constexpr char kolomKopVoorvoegsel[] = "kolomkop:";
constexpr char kolomGroepVoorvoegsel[] = "kolomgroep:";
// Width of the label column; the values start this far from the left edge of the content.
constexpr std::int32_t labelBreedte = 1000;

platform::LogicalFont SectieLettertype(std::int32_t grootte, std::int32_t gewicht, bool cursief) {
    platform::LogicalFont font = RapportStandaardFont();
    font.height = grootte;
    font.width = grootte;
    if (gewicht != 0)
        font.weight = gewicht;
    font.italic = cursief ? 1 : 0;
    return font;
}

// These are built when the program's static objects are initialised, so RapportStandaardFont must
// not depend on anything set up later.
const platform::LogicalFont normaal = SectieLettertype(5, 0, false);
const platform::LogicalFont cursief = SectieLettertype(5, 0, true);
const platform::LogicalFont vet = SectieLettertype(5, 900, false);

// Looks the attribute up in the text by its name behind a "%" and applies the entry's unit to the
// result. Without a definition the value is empty, which makes MaakRijen skip the row.
std::string ObjectWaarde(const kzlClass_Datadefinitie* definitie, const std::string& tekst,
                         const std::string& naam, const kzlClass_BoorstaatObject& item) {
    if (!definitie)
        return "";
    return PasEenheidToe(definitie->OntleedVerwijzing(tekst, "%" + naam), item);
}

// The name of an entry's attribute in a heading text whose every item
// carries the prefix; the entry may name it with the prefix or without.
std::string NaamInKop(const std::string& naam, const std::string& voorvoegsel) {
    if (voorvoegsel.empty())
        return naam;
    // The prefix is recognised in any case but put back in its own spelling: with "kolomkop:",
    // both "KolomKop:x" and "x" become "kolomkop:x".
    if (ToUpper(naam).starts_with(ToUpper(voorvoegsel)))
        return voorvoegsel + naam.substr(voorvoegsel.size());
    return voorvoegsel + naam;
}

// The value cut at "," into that many parts, missing parts empty.
std::vector<std::string> Delen(const std::string& waarde, int aantal) {
    std::vector<std::string> delen;
    // The added commas guarantee enough parts: "a,b" for 3 becomes "a,b,,,", cut into "a", "b" and
    // "". Parts beyond the count are dropped.
    std::string rest = waarde + std::string(std::size_t(aantal), ',');
    for (int i = 0; i < aantal; ++i)
        delen.push_back(sGetNextPart(rest, ","));
    return delen;
}

// A layer's depth in the entry's unit: centimetres, decimetres and metres
// with the decimals the depth holds; another multiplier as a whole number of
// the depth in centimetres times the multiplier.
std::string DiepteTekst(std::int32_t millimeters, double mul) {
    if (IsEenheid(mul))
        return EenheidGetal(millimeters, mul);
    // The integer division drops the odd millimetres before multiplying: 1257 with multiplier 2
    // gives 125 * 2 = 250.
    return std::to_string(static_cast<std::int32_t>((millimeters / 10) * mul));
}

// The title of a layer table's column.
std::string LaagKopTitel(const kzlClass_BoorstaatItem& item,
                         const kzlClass_Datadefinitie* definitie) {
    // The multiplier is compared exactly with 0.1 and 0.01; every other value is titled "cm".
    if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(&item))
        return std::string("Diepte (") +
               (diepte->GetMul() == 0.1    ? "dm"
                : diepte->GetMul() == 0.01 ? "m"
                                           : "cm") +
               ")";
    if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(&item)) {
        const kzlClass_DataObject* dataObject =
            definitie ? definitie->ZoekDataObject(object->GetNaam()) : nullptr;
        // An attribute the definition doesn't know keeps its column, under an empty title.
        return dataObject ? EenheidTekst(dataObject->GetOmschrijving(), *object) : "";
    }
    return "Omschrijving";
}

} // namespace

// Adds one row per object entry that has a value: the label at the left, the value after it. Other
// kinds of entry are passed over. A value starting with the group marker prints only its label and
// sets status, which then governs the rows after it until a known attribute without a dot in its
// name resets it. Returns the y below the last row, or y itself when there was none.
std::int32_t RapportOpmaak::MaakRijen(kzlClass_RapportPagina& sectie,
                                      const kzlClass_BoorstaatItemLijst& lijst,
                                      const kzlClass_Datadefinitie* definitie,
                                      const std::string& tekst, const std::string& voorvoegsel,
                                      std::int32_t y) {
    RijStatus status;
    const std::int32_t xl = m_Cursor.links;
    const std::int32_t xr = m_Cursor.rechts;
    for (const kzlClass_BoorstaatItem* item : lijst) {
        const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(item);
        if (!object)
            continue;
        const std::string naam = NaamInKop(object->GetNaam(), voorvoegsel);
        const std::string waarde = ObjectWaarde(definitie, tekst, naam, *object);
        if (waarde.empty())
            continue;

        std::string label;
        if (const kzlClass_DataObject* dataObject =
                definitie ? definitie->ZoekDataObject(naam) : nullptr) {
            label = EenheidTekst(dataObject->GetOmschrijving(), *object);
            // A dot in the name marks a member of the group above and gets its label indented. A
            // name without one ends the group; as this happens before the marker is tested, a new
            // group starts from a clean status. The prefixes hold no dot, so they don't affect the
            // test.
            if (naam.find('.') != std::string::npos && status.groep) {
                label = "   " + label;
            } else {
                status = {};
            }
        }

        const bool isGroep = waarde.starts_with(kenmerkGroep);
        if (isGroep) {
            status.groep = true;
            Font(sectie, cursief);
        }
        const std::int32_t lb =
            Tekst(sectie, xl, y, xl + labelBreedte, label, kzlClass_RapportTekst::links)
                ->GetBodem();
        // Only the label of a group row is in italics, so the normal font goes back in before the
        // next text.
        if (isGroep) {
            Font(sectie, normaal);
            y = lb;
            const std::string rest = waarde.substr(std::string(kenmerkGroep).size());
            // The marker followed by "3#" gives 3. Without a number atoi gives 0, and the values
            // of the group are then printed whole, like ordinary ones.
            status.aantal = std::atoi(rest.substr(0, rest.find('#')).c_str());
        } else if (status.groep && status.aantal >= 2) {
            const std::vector<std::string> delen = Delen(waarde, status.aantal);
            // Shares the room right of the labels equally: from 250 to 4550 with 3 parts, 3300 / 3
            // gives a width of 1100 and columns at 1250, 2350 and 3450.
            const std::int32_t w = (xr - (xl + labelBreedte)) / status.aantal;
            for (int i = 0; i < status.aantal; ++i) {
                const std::int32_t x = xl + labelBreedte + i * w;
                const std::string deel =
                    i == 0 ? ": " + delen[std::size_t(i)] : delen[std::size_t(i)];
                y = std::max(
                    y, Tekst(sectie, x, y, x + w, deel, kzlClass_RapportTekst::links)->GetBodem());
            }
        } else {
            // Label and value may both wrap, so the next row starts below the lower of the two.
            y = std::max(lb, Tekst(sectie, xl + labelBreedte, y, xr, ": " + waarde,
                                   kzlClass_RapportTekst::links)
                                 ->GetBodem());
        }
    }
    return y;
}

// The section comes in laid out at startY as if the page had no end, and only here is it decided
// where it goes. The returned y belongs to the page the cursor is on afterwards, so callers must
// go on from it and not from their own y.
std::int32_t RapportOpmaak::PlaatsSectie(kzlClass_RapportPagina& sectie, std::int32_t startY,
                                         std::int32_t y, kzlClass_RapportLijn* bovenLijn) {
    if (y <= m_Cursor.bodem) {
        m_Cursor.pagina->NeemOver(sectie);
        return y;
    }
    // Taken from the current page, but valid for the next one as well, since both headers are made
    // from the same template and location. A section from 6000 to 6500 with the top at 450 moves
    // by -5550 and ends at 950.
    const std::int32_t dy = m_Cursor.top - startY;
    sectie.Verschuif(dy);
    // The line parts the section from what stands above it, and at the top of a page the header
    // does that.
    if (bovenLijn)
        bovenLijn->SetVerborgen(true);
    // The full page has to be stored first; NieuwePagina replaces the cursor's page and numbers
    // the new one from those stored.
    VoegPaginaToe();
    NieuwePagina();
    y += dy;

    // Taller than a page: break before the first row that reaches below the
    // page, and go on with the font and pen in force there.
    while (y > m_Cursor.bodem) {
        const auto& elementen = sectie.GetElementen();
        const auto te = std::find_if(elementen.begin(), elementen.end(), [this](const auto& e) {
            return e->IsZichtbaarDeel() && e->GetBodem() > m_Cursor.bodem;
        });
        // A row that starts at the top and still doesn't fit can't be helped by another page.
        // Stopping here keeps the loop from adding pages forever; from any lower break the shift
        // is upwards, so y shrinks with each pass.
        if (te == elementen.end() || (*te)->GetTop() <= m_Cursor.top)
            break;
        const std::int32_t breukY = (*te)->GetTop();
        // Looks for the first element at or below the break, not for the one that overflowed: when
        // a value runs off the page but its label does not, both share the same top and move
        // together.
        std::size_t index = 0;
        while (index < elementen.size() &&
               !(elementen[index]->IsZichtbaarDeel() && elementen[index]->GetTop() >= breukY))
            ++index;
        // Font and pen changes just before the break belong to the row that moves, so they go with
        // it.
        while (index > 0 && !elementen[index - 1]->IsZichtbaarDeel())
            --index;
        // Elements before the break stay behind, so the last font and pen among them are copied to
        // be set again on the next page.
        std::unique_ptr<kzlClass_RapportElement> font;
        std::unique_ptr<kzlClass_RapportElement> pen;
        for (std::size_t i = 0; i < index; ++i) {
            if (elementen[i]->GetSoort() == kzlClass_RapportElement::font)
                font = elementen[i]->Kopie();
            else if (elementen[i]->GetSoort() == kzlClass_RapportElement::pen)
                pen = elementen[i]->Kopie();
        }
        // Taken out before the section is handed over, so that only the part above the break lands
        // on this page. The section, emptied by that, is then filled again with the remainder.
        std::vector<std::unique_ptr<kzlClass_RapportElement>> rest = sectie.NeemVanaf(index);
        m_Cursor.pagina->NeemOver(sectie);
        VoegPaginaToe();
        NieuwePagina();
        sectie.VoegToe(std::move(pen));
        sectie.VoegToe(std::move(font));
        for (auto& element : rest)
            sectie.VoegToe(std::move(element));
        // Brings the break to the top of the new page: with breukY 6300 and the top at 450
        // everything moves by -5850, and a y of 9000 becomes 3150.
        const std::int32_t verschuiving = m_Cursor.top - breukY;
        sectie.Verschuif(verschuiving);
        y += verschuiving;
    }
    m_Cursor.pagina->NeemOver(sectie);
    return y;
}

// Puts the location's own data on the page. When locations follow each other on a page, the id and
// a separating line come first, because the page header doesn't carry the id then.
std::int32_t RapportOpmaak::MaakPunten(std::int32_t y, kzlClass_Locatie& locatie, bool eerste) {
    const std::int32_t startY = y;
    kzlClass_RapportPagina sectie;
    kzlClass_RapportLijn* scheiding = nullptr;
    if (!m_bNieuwePagina) {
        Pen(sectie, 15);
        scheiding = Lijn(sectie, m_Cursor.links, y + 20, m_Cursor.rechts, y + 20);
        // The first location stands directly under the page header and needs no separation from a
        // previous one.
        scheiding->SetVerborgen(eerste);
        Pen(sectie, 1);
        Font(sectie, vet);
        y = Tekst(sectie, m_Cursor.links, y + 20, m_Cursor.rechts, m_LocatieId,
                  kzlClass_RapportTekst::rechts)
                ->GetBodem();
    }
    Font(sectie, normaal);
    const kzlClass_Datadefinitie* definitie = locatie.GetDataDefinitie();
    if (const kzlClass_BoorstaatItemLijst* lijst =
            definitie ? m_pTemplate->ZoekPuntLijst(GetBoorstaatNaam(*definitie)) : nullptr)
        y = MaakRijen(sectie, *lijst, definitie, locatie.GetKopgegevens(), "", y);
    // A lone font element means no rows and no id, so nothing is placed and y stays as it was.
    // With locations following each other the id is there, and the section is placed even without
    // rows.
    if (sectie.GetAantal() <= 1)
        return startY;
    return PlaatsSectie(sectie, startY, y, scheiding);
}

// Places the group's title under a line across the page, followed by the group's rows if the
// template lists them. Passes the title back through titel; without a definition titel stays as it
// was and nothing is added.
std::int32_t RapportOpmaak::MaakKolomgroepKop(std::int32_t y, kzlClass_Locatie& locatie,
                                              const std::string& sleutel, std::string& titel) {
    kzlClass_Datadefinitie* definitie =
        m_pDefinities ? m_pDefinities->ZoekDatadefinitie(sleutel, "") : nullptr;
    if (!definitie)
        return y;
    kzlClass_RapportPagina sectie;
    const std::int32_t grootte = m_pTemplate->GetKolomgroepKopFontSize();
    // Sizes below 5 are set heavy, the others at 400.
    Font(sectie, SectieLettertype(grootte, grootte < 5 ? 900 : 400, false));
    titel = definitie->GetOmschrijving();
    const std::int32_t d =
        Tekst(sectie, m_Cursor.links, y + 10, m_Cursor.rechts, titel, kzlClass_RapportTekst::links)
            ->GetBodem();
    kzlClass_RapportLijn* lijn = Lijn(sectie, m_Cursor.links, y, m_Cursor.rechts, y);
    std::int32_t nieuw = d + 10;
    Font(sectie, normaal);
    if (const kzlClass_BoorstaatItemLijst* lijst =
            m_pTemplate->ZoekKolomgroepkopLijst(GetBoorstaatNaam(*definitie)))
        nieuw = MaakRijen(sectie, *lijst, definitie, locatie.GetKolomGroepTekst(sleutel),
                          kolomGroepVoorvoegsel, nieuw);
    return PlaatsSectie(sectie, y, nieuw, lijn);
}

// Places the column's name and heading rows, or nothing at all when no row has a value. The
// context's font is put back on both ways out, since building the section and starting a page go
// through other fonts.
std::int32_t RapportOpmaak::MaakKolomKop(std::int32_t y, kzlClass_KolomData& kolom,
                                         const std::string& titel) {
    const platform::LogicalFont oudFont = m_pDC->font();
    const std::int32_t startY = y;
    kzlClass_RapportPagina sectie;
    const std::string naam = platform::toLower(kolom.GetNaam());
    // The name is left out when the group heading just above already shows it. Both are compared
    // in lower case, and the name is printed that way too.
    if (naam != platform::toLower(titel)) {
        Font(sectie, vet);
        y = Tekst(sectie, m_Cursor.links, y, m_Cursor.rechts, naam, kzlClass_RapportTekst::links)
                ->GetBodem();
    }
    Font(sectie, normaal);
    // Counted after the name and the font, so that any difference below comes from rows.
    const std::size_t zonderRijen = sectie.GetAantal();
    const kzlClass_Datadefinitie* definitie = kolom.GetDataDefinitie();
    if (const kzlClass_BoorstaatItemLijst* lijst =
            definitie ? m_pTemplate->ZoekKolomkopLijst(GetBoorstaatNaam(*definitie)) : nullptr)
        y = MaakRijen(sectie, *lijst, definitie, kolom.GetKolomKopTekst(), kolomKopVoorvoegsel, y);
    // A column's name alone is no heading; one row is.
    if (sectie.GetAantal() == zonderRijen) {
        m_pDC->selectFont(oudFont);
        return startY;
    }
    y = PlaatsSectie(sectie, startY, y, nullptr);
    m_pDC->selectFont(oudFont);
    return y;
}

kzlClass_BoorstaatItemLijst* RapportOpmaak::ZoekLaagLijst(const kzlClass_KolomData& kolom) const {
    const kzlClass_Datadefinitie* definitie = kolom.GetDataDefinitie();
    return definitie ? m_pTemplate->ZoekLaagLijst(GetBoorstaatNaam(*definitie)) : nullptr;
}

// Lays out the table row by row instead of as one section, so that it can go on over several pages
// with its heading repeated. sectie holds what is not yet on a page, starting at r; huidig is
// where the next row begins, and kolomTop where the column lines start on the current page. Each
// pass depends on NeemOver leaving sectie empty for the next row.
std::int32_t RapportOpmaak::MaakLagen(std::int32_t y, kzlClass_KolomData& kolom) {
    const kzlClass_BoorstaatItemLijst* lijst = ZoekLaagLijst(kolom);
    if (!lijst)
        return y;
    const kzlClass_Datadefinitie* definitie = kolom.GetDataDefinitie();
    kzlClass_RapportPagina sectie;
    Font(sectie, normaal);
    // Also sets the left and right edge of every entry, which the rows and SluitLaagTabel read.
    // The heading stays in sectie with the first row, so it never ends up alone at the foot of a
    // page.
    const std::int32_t kopBodem = MaakLaagKop(y, kolom, sectie, true);
    const std::int32_t h = kopBodem - y;
    std::int32_t kolomTop = kopBodem;
    std::int32_t r = y;
    std::int32_t huidig = kopBodem;
    // The depth where the next layer begins, as text per unit. The order centimetres, decimetres,
    // metres has to match EenheidIndex.
    std::string vorige[3] = {DiepteTekst(0, 1.0), DiepteTekst(0, 0.1), DiepteTekst(0, 0.01)};
    bool eerste = true;

    const auto& lagen = kolom.GetAttribuutWaarden();
    for (std::size_t i = 0; i < lagen.GetCount(); ++i) {
        const kzlClass_AttribuutWaarde& laag = *lagen.GetAt(i);
        const bool laatste = i + 1 == lagen.GetCount();
        const std::string tekst = laag.GetWaardeTekst();
        const std::int32_t rijTop = huidig;
        std::int32_t rijBodem = huidig;
        const auto verhoog = [&rijBodem](const kzlClass_RapportTekst* t) {
            rijBodem = std::max(rijBodem, t->GetBodem());
        };
        for (const kzlClass_BoorstaatItem* item : *lijst) {
            const std::int32_t lx = item->GetLinksX();
            const std::int32_t rx = item->GetRechtsX();
            if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(item)) {
                verhoog(Tekst(sectie, lx, rijTop, rx,
                              ObjectWaarde(definitie, tekst, object->GetNaam(), *object),
                              kzlClass_RapportTekst::rechts));
            } else if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(item)) {
                const std::string v = DiepteTekst(laag.GetCode(), diepte->GetMul());
                const int eenheid = EenheidIndex(diepte->GetMul());
                std::string t;
                // A layer stores only its lower depth, so the upper one is taken from the layer
                // before it. A multiplier that is no unit has no such text and shows the lower
                // depth alone.
                if (eenheid >= 0) {
                    t = vorige[eenheid] + " -";
                    vorige[eenheid] = v;
                }
                // A layer at depth 0 leaves its depth cell empty.
                if (laag.GetCode() == 0)
                    t.clear();
                const std::int32_t breedte = rx - lx;
                // The space in between keeps len at 1 or more, so it can be divided by.
                const auto len = static_cast<std::int32_t>((t + " " + v).size());
                // Puts the dash just right of the middle of the column. For "120 -" and "250" len
                // is 9; in a column 900 wide the upper depth then ends at rx + 100 - 450, which is
                // 550 from the left.
                verhoog(Tekst(sectie, lx, rijTop, rx + breedte / len - breedte / 2, t,
                              kzlClass_RapportTekst::rechts));
                verhoog(Tekst(sectie, lx, rijTop, rx, laag.GetCode() == 0 ? "" : v,
                              kzlClass_RapportTekst::rechts));
            } else if (const auto* omschrijving =
                           dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(item)) {
                verhoog(Tekst(
                    sectie, lx, rijTop, rx,
                    definitie ? definitie->GetTemplateTekst(omschrijving->GetTekst(), tekst) : "",
                    kzlClass_RapportTekst::links));
            }
        }
        huidig = rijBodem;

        if (r + sectie.GetHoogte() <= m_Cursor.bodem) {
            m_Cursor.pagina->NeemOver(sectie);
            if (laatste)
                SluitLaagTabel(kolomTop, rijBodem, kolom, *m_Cursor.pagina);
        } else {
            // Measured before the font and a repeated heading are added, because huidig is derived
            // from it below.
            const std::int32_t hoogte = sectie.GetHoogte();
            // Kept because the column lines on the page being left are drawn only after the cursor
            // has moved on. VoegPaginaToe passes on ownership, so the page itself stays where it
            // is.
            kzlClass_RapportPagina* oudePagina = m_Cursor.pagina;
            VoegPaginaToe();
            NieuwePagina();
            // The section brings its own font along, so it doesn't depend on what the new page's
            // header and footer leave in force.
            auto font = std::make_unique<kzlClass_RapportFont>();
            font->Zet(normaal, *m_pDC);
            sectie.VoegVooraan(std::move(font));
            const std::int32_t top = m_Cursor.top;
            // The first section contains the heading and goes to the top itself; a later one
            // leaves h free for the repeated heading.
            sectie.Verschuif(top + (eerste ? 0 : h) - r);
            // The widths are not computed again: the rows already laid out stand on them.
            if (!eerste)
                MaakLaagKop(top, kolom, sectie, false);
            m_Cursor.pagina->NeemOver(sectie);
            // Closes the part on the old page at r, the bottom of its last row. When even the
            // first row didn't fit there, that page holds nothing of the table.
            if (!eerste)
                SluitLaagTabel(kolomTop, r, kolom, *oudePagina);
            kolomTop = top + h;
            // With the top at 450, a heading of 200 and a row of 80, both cases give 730: 450 +
            // 280 the first time, 450 + 200 + 80 later.
            huidig = top + (eerste ? 0 : h) + hoogte;
            if (laatste)
                SluitLaagTabel(kolomTop, huidig, kolom, *m_Cursor.pagina);
        }
        eerste = false;
        r = huidig;
    }
    return huidig;
}

// Draws the titles and their frame at y and returns the bottom. With berekenBreedtes it first
// stores the column edges in the template's own entries. Those are shared by all columns using the
// same list, so each table has to compute them before its first row.
std::int32_t RapportOpmaak::MaakLaagKop(std::int32_t y, kzlClass_KolomData& kolom,
                                        kzlClass_RapportPagina& sectie, bool berekenBreedtes) {
    kzlClass_BoorstaatItemLijst* lijst = ZoekLaagLijst(kolom);
    if (!lijst)
        return y;
    const kzlClass_Datadefinitie* definitie = kolom.GetDataDefinitie();
    const std::int32_t xl = m_Cursor.links;
    const std::int32_t xr = m_Cursor.rechts;
    const auto& lagen = kolom.GetAttribuutWaarden();
    const auto breedte = [this](const std::string& tekst) {
        return std::abs(m_pDC->textExtent(tekst).cx);
    };

    if (berekenBreedtes) {
        std::vector<std::int32_t> breedtes;
        for (const kzlClass_BoorstaatItem* item : *lijst) {
            std::int32_t w = 0;
            if (const auto* diepte = dynamic_cast<const kzlClass_BoorstaatDiepte*>(item)) {
                // The last layer stands for the longest depth text, which counts on the layers
                // running downwards.
                const std::int32_t code =
                    lagen.GetCount() > 0 ? lagen.GetAt(lagen.GetCount() - 1)->GetCode() : 0;
                const std::string m =
                    IsEenheid(diepte->GetMul())
                        ? EenheidGetal(code, diepte->GetMul())
                        : std::to_string(static_cast<std::int32_t>(code * diepte->GetMul()));
                // The upper depth and its dash end at w / 2 + w / len from the
                // left (see the rows above): the width holds them on one line,
                // with the margins and a "Z" to spare, clear of the lower depth.
                const auto len = static_cast<std::int32_t>((m + " - " + m).size());
                const std::int32_t boven = breedte("Z" + m + " -") + 2 * textBlockMargin;
                // Solves w / 2 + w / len >= boven for w, rounded up by adding len + 1 before
                // dividing by len + 2. With len 9 and boven 300 that is 5410 / 11 = 491, and the
                // upper depth then gets 491 + 54 - 245 = 300.
                w = std::max(
                    {150, breedte(m + " - " + m), (boven * 2 * len + len + 1) / (len + 2)});
            } else if (const auto* object = dynamic_cast<const kzlClass_BoorstaatObject*>(item)) {
                // The widest value over all layers decides, with 150 as the least. A description
                // column gets no width here and lives on the room left over.
                w = 150;
                for (const kzlClass_AttribuutWaarde* laag : lagen) {
                    const std::string waarde =
                        definitie ? definitie->OntleedVerwijzing(laag->GetWaardeTekst(),
                                                                 "%" + object->GetNaam())
                                  : "";
                    w = std::max(w, breedte("Z" + waarde));
                }
            }
            breedtes.push_back(w);
        }
        std::int32_t rest = xr - xl;
        for (const std::int32_t w : breedtes)
            rest -= w;
        // Must come before the edges are set: it moves room from rest into the columns, and only
        // what remains goes to the description.
        VerbreedVoorTitels(*lijst, definitie, breedtes, rest);

        std::int32_t x = xl;
        for (std::size_t i = 0; i < lijst->GetCount(); ++i) {
            lijst->GetAt(i)->SetLinksX(x);
            lijst->GetAt(i)->SetRechtsX(x + breedtes[i]);
            x += breedtes[i];
        }
        // The first description column takes all the remaining room and the columns after it move
        // along. From 250 with widths 500, 0 and 300 and a rest of 3500, the description runs from
        // 750 to 4250 and the last column to 4550.
        bool verbreed = false;
        for (kzlClass_BoorstaatItem* item : *lijst) {
            if (verbreed) {
                item->SetLinksX(item->GetLinksX() + rest);
                item->SetRechtsX(item->GetRechtsX() + rest);
            } else if (item->GetSoort() == kzlClass_BoorstaatItem::soortOmschrijving) {
                item->SetRechtsX(item->GetRechtsX() + rest);
                verbreed = true;
            }
        }
    }

    std::int32_t b = y;
    for (std::size_t i = 0; i < lijst->GetCount(); ++i) {
        const kzlClass_BoorstaatItem* item = lijst->GetAt(i);
        std::string titel = LaagKopTitel(*item, definitie);
        // Every second title goes to a lower line, so a title can reach over the next column
        // without touching that column's title.
        if ((i + 1) % 2 == 0)
            titel = "\n" + titel;
        const std::int32_t rechts =
            i + 1 < lijst->GetCount() ? lijst->GetAt(i + 1)->GetRechtsX() : item->GetRechtsX();
        b = std::max(
            b, Tekst(sectie, item->GetLinksX(), y, rechts, titel, kzlClass_RapportTekst::links)
                   ->GetBodem());
    }
    Lijn(sectie, xl, y, xr, y);
    Lijn(sectie, xl, b, xr, b);
    Lijn(sectie, xl, y, xl, b);
    Lijn(sectie, xr, y, xr, b);
    return b;
}

// Works from left to right and takes each widening out of rest, so later titles get only what
// earlier ones left. breedtes needs one width per entry of the list, in the same order.
void RapportOpmaak::VerbreedVoorTitels(const kzlClass_BoorstaatItemLijst& lijst,
                                       const kzlClass_Datadefinitie* definitie,
                                       std::vector<std::int32_t>& breedtes, std::int32_t& rest) {
    const std::size_t aantal = breedtes.size();
    const auto omschrijving =
        std::find_if(lijst.begin(), lijst.end(), [](const kzlClass_BoorstaatItem* item) {
            return item->GetSoort() == kzlClass_BoorstaatItem::soortOmschrijving;
        });
    // Equals the number of entries when there is no description, so no column matches it below.
    const auto eersteOmschrijving = static_cast<std::size_t>(omschrijving - lijst.begin());
    for (std::size_t i = 0; i < aantal; ++i) {
        // A title stands over its own column and the next, the last over its
        // own; the first description column takes the room left at the end.
        const std::size_t tot = std::min(i + 1, aantal - 1);
        // The description's width is still 0 at this point, so the room it will get is counted in;
        // otherwise a title above it would seem to lack space.
        std::int32_t vak = 0;
        for (std::size_t k = i; k <= tot; ++k)
            vak += breedtes[k] + (k == eersteOmschrijving ? std::max(rest, 0) : 0);
        // The text block's margins, and a "Z" to spare for the paper's own
        // measure of the letters.
        const std::int32_t nodig =
            std::abs(m_pDC->textExtent("Z" + LaagKopTitel(*lijst.GetAt(i), definitie)).cx) +
            2 * textBlockMargin;
        // With a box of 300, a title needing 420 and a rest of 2000, the column grows by 120 and
        // rest drops to 1880. With rest used up nothing is added, even if the title is too wide.
        const std::int32_t erbij = std::min(nodig - vak, std::max(rest, 0));
        if (erbij <= 0)
            continue;
        breedtes[i] += erbij;
        rest -= erbij;
    }
}

// Draws the column lines from top to bodem and the bottom line, from the edges MaakLaagKop stored.
// It has to run before another table sets new edges in the same list, and the page may be one
// already stored.
void RapportOpmaak::SluitLaagTabel(std::int32_t top, std::int32_t bodem, kzlClass_KolomData& kolom,
                                   kzlClass_RapportPagina& pagina) {
    const kzlClass_BoorstaatItemLijst* lijst = ZoekLaagLijst(kolom);
    if (!lijst || lijst->GetCount() == 0)
        return;
    const std::int32_t links = lijst->GetAt(0)->GetLinksX();
    Lijn(pagina, links, top, links, bodem);
    for (const kzlClass_BoorstaatItem* item : *lijst)
        Lijn(pagina, item->GetRechtsX(), top, item->GetRechtsX(), bodem);
    Lijn(pagina, links, bodem, lijst->GetAt(lijst->GetCount() - 1)->GetRechtsX(), bodem);
}
