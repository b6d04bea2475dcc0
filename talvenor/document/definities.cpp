/*
 * Keeps the registry of definitions, criteria, legends, display components and height grids, and
 * finds them by name for documents. The name lookups scan a list and return the first match, or
 * null; the element stays in the registry. For legends, definitions and interpretations, a name
 * from an older database first goes through a rename table. The repair lookups serve names that
 * can't be found that way: they use a remembered replacement or ask the user, and remember the
 * answer.
 */
#include "talvenor/document/definities.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/document_repair.h"

namespace {

// Definitions renamed in program database 1.71; documents of older
// databases still name them by the old names.
constexpr double hernoemdInVersie = 1.71;

// The old name must be written as KeyText returns it, since it is compared with that result by a
// plain ==.
struct Hernoeming {
    const char* oud;
    const char* nieuw;
};

// The two renames overlap: the plain name now belongs to what was the "NIEUWE" legend, while the
// legend that had it got "1975" added. A name without its database version is therefore ambiguous.
constexpr std::array<Hernoeming, 2> rorudozHernoemingen{{
    {"LITHOSTRATIGRAFIE", "Lithostratigrafie 1975"},
    {"NIEUWE LITHOSTRATIGRAFIE RORUDOZ", "Lithostratigrafie"},
}};
constexpr std::array<Hernoeming, 2> datadefinitieHernoemingen{{
    {"SBB5 LITHOSTRATIGRAFIE", "Sbb5 lithostratigrafie 1975"},
    {"SBB5 NIEUWE LITHOSTRATIGRAFIE", "Sbb5 lithostratigrafie"},
}};
// The new names are in upper case here because ZoekDatainterpretatie compares them with the key by
// ==, not by SameKeyText.
constexpr std::array<Hernoeming, 2> datainterpretatieHernoemingen{{
    {"LITHOSTRATIGRAFIE", "LITHOSTRATIGRAFIE 1975"},
    {"NIEUWE LITHOSTRATIGRAFIE", "LITHOSTRATIGRAFIE"},
}};

// The name a definition has in the current database, given the version of
// the database a document was written with.
std::string NaVersieHernoeming(const std::string& naam, const std::string& databaseVersie,
                               const std::array<Hernoeming, 2>& hernoemingen) {
    // An empty version means that the name is already current. The versions are compared as
    // decimal numbers: "1.70" is below 1.71 and gets the renames, "1.71" and "1.8" do not.
    if (databaseVersie.empty() || StrToDouble(databaseVersie) >= hernoemdInVersie)
        return naam;
    const std::string sleutel = KeyText(naam);
    // Stops at the first hit, so a name is renamed at most once. "NIEUWE LITHOSTRATIGRAFIE"
    // becomes "LITHOSTRATIGRAFIE" and must not go on to become "LITHOSTRATIGRAFIE 1975".
    for (const Hernoeming& hernoeming : hernoemingen)
        if (sleutel == hernoeming.oud)
            return hernoeming.nieuw;
    return naam;
}

// The lists iterate over element pointers, so the iterator is dereferenced once to give the
// element itself.
template <class Element, class Key>
Element* ZoekEerste(const kzlClass_ObjectLijstBasis<Element>& lijst, Key matches) {
    const auto found = std::find_if(lijst.begin(), lijst.end(), matches);
    return found == lijst.end() ? nullptr : *found;
}

// The replacement a repair map holds for the name: the last line that
// starts with the name and a tab.
std::optional<std::string> ZoekVervanging(const std::vector<std::string>& regels,
                                          const std::string& naam) {
    // The tab belongs to the prefix, so that a search for "ZAND" matches the line "ZAND\tKLEI",
    // giving "KLEI", but not a line for "ZAND GROF".
    const std::string begin = naam + '\t';
    std::optional<std::string> vervanging;
    // Runs on after a hit, so that a later line for the same name overrides an earlier one.
    for (const std::string& regel : regels)
        if (regel.compare(0, begin.size(), begin) == 0)
            vervanging = regel.substr(begin.size());
    return vervanging;
}

// A repair lookup: the map's replacement, else the user's choice, which the
// map then keeps.
template <class Element, class Zoek, class Kies>
Element* Herstel(DocumentRepair* repair, std::vector<std::string>& regels, const std::string& naam,
                 Zoek zoek, Kies kies) {
    // A remembered replacement settles the matter: if it can't be found either, the result is null
    // and the user is not asked.
    if (const std::optional<std::string> vervanging = ZoekVervanging(regels, naam))
        return zoek(*vervanging);
    Element* keuze = repair ? kies(*repair) : nullptr;
    // Only a real choice is remembered. After a null answer, or without a repair object, the map
    // stays as it was and a next lookup of the name can ask again.
    if (keuze)
        regels.push_back(naam + '\t' + keuze->GetNaam());
    return keuze;
}

} // namespace

