// The loader of legends, their units and the plain display patterns the
// legend editor stores for units drawn without a component.
#include "talvenor/shell/definities_lader.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/loader_query.h"
#include "talvenor/shell/programma_database.h"

namespace {

// Pairs a style name, as the database stores it, with the number the pattern takes for it.
struct StijlNaam {
    const char* naam;
    std::int32_t waarde;
};

// These are the names and values of the Windows GDI pen styles. StijlWaarde compares letter for
// letter, so a name stored in another case is not found.
constexpr std::array<StijlNaam, 7> penStijlen{{
    {"PS_SOLID", 0},
    {"PS_DASH", 1},
    {"PS_DOT", 2},
    {"PS_DASHDOT", 3},
    {"PS_DASHDOTDOT", 4},
    {"PS_NULL", 5},
    {"PS_INSIDEFRAME", 6},
}};

// The GDI hatch styles, with HS_NONE added: GDI has no hatch of that name, so it takes the pattern
// class's own value.
constexpr std::array<StijlNaam, 7> arceringen{{
    {"HS_HORIZONTAL", 0},
    {"HS_VERTICAL", 1},
    {"HS_FDIAGONAL", 2},
    {"HS_BDIAGONAL", 3},
    {"HS_CROSS", 4},
    {"HS_DIAGCROSS", 5},
    {"HS_NONE", kzlClass_WeergavePatroon::noHatch},
}};

// An unknown name gives no value rather than 0, because 0 is itself a style (PS_SOLID,
// HS_HORIZONTAL). EigenPatroon then leaves that setting of the pattern as it was.
template <std::size_t Count>
std::optional<std::int32_t> StijlWaarde(const std::array<StijlNaam, Count>& stijlen,
                                        const std::string& naam) {
    for (const StijlNaam& stijl : stijlen)
        if (naam == stijl.naam)
            return stijl.waarde;
    return std::nullopt;
}

// A stored colour "RRRGGGBBB": three decimal parts of which the low 8 bits
// count; an empty text is black.
platform::Colour Kleur(const std::string& tekst) {
    // Parts past the end of the text count as 0, and the test also keeps substr from throwing on a
    // short text. "255128" gives red 255, green 128 and blue 0; a part "300" gives 300 & 0xFF =
    // 44.
    const auto deel = [&tekst](std::size_t begin) -> std::uint8_t {
        if (begin >= tekst.size())
            return 0;
        return static_cast<std::uint8_t>(StrToLong(tekst.substr(begin, 3)) & 0xFF);
    };
    return platform::rgb(deel(0), deel(3), deel(6));
}

// The plain pattern of a unit drawn without a component, read from the unit
// row's columns after its pattern identifier.
std::unique_ptr<kzlClass_WeergavePatroon> EigenPatroon(LoaderQuery& rij,
                                                       const std::string& patroonId) {
    rij.Text(); // the legend identifier once more
    // The row hands out its columns one after the other, so these reads must keep the column order
    // of the details query. Leaving one out or swapping two would shift the values that follow.
    const std::string lijnkleur = rij.Text();
    const long lijndikte = rij.Number();
    const std::string lijntype = rij.Text();
    const std::string brush = rij.Text();
    const std::string tekstkleur = rij.Text();
    const std::string achtergrondkleur = rij.Text();
    const std::string font = rij.Text();
    auto patroon = std::make_unique<kzlClass_WeergavePatroon>(false, patroonId);
    patroon->SetTekst(rij.Text());
    patroon->SetLijnkleur(Kleur(lijnkleur));
    patroon->SetTekstkleur(Kleur(tekstkleur));
    patroon->SetAchtergrondkleur(Kleur(achtergrondkleur));
    patroon->SetLijndikte(static_cast<std::int32_t>(lijndikte));
    if (const auto stijl = StijlWaarde(penStijlen, lijntype))
        patroon->SetPenStyle(*stijl);
    if (const auto arcering = StijlWaarde(arceringen, brush))
        patroon->SetBrush(*arcering);
    // Shorter texts are no font; the pattern keeps its own.
    if (font.size() >= 2) {
        const platform::LogicalFont logFont = StrToLogFont(font);
        patroon->SetFont(&logFont);
    }
    return patroon;
}

} // namespace

