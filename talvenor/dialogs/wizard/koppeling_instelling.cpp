/*
 * Maintains the links from data definitions to interpretations to legends, which exist twice: as
 * text lines in the profile's settings and as link objects in the profile. The free functions
 * collect definitions, add or remove a pair, list legends and reorder columns. KoppelingStand
 * records both forms when it is constructed, so that Herstel can put them back after the pages
 * have changed them. Link objects taken out in the meantime have to be handed to its Bewaar,
 * because Herstel returns the same objects and does not build new ones.
 */
#include "talvenor/dialogs/wizard/koppeling_instelling.h"

#include <algorithm>
#include <memory>

#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz.h"

namespace {

const char* const alGekoppeld =
    "U kunt dezelfde data-interpretatie niet twee keer aan \xE9\xE9n data-definitie koppelen!";

// A line is definition, tab, interpretation. Without a tab, find gives npos and the whole line
// counts as the definition.
std::string DefinitieDeel(const std::string& regel) {
    return regel.substr(0, regel.find('\t'));
}

// Compares names without regard to case, and skips links that have no definition. Returns null
// when none matches; the profile keeps ownership of the result.
kzlClass_DefinitieKoppeling* ZoekDefinitieKoppeling(kzlClass_Profiel& profiel,
                                                    const std::string& definitie) {
    for (kzlClass_DefinitieKoppeling* koppeling : profiel.GetKoppelingen())
        if (koppeling->GetDataDefinitie() &&
            ToUpper(koppeling->GetDataDefinitie()->GetNaam()) == ToUpper(definitie))
            return koppeling;
    return nullptr;
}

} // namespace

// Changes only the ASCII letters A to Z; accented characters in the key stay as they are.
std::string KleineLetters(std::string sleutel) {
    for (char& teken : sleutel)
        if (teken >= 'A' && teken <= 'Z')
            teken = static_cast<char>(teken - 'A' + 'a');
    return sleutel;
}

// Gives each definition object once, in the order in which the columns of the profile line first
// use it. This is more than a query: a definition whose name has no link yet gets one in the
// profile. Without a profile line the result is empty and nothing is added.
std::vector<kzlClass_Datadefinitie*> ProfielDefinities(kzlClass_Profiel& profiel) {
    std::vector<kzlClass_Datadefinitie*> definities;
    if (!profiel.GetProfiellijn())
        return definities;
    for (kzlClass_ProfielLocatie* punt : profiel.GetProfiellijn()->GetProfielLocaties())
        for (kzlClass_Locatie* locatie : punt->GetLocaties())
            for (kzlClass_KolomData* kolom : locatie->GetKolomDataLijst()) {
                kzlClass_Datadefinitie* definitie = kolom->GetDataDefinitie();
                if (!definitie ||
                    std::find(definities.begin(), definities.end(), definitie) != definities.end())
                    continue;
                definities.push_back(definitie);
                if (!ZoekDefinitieKoppeling(profiel, definitie->GetNaam()))
                    profiel.GetKoppelingen().Add(
                        std::make_unique<kzlClass_DefinitieKoppeling>(definitie));
            }
    return definities;
}

// Returns the message to show when the pair already exists, in which case the settings are not
// written; nothing means it was added. Only the text lines change here, not the link objects.
std::optional<std::string> KoppelInterpretatie(kzlClass_DocIni& instellingen,
                                               const kzlClass_Datadefinitie& definitie,
                                               const kzlClass_Datainterpretatie& interpretatie) {
    const std::string regel = ToUpper(definitie.GetNaam() + "\t" + interpretatie.GetNaam());
    kzlClass_DocIni::Regels regels;
    instellingen.GetLijst(DEF_INTERPRET_KOPPELING, regels);
    for (const std::string& bestaand : regels)
        if (ToUpper(bestaand) == regel)
            return alGekoppeld;
    // Finds the end of the first run of lines for this definition, so its lines stay together.
    // With lines A-X and B-Y, adding A-Z gives A-X, A-Z, B-Y. A definition without lines goes at
    // the end, since both the search and the loop then stop there.
    auto plaats = std::find_if(regels.begin(), regels.end(), [&](const std::string& bestaand) {
        return ToUpper(DefinitieDeel(bestaand)) == ToUpper(definitie.GetNaam());
    });
    while (plaats != regels.end() &&
           ToUpper(DefinitieDeel(*plaats)) == ToUpper(definitie.GetNaam()))
        ++plaats;
    regels.insert(plaats, regel);
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING, regels);
    return std::nullopt;
}