kzlClass_Definities::kzlClass_Definities()
    : m_Templates(this, 0), m_DataTypes(this, kzlClass_DataType::elementType),
      m_Rorudozen(this, kzlClass_Rorudoz::elementType),
      m_Criteria(this, kzlClass_Criterium::elementType),
      m_Datadefinities(this, kzlClass_Datadefinitie::elementType),
      m_WeergavePatronen(this, weergavePatroonElementType),
      m_KolomWeergaven(this, kolomWeergaveElementType),
      m_HoogteGrids(this, kzlClass_HoogteGrid::elementType),
      m_BoorstaatTemplates(this, boorstaatTemplateElementType) {}

// Dependants before what they refer to: links and grids, then definitions
// and their criteria, legends, components, and the data types last.
kzlClass_Definities::~kzlClass_Definities() {
    // Emptied by hand because the members would otherwise be destroyed in reverse order of
    // declaration, which would tie this order to the layout of the class.
    m_DocInis.clear();
    m_HoogteGrids.RemoveAll();
    m_DataInterpretaties.RemoveAll();
    m_Datadefinities.RemoveAll();
    m_Criteria.RemoveAll();
    m_Rorudozen.RemoveAll();
    m_Templates.RemoveAll();
    m_BoorstaatTemplates.RemoveAll();
    m_KolomWeergaven.RemoveAll();
    m_WeergavePatronen.RemoveAll();
    m_ComponentParameterLijsten.clear();
    m_DataTypes.RemoveAll();
}

std::unique_ptr<kzlClass_Object> kzlClass_Definities::CreateElement(long typeCode) {
    switch (typeCode) {
    case kzlClass_Criterium::elementType:
        return std::make_unique<kzlClass_Criterium>();
    case kzlClass_Datadefinitie::elementType:
        return std::make_unique<kzlClass_Datadefinitie>();
    case kzlClass_Datainterpretatie::elementType:
        return std::make_unique<kzlClass_Datainterpretatie>();
    case kzlClass_HoogteGrid::elementType:
        return std::make_unique<kzlClass_HoogteGrid>();
    case kolomWeergaveElementType:
        return std::make_unique<kzlClass_KolomWeergave>();
    case kzlClass_Rorudoz::elementType:
        return std::make_unique<kzlClass_Rorudoz>();
    case weergavePatroonFabriekType:
        // Unlike the other elements, a pattern is built with arguments, among them the framework
        // services the registry holds at that moment.
        return std::make_unique<kzlClass_WeergavePatroon>(false, std::string(),
                                                          m_pFrameworkServices);
    case kzlClass_DataType::elementType:
        return std::make_unique<kzlClass_DataType>();
    default:
        return std::make_unique<kzlClass_Object>();
    }
}

kzlClass_Template* kzlClass_Definities::ZoekTemplate(const std::string& progIdTekst) const {
    // Compares the whole text exactly, case included.
    return ZoekEerste(m_Templates, [&](const kzlClass_Template* t) {
        return t->GetProgIdTekst() == progIdTekst;
    });
}