// Legends and their units come from two queries, both sorted by rorudozID, so that one pass over
// the legends can take the matching unit rows along. A third query is read beforehand to find
// component texts. Problems with single rows are gathered as lines in the returned text and do not
// stop the loading.
std::string DefinitiesLader::_CreateRorudozs() {
    std::string fouten;
    kzlClass_RorudozLijst& rorudozen = m_Definities.GetRorudozLijst();
    LoaderQuery meesters = LoaderQuery::Easy(
        m_Database, "SELECT rorudoz.naam, rorudoz.omschrijving, criterium.naam, "
                    "rorudoz.rorudozID, rorudoz.versienr ORDER BY rorudoz.rorudozID ASC");
    LoaderQuery details = LoaderQuery::Easy(
        m_Database,
        "SELECT rorudoz_eenheid_weergave.rorudozID, criteriumeenheid.criteriumeenheid, "
        "weergavepatroon.key, weergavepatroon.activexID, weergavepatroon.weergavepatroonid, "
        "rorudoz_eenheid_weergave.rorudozID, weergavepatroon.lijnkleur, "
        "weergavepatroon.lijndikte, weergavepatroon.lijntype, weergavepatroon.brush, "
        "weergavepatroon.tekstkleur, weergavepatroon.achtergrondkleur, weergavepatroon.font, "
        "weergavepatroon.tekst  ORDER BY rorudoz_eenheid_weergave.rorudozID ASC, "
        "criteriumeenheid.criteriumeenheid ASC");
    // The creation text of each component pattern by its pattern identifier:
    // a unit finds its component's text even where a pattern row names an
    // activex row that is missing, which would put a walk in step out of it.
    std::map<std::string, std::string> componentTeksten;
    // Units need both the details and the component query. If either has no result, legends are
    // still loaded, but without units.
    bool metEenheden = details.HasResult();
    {
        LoaderQuery componenten = LoaderQuery::Easy(
            m_Database,
            "SELECT activex.clsid, criteriumeenheid.criteriumeenheid, weergavepatroon.key, "
            "weergavepatroon.activexID, weergavepatroon.weergavepatroonid, "
            "rorudoz_eenheid_weergave.rorudozID ORDER BY rorudoz_eenheid_weergave.rorudozID ASC, "
            "criteriumeenheid.criteriumeenheid ASC");
        metEenheden = metEenheden && componenten.HasResult();
        for (; !componenten.AtEnd(); componenten.Next()) {
            const std::string clsid = componenten.Text();
            // Skips the unit, key and activexID columns to reach the pattern identifier, which is
            // the fifth column.
            componenten.Text();
            componenten.Text();
            componenten.Text();
            // A pattern used by several units turns up once per unit; emplace keeps the first text
            // and ignores the repeats.
            componentTeksten.emplace(componenten.Text(), clsid);
        }
    }
    // The callback words the error line for a unit row whose legend number matches no legend that
    // was read.
    DetailWalk eenheden(details, [](LoaderQuery& rij, long rorudozId) {
        rij.Text();
        return "De legenda-eenheid '" + rij.Text() + "' hoort bij geen ingelezen legenda (nummer " +
               std::to_string(rorudozId) + ") en wordt niet gebruikt.";
    });
    kzlClass_WeergavePatroonLijst& patronen = m_Definities.GetWeergavePatronen();
    for (; !meesters.AtEnd(); meesters.Next()) {
        const std::string naam = meesters.Text();
        const long index = meesters.DatabaseIndex();
        const std::string omschrijving = meesters.Text();
        const std::string criteriumNaam = meesters.Text();
        const long rorudozId = meesters.Number();
        bool dubbel = false;
        // Compares with the legends already in the list, so of two with the same name the one with
        // the lower rorudozID stays, as the query sorts by that number.
        for (const kzlClass_Rorudoz* rorudoz : rorudozen)
            dubbel = dubbel || SameKeyText(rorudoz->GetNaam(), naam);
        if (dubbel) {
            AddErrorLine(fouten, DuplicateLine("De legenda ", naam));
            // The rejected legend's unit rows must still be passed, or the walk would fall out of
            // step with the legends that follow.
            eenheden.PassOver(rorudozId);
            continue;
        }
        auto rorudoz = std::make_unique<kzlClass_Rorudoz>();
        rorudoz->SetNaam(naam);
        rorudoz->SetOmschrijving(omschrijving);
        // The criterion is looked up by its upper-cased name. A legend whose criterion is not
        // found is kept, and its units then get no criterion unit.
        rorudoz->SetCriterium(m_Definities.ZoekCriterium(ToUpper(criteriumNaam)));
        rorudoz->SetVersie(meesters.Number());
        if (metEenheden)
            eenheden.Read(
                rorudozId, index,
                [&](LoaderQuery& rij) {
                    // These four reads follow the details query from its second column on.
                    // EigenPatroon carries on from the column after patroonId, so nothing may be
                    // read in between.
                    const std::string code = rij.Text();
                    auto eenheid = std::make_unique<kzlClass_RorudozEenheidWeergave>();
                    if (kzlClass_Criterium* criterium = rorudoz->GetCriterium())
                        eenheid->SetEenheid(criterium->ZoekEenheid(code));
                    eenheid->SetSleutel(rij.Text());
                    const std::string activexId = rij.Text();
                    const std::string patroonId = rij.Text();
                    kzlClass_WeergavePatroon* patroon = nullptr;
                    // Without an activex identifier the unit gets a pattern built from its own
                    // row; otherwise it refers to a component pattern found through its creation
                    // text.
                    if (activexId.empty()) {
                        auto eigen = EigenPatroon(rij, patroonId);
                        eigen->SetFrameworkServices(m_Definities.GetFrameworkServices());
                        // The raw pointer is taken before the move, because the pattern list owns
                        // the pattern afterwards and eigen is empty.
                        patroon = eigen.get();
                        patronen.Add(std::move(eigen));
                    } else if (const auto tekst = componentTeksten.find(patroonId);
                               tekst != componentTeksten.end()) {
                        patroon = m_Definities.ZoekWeergavePatroon(tekst->second);
                    }
                    // May be null, when the pattern identifier has no component text or the lookup
                    // finds nothing; the unit is added all the same.
                    eenheid->SetWeergavePatroon(patroon);
                    rorudoz->GetEenheidWeergaven().Add(std::move(eenheid));
                },
                fouten);
        // Comes after the units are read, because the callback above still works on rorudoz and
        // the move empties it.
        rorudozen.Add(std::move(rorudoz));
    }
    // Waits until the last legend has been handled, since until then a remaining unit row could
    // still belong to a legend to come.
    if (metEenheden)
        eenheden.Finish(meesters, fouten);
    return fouten;
}