// Removes the text line and then the matching link objects. The line decides: if it is absent the
// result is false and the objects are not touched. A missing definition link is no failure.
bool OntkoppelInterpretatie(kzlClass_Profiel& profiel, const std::string& definitie,
                            const std::string& interpretatie, KoppelingStand* stand) {
    kzlClass_DocIni::Regels regels;
    profiel.GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, regels);
    const std::string regel = ToUpper(definitie + "\t" + interpretatie);
    const auto gevonden = std::find_if(regels.begin(), regels.end(),
                                       [&](const std::string& r) { return ToUpper(r) == regel; });
    if (gevonden == regels.end())
        return false;
    regels.erase(gevonden);
    profiel.GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING, regels);
    if (kzlClass_DefinitieKoppeling* koppeling = ZoekDefinitieKoppeling(profiel, definitie)) {
        // Collected first, because RemoveKoppeling changes the list that the loop above walks
        // through.
        std::vector<kzlClass_InterpretatieKoppeling*> weg;
        for (kzlClass_InterpretatieKoppeling* deel : koppeling->GetInterpretatieKoppelingen())
            if (deel->GetDatainterpretatie() &&
                ToUpper(deel->GetDatainterpretatie()->GetNaam()) == ToUpper(interpretatie))
                weg.push_back(deel);
        for (kzlClass_InterpretatieKoppeling* deel : weg) {
            std::unique_ptr<kzlClass_InterpretatieKoppeling> los = koppeling->RemoveKoppeling(deel);
            // With a stand the link lives on for a later Herstel; without one it is destroyed at
            // the end of this pass.
            if (stand)
                stand->Bewaar(std::move(los));
        }
    }
    return true;
}

// Legends belong to an interpretation when their criteria have the same name, compared exactly,
// not by object. An interpretation without a criterion has no legends. The result is sorted by
// name, and its pointers stay owned by the definitions.
std::vector<kzlClass_Rorudoz*> Legendas(kzlClass_Definities& definities,
                                        const kzlClass_Datainterpretatie& interpretatie) {
    std::vector<kzlClass_Rorudoz*> legendas;
    const kzlClass_Criterium* criterium = interpretatie.GetCriterium();
    if (!criterium)
        return legendas;
    for (kzlClass_Rorudoz* legenda : definities.GetRorudozLijst())
        if (legenda->GetCriterium() && legenda->GetCriterium()->GetNaam() == criterium->GetNaam())
            legendas.push_back(legenda);
    std::sort(legendas.begin(), legendas.end(),
              [](const kzlClass_Rorudoz* a, const kzlClass_Rorudoz* b) {
                  return a->GetNaam() < b->GetNaam();
              });
    return legendas;
}

// A link becomes a column only once it has a legend. The order is that of the definition links,
// and within each that of its interpretation links, which is what VerplaatsKolom changes.
std::vector<KoppelingKolom> Kolommen(kzlClass_Profiel& profiel) {
    std::vector<KoppelingKolom> kolommen;
    for (kzlClass_DefinitieKoppeling* definitie : profiel.GetKoppelingen())
        for (kzlClass_InterpretatieKoppeling* koppeling : definitie->GetInterpretatieKoppelingen())
            if (koppeling->GetRorudoz())
                kolommen.push_back({definitie, koppeling});
    return kolommen;
}

// Moves a link one place within its own definition link, never to another one. False, with the
// list unchanged, for a missing pointer, a link not in the list, or a move past either end.
bool VerplaatsKolom(const KoppelingKolom& kolom, bool omhoog) {
    if (!kolom.definitie || !kolom.koppeling)
        return false;
    auto& lijst = kolom.definitie->GetInterpretatieKoppelingen();
    std::size_t index = 0;
    while (index < lijst.GetCount() && lijst.GetAt(index) != kolom.koppeling)
        ++index;
    if (index >= lijst.GetCount() || (omhoog && index == 0) ||
        (!omhoog && index + 1 >= lijst.GetCount()))
        return false;
    // The neighbour is looked up before the release, while the indexes still hold. Moving A down
    // in A, B, C picks C, and inserting before C gives B, A, C. Moving B down finds no index 3, so
    // null stands for the end of the list.
    const kzlClass_InterpretatieKoppeling* voor =
        omhoog ? lijst.GetAt(index - 1)
               : (index + 2 < lijst.GetCount() ? lijst.GetAt(index + 2) : nullptr);
    std::unique_ptr<kzlClass_InterpretatieKoppeling> los = lijst.Release(kolom.koppeling);
    lijst.InsertBefore(voor, std::move(los));
    return true;
}