kzlClass_DataType* kzlClass_Definities::ZoekDataType(const std::string& naam) const {
    return ZoekEerste(m_DataTypes,
                      [&](const kzlClass_DataType* t) { return t->GetNaam() == naam; });
}

kzlClass_Criterium* kzlClass_Definities::ZoekCriterium(const std::string& naam) const {
    return ZoekEerste(m_Criteria,
                      [&](const kzlClass_Criterium* c) { return c->GetNaam() == naam; });
}

kzlClass_WeergavePatroon*
kzlClass_Definities::ZoekWeergavePatroon(const std::string& sleutel) const {
    return ZoekEerste(m_WeergavePatronen,
                      [&](const kzlClass_WeergavePatroon* p) { return p->GetKey() == sleutel; });
}

kzlClass_KolomWeergave* kzlClass_Definities::ZoekKolomWeergave(const std::string& naam) const {
    return ZoekEerste(m_KolomWeergaven, [&](const kzlClass_KolomWeergave* k) {
        // Uses SameKeyText, where data types and criteria are compared by ==.
        return SameKeyText(k->GetNaam(), naam);
    });
}

kzlClass_BoorstaatTemplate*
kzlClass_Definities::ZoekBoorstaatTemplate(const std::string& naam) const {
    return ZoekEerste(m_BoorstaatTemplates, [&](const kzlClass_BoorstaatTemplate* b) {
        return SameKeyText(b->GetNaam(), naam);
    });
}

kzlClass_DocIni* kzlClass_Definities::ZoekDocIni(const std::string& naam) const {
    // Only an empty name stands for the default template; an unknown name gives null and does not
    // fall back to it.
    const std::string& gezocht = naam.empty() ? m_StandaardTemplate : naam;
    for (const auto& docIni : m_DocInis)
        if (docIni->GetNaam() == gezocht)
            return docIni.get();
    return nullptr;
}

kzlClass_HoogteGrid* kzlClass_Definities::ZoekHoogteGrid(const std::string& naam) const {
    const auto metNaam = [this](const std::string& gezocht) {
        return ZoekEerste(m_HoogteGrids,
                          [&](const kzlClass_HoogteGrid* g) { return g->GetNaam() == gezocht; });
    };
    kzlClass_HoogteGrid* grid = metNaam(naam);
    // An unknown name falls back to the NAP grid. The test on the name avoids repeating a search
    // that has just failed, so null means that the NAP grid is missing too.
    if (!grid && naam != kzlClass_HoogteGrid::napNaam)
        grid = metNaam(kzlClass_HoogteGrid::napNaam);
    return grid;
}

kzlClass_Rorudoz* kzlClass_Definities::ZoekRorudoz(const std::string& naam,
                                                   const std::string& databaseVersie) const {
    const std::string gezocht = NaVersieHernoeming(naam, databaseVersie, rorudozHernoemingen);
    return ZoekEerste(
        m_Rorudozen, [&](const kzlClass_Rorudoz* r) { return SameKeyText(r->GetNaam(), gezocht); });
}

kzlClass_Datadefinitie* kzlClass_Definities::ZoekDatadefinitie(const std::string& naam,
                                                               const std::string& databaseVersie) {
    // For version "1.70", "SBB5 NIEUWE LITHOSTRATIGRAFIE" is searched as "Sbb5 lithostratigrafie".
    // GetNaam returns the upper-case key, so a plain == would miss the mixed-case names of the
    // table.
    const std::string gezocht = NaVersieHernoeming(naam, databaseVersie, datadefinitieHernoemingen);
    return ZoekEerste(m_Datadefinities, [&](const kzlClass_Datadefinitie* d) {
        return SameKeyText(d->GetNaam(), gezocht);
    });
}