// Keeps pointers to the links, not copies, with the width and id of each in list order. The
// profile is held by reference and has to outlive the stand.
KoppelingStand::KoppelingStand(kzlClass_Profiel& profiel)
    : m_Profiel(profiel), m_VolgendeId(profiel.GetKoppelingen().GetNextId()) {
    for (kzlClass_DefinitieKoppeling* koppeling : profiel.GetKoppelingen()) {
        auto& lijst = koppeling->GetInterpretatieKoppelingen();
        std::vector<Deel> delen;
        for (kzlClass_InterpretatieKoppeling* deel : lijst)
            delen.push_back({deel, deel->GetKolomBreedte(), deel->GetObjectId()});
        m_Koppelingen.push_back({koppeling, std::move(delen), lijst.GetNextId()});
    }
    profiel.GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, m_Definities);
    profiel.GetDocIni().GetLijst(INTERPRET_RORUDOZ_KOPPELING, m_Legendas);
}

KoppelingStand::~KoppelingStand() = default;

// Takes ownership; a null pointer is ignored, so the search in Herstel meets only real links.
void KoppelingStand::Bewaar(std::unique_ptr<kzlClass_InterpretatieKoppeling> koppeling) {
    if (koppeling)
        m_Bewaard.push_back(std::move(koppeling));
}

// The definition links present at construction must still exist, as their lists are refilled
// through the stored pointers. Later ones are gathered before release, since releasing changes the
// list being walked.
void KoppelingStand::Herstel() {
    auto& lijst = m_Profiel.GetKoppelingen();
    std::vector<kzlClass_DefinitieKoppeling*> nieuw;
    for (kzlClass_DefinitieKoppeling* koppeling : lijst)
        if (std::none_of(m_Koppelingen.begin(), m_Koppelingen.end(),
                         [koppeling](const Definitie& oud) { return oud.koppeling == koppeling; }))
            nieuw.push_back(koppeling);
    for (kzlClass_DefinitieKoppeling* koppeling : nieuw)
        lijst.Release(koppeling);
    // Winds the counter back, so ids used by the dropped links are available again.
    lijst.SetNextId(m_VolgendeId);
    for (const Definitie& definitie : m_Koppelingen)
        Herstel(definitie, m_Bewaard);
    m_Profiel.GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING, m_Definities);
    m_Profiel.GetDocIni().SetLijst(INTERPRET_RORUDOZ_KOPPELING, m_Legendas);
}

// The definition link's own interpretation links back in their order, with
// their ids and widths; links the pages added stay with the rest until the
// stand ends.
void KoppelingStand::Herstel(const Definitie& definitie, LosseKoppelingen& bewaard) {
    auto& lijst = definitie.koppeling->GetInterpretatieKoppelingen();
    // Emptying the list completely into the kept links lets the loop below rebuild the order from
    // scratch, whatever was moved, added or removed.
    while (!lijst.IsEmpty())
        bewaard.push_back(lijst.Release(lijst.GetAt(0)));
    const bool ids = lijst.GetKeepIds();
    // Keeps Add from handing out a new id in place of the one just restored; the list's own
    // setting returns after the loop.
    lijst.SetKeepIds(true);
    for (const Deel& deel : definitie.delen) {
        // Compares addresses only, without following the recorded pointer, so a link that was not
        // kept is simply skipped.
        const auto oud = std::find_if(bewaard.begin(), bewaard.end(), [&deel](const auto& los) {
            return los.get() == deel.koppeling;
        });
        if (oud == bewaard.end())
            continue;
        (*oud)->SetKolomBreedte(deel.breedte);
        (*oud)->SetObjectId(deel.id);
        // The move leaves an empty pointer behind, which the erase removes from the kept links.
        lijst.Add(std::move(*oud));
        bewaard.erase(oud);
    }
    lijst.SetKeepIds(ids);
    lijst.SetNextId(definitie.volgendeId);
}