kzlClass_Datainterpretatie*
kzlClass_Definities::ZoekDatainterpretatie(const std::string& naam,
                                           const std::string& databaseVersie) const {
    const std::string gezocht =
        NaVersieHernoeming(naam, databaseVersie, datainterpretatieHernoemingen);
    // The name must already be in upper case, as the key is.
    return ZoekEerste(m_DataInterpretaties,
                      [&](const kzlClass_Datainterpretatie* i) { return i->GetNaam() == gezocht; });
}

kzlClass_Datadefinitie*
kzlClass_Definities::ZoekDatainterpretatieInDefinitie(const std::string& naam) const {
    // Passes an empty version, so no renames apply here. This exact test comes first: a name that
    // differs from the key in case ends here, although the search within a definition ignores
    // case.
    if (!ZoekDatainterpretatie(naam, ""))
        return nullptr;
    return ZoekEerste(m_Datadefinities, [&](const kzlClass_Datadefinitie* d) {
        return d->ZoekDataInterpretatie(naam) != nullptr;
    });
}

// The replacement is looked up with an empty version because it is a current name; the renames for
// older databases must not change it again.
kzlClass_Rorudoz* kzlClass_Definities::ZoekRorudozOfHerstel(const std::string& naam) {
    return Herstel<kzlClass_Rorudoz>(
        m_pRepair, m_RorudozHernoemingen, naam,
        [this](const std::string& n) { return ZoekRorudoz(n, ""); },
        [&](DocumentRepair& repair) { return repair.KiesRorudoz(naam, m_Rorudozen); });
}

kzlClass_Datadefinitie* kzlClass_Definities::ZoekDatadefinitieOfHerstel(const std::string& naam) {
    return Herstel<kzlClass_Datadefinitie>(
        m_pRepair, m_DatadefinitieHernoemingen, naam,
        [this](const std::string& n) { return ZoekDatadefinitie(n, ""); },
        [&](DocumentRepair& repair) { return repair.KiesDatadefinitie(naam, m_Datadefinities); });
}

kzlClass_Datainterpretatie*
kzlClass_Definities::ZoekDatainterpretatieOfHerstel(const std::string& naam) {
    // The map keeps what GetNaam returns, which is the upper-case key, so a remembered choice
    // passes the exact comparison in ZoekDatainterpretatie.
    return Herstel<kzlClass_Datainterpretatie>(
        m_pRepair, m_DatainterpretatieHernoemingen, naam,
        [this](const std::string& n) { return ZoekDatainterpretatie(n, ""); },
        [&](DocumentRepair& repair) {
            return repair.KiesDatainterpretatie(naam, m_DataInterpretaties);
        });
}

std::string
kzlClass_Definities::GetDatadefinitieNaam(const kzlClass_Datadefinitie& definitie) const {
    // This is the key, not the name as entered.
    return definitie.GetNaam();
}

// The leading :: selects the free function that works on the given lists. Without it the name
// would resolve to this method, which takes other parameters.
void kzlClass_Definities::SetComponentParameter(const std::string& component, int code,
                                                const std::string& type, const std::string& waarde,
                                                const std::string& naam,
                                                const std::string& omschrijving) {
    ::SetComponentParameter(m_ComponentParameterLijsten, component, code, type, waarde, naam,
                            omschrijving);
}

void kzlClass_Definities::SetComponentParameterLijst(const std::string& component,
                                                     const ComponentParameterRegels& lijst) {
    ::SetComponentParameterLijst(m_ComponentParameterLijsten, component, lijst);
}

ComponentParameterRegels*
kzlClass_Definities::ZoekComponentParameterLijst(const std::string& component) {
    return ::ZoekComponentParameterLijst(m_ComponentParameterLijsten, component);
}

void kzlClass_Definities::SetComponentParameterLijsten(
    std::unique_ptr<ComponentParameterLijsten> lijsten) {
    // Replaces all lists at once and merges nothing; a null argument leaves the present ones in
    // place.
    if (lijsten)
        m_ComponentParameterLijsten = std::move(*lijsten);
}
