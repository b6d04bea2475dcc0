// Column building of the location record: which columns exist, which legend
// engines each holds, in which order they stand and how wide they are.
#include "talvenor/document/locatie_record.h"

#include <algorithm>
#include <map>

#include "framework/contracts/contract_calls.h"
#include "framework/framework_messages.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/kolom_data.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

// Template parameter: the starting width of a new column.
constexpr long nieuweKolomBreedteParameter = 605;
constexpr const char* multiKoppelingMislukt =
    "WAARSCHUWING!\nMulti-koppeling aan kolomweergave component\nis mislukt";
constexpr const char* componentOntbreekt =
    "WAARSCHUWING!\nKolomweergave component niet gespecificeerd";

using Kolommen = std::vector<kzlClass_KolomWeergave*>;
// Per data definition, the links its engines already show (a link once per engine).
using Notities =
    std::map<const kzlClass_Datadefinitie*, std::vector<const kzlClass_InterpretatieKoppeling*>>;

// Null at either step, no engine or no column data, comes out as null, so callers can pass an
// engine without testing it first.
kzlClass_Datadefinitie* definitieVan(const kzlClass_RorudozEngine* engine) {
    const kzlClass_KolomData* data = engine ? engine->GetKolomData() : nullptr;
    return data ? data->GetDataDefinitie() : nullptr;
}

// LegOpnieuw identifies a column by this engine alone: its column data and link decide where the
// column goes. Null for a column that shows no engine.
kzlClass_RorudozEngine* eersteEngine(const kzlClass_KolomWeergave* kolom) {
    const auto& engines = kolom->GetRorudozEngines();
    return engines.IsEmpty() ? nullptr : engines.GetElements().front();
}

// The settings line that gives a column its link's width.
std::vector<std::string> breedteInstelling(const kzlClass_InterpretatieKoppeling* link) {
    // A link width of 120 gives the line "\t4001\tLONG\t120\t".
    return {"\t4001\tLONG\t" + LongToStr(link->GetKolomBreedte()) + "\t"};
}

// A column without a component counts as 0 wide, so it takes no room when Nieuw adds up the
// widths.
std::int32_t componentBreedte(const kzlClass_KolomWeergave* kolom) {
    IKolomWeergave* component = kolom->GetComponent();
    return component ? GetObjValue<std::int32_t>(*component, kolom_weergave::get_tag::width) : 0;
}

platform::Rect componentRect(const kzlClass_KolomWeergave* kolom) {
    IKolomWeergave* component = kolom->GetComponent();
    return component ? GetObjValue<platform::Rect>(*component, kolom_weergave::get_tag::boundRect)
                     : platform::Rect{};
}

// Compares addresses only and does not look inside the column, so Bijwerken can ask it about a
// column that may have been deleted meanwhile.
bool bevat(const Kolommen& kolommen, const kzlClass_KolomWeergave* kolom) {
    return std::find(kolommen.begin(), kolommen.end(), kolom) != kolommen.end();
}

} // namespace

// One run of column building with its arguments.
class kzlClass_LocatieRecord::Bouwer {
public:
    Bouwer(kzlClass_LocatieRecord& record, const kzlClass_DefinitieKoppelingLijst& koppelingen,
           const kzlClass_DocIni& docIni, kzlClass_Definities* definities)
        : m_Record(record), m_Koppelingen(koppelingen), m_DocIni(docIni), m_pDefinities(definities),
          m_Locaties(record.Locaties()) {
        // Starts at 0, so if GetParameter writes nothing the starting width is 0 and Koppel still
        // arrives at the component's own width.
        std::int32_t breedte = 0;
        docIni.GetParameter(nieuweKolomBreedteParameter, &breedte);
        m_W0 = breedte;
    }

    long Nieuw();
    long Bijwerken();

private:
    // The links of a profile definition link that become columns: those with a
    // legend; none of a removed definition link.
    static std::vector<kzlClass_InterpretatieKoppeling*>
    getoondeLinks(const kzlClass_DefinitieKoppeling& koppeling);
    const kzlClass_DefinitieKoppeling* koppelingVoor(const kzlClass_Datadefinitie* definitie) const;
    kzlClass_KolomWeergave* MaakKolom(const kzlClass_InterpretatieKoppeling* link,
                                      const platform::Rect& rect);
    void Koppel(kzlClass_RorudozEngine* engine, kzlClass_Locatie* locatie,
                kzlClass_KolomWeergave* kolom, const platform::Rect* rect);
    void Vergeet();

    bool GroeperingKlopt() const;
    // Takes the engine out of its column and deletes it, and the column
    // when that was its last engine; true then.
    bool VerwijderEngine(kzlClass_KolomWeergave* kolom, kzlClass_RorudozEngine* engine);
    Notities Snoei();
    void VoegKolommenToe(const kzlClass_DefinitieKoppeling& koppeling,
                         kzlClass_InterpretatieKoppeling* link, bool vanAchteren);
    void LegOpnieuw();
    void ControleerEngines();

    // References only: a Bouwer lives for the length of one call and must not outlive the record,
    // the link list or the settings it was given.
    kzlClass_LocatieRecord& m_Record;
    const kzlClass_DefinitieKoppelingLijst& m_Koppelingen;
    const kzlClass_DocIni& m_DocIni;
    kzlClass_Definities* m_pDefinities;
    // Taken once at construction; their order is the order in which Nieuw makes the columns and
    // GroeperingKlopt expects them.
    std::vector<kzlClass_Locatie*> m_Locaties;
    // Provisional width of a column until its component exists and can tell its own; Koppel then
    // exchanges the one for the other.
    std::int32_t m_W0 = 0;
    // The columns VoegKolommenToe made in this run, not owned. Those made by Nieuw are not entered
    // here.
    Kolommen m_Nieuw;
};

std::vector<kzlClass_InterpretatieKoppeling*>
kzlClass_LocatieRecord::Bouwer::getoondeLinks(const kzlClass_DefinitieKoppeling& koppeling) {
    std::vector<kzlClass_InterpretatieKoppeling*> links;
    if (koppeling.IsVerwijderd())
        return links;
    for (kzlClass_InterpretatieKoppeling* link : koppeling.GetInterpretatieKoppelingen())
        if (link->GetRorudoz())
            links.push_back(link);
    return links;
}

const kzlClass_DefinitieKoppeling*
kzlClass_LocatieRecord::Bouwer::koppelingVoor(const kzlClass_Datadefinitie* definitie) const {
    // The first link with this definition wins; null tells the caller that the profile's list has
    // none for it.
    for (const kzlClass_DefinitieKoppeling* koppeling : m_Koppelingen)
        if (koppeling->GetDataDefinitie() == definitie)
            return koppeling;
    return nullptr;
}

kzlClass_KolomWeergave*
kzlClass_LocatieRecord::Bouwer::MaakKolom(const kzlClass_InterpretatieKoppeling* link,
                                          const platform::Rect& rect) {
    const kzlClass_Datainterpretatie* interpretatie = link->GetDatainterpretatie();
    const std::string progId = interpretatie ? interpretatie->GetProgIdTekst() : std::string();
    const std::string naam = interpretatie ? interpretatie->GetComponentNaam() : std::string();
    auto kolom =
        std::make_unique<kzlClass_KolomWeergave>(rect, progId, m_Record.GetFrameworkServices());
    kolom->SetDetailModus(m_Record.m_DetailModus != 0);
    // The definitions may be absent; the document settings are applied either way, and after them.
    if (m_pDefinities)
        if (const auto* lijst = m_pDefinities->ZoekComponentParameterLijst(naam))
            kolom->SetInstellingen(*lijst);
    if (const auto* lijst = m_DocIni.ZoekComponentParameterLijst(naam))
        kolom->SetInstellingen(*lijst);
    // Given last, after both parameter lists, because the width belongs to this one link and not
    // to the component in general.
    kolom->SetInstellingen(breedteInstelling(link));
    // The record's list takes ownership; the pointer returned is only for use while the column
    // stays in that list.
    return m_Record.m_Kolommen.Add(std::move(kolom));
}

// A new column (with its rectangle) takes its place in the row; a joined one
// stays where it stands, as the re-laying places every column anyway.
void kzlClass_LocatieRecord::Bouwer::Koppel(kzlClass_RorudozEngine* engine,
                                            kzlClass_Locatie* locatie,
                                            kzlClass_KolomWeergave* kolom,
                                            const platform::Rect* rect) {
    kolom->SetDetailModus(m_Record.m_DetailModus != 0);
    if (rect) {
        // The rectangle was drawn up with the starting width, but the component decides its real
        // one. With a left of 0, a starting width of 100 and a component of 140, the column
        // becomes 0 to 140 and the record's right edge moves from 100 to 140.
        const std::int32_t w = componentBreedte(kolom);
        m_Record.m_BoundRect.right += w - m_W0;
        kolom->setBoundRect({rect->left, rect->top, rect->right - m_W0 + w, rect->bottom});
    }
    kolom->SetProfiel(m_Record.m_pProfiel);
    engine->SetLocatie(locatie);
    kolom->AddRorudozEngine(engine, true);
    kolom->AttachGlobalPatern(m_Record.m_pGlobalPattern);
    // Also done when the engine joins an existing column, which is thus handed the location of the
    // newest engine. GroeperingKlopt compares this location.
    kolom->SetLocatieRecord(locatie);
    // A joined column is in the object list already; only a new one still has to enter it.
    if (rect)
        m_Record.AddObject(kolom);
}

void kzlClass_LocatieRecord::Bouwer::Vergeet() {
    // VergeetKolommen empties both lists but leaves the engines with the record; DeleteColumns
    // then deletes the columns together with the engines they show.
    m_Record.DeleteColumns(m_Record.VergeetKolommen());
}

// Adds to whatever the record holds and clears nothing, which is why Bijwerken calls Vergeet
// first. Locations form the outer loop, then their column data, then the links, so new columns
// come out grouped by location as GroeperingKlopt wants them.
long kzlClass_LocatieRecord::Bouwer::Nieuw() {
    kzlClass_LocatieRecord& r = m_Record;
    r.BouwObjectnummer();
    Kolommen gemaakt;
    for (kzlClass_Locatie* locatie : m_Locaties) {
        for (kzlClass_KolomData* data : locatie->GetKolomDataLijst()) {
            // Column data whose definition has no link in the profile gets no column.
            const kzlClass_DefinitieKoppeling* koppeling = koppelingVoor(data->GetDataDefinitie());
            if (!koppeling)
                continue;
            for (kzlClass_InterpretatieKoppeling* link : getoondeLinks(*koppeling)) {
                auto engine = std::make_unique<kzlClass_RorudozEngine>();
                engine->SetKolomData(data);
                engine->SetInterpretatieKoppeling(link);
                // The new column starts where the present ones end: with a left of 50 and columns
                // of 100 and 140 wide, x is 290.
                std::int32_t x = r.m_BoundRect.left;
                for (const kzlClass_KolomWeergave* kolom : r.m_Kolommen)
                    x += componentBreedte(kolom);
                const platform::Rect rect{x, r.m_BoundRect.top, x + m_W0, r.m_BoundRect.bottom};
                r.m_BoundRect.right = std::max(r.m_BoundRect.right, x + m_W0);

                const std::int32_t sleutel = data->GetKolomType();
                // Joins only when a column with this key exists but none of them has this member
                // yet. Say there is one link and the key is 3: member 0 finds no column and makes
                // one, member 1 finds key 3 without itself and joins that column. A second link
                // for member 0 finds the member present and gets a column of its own.
                if (!r.HeeftKolom(sleutel, data->GetKolomNummer()) && r.HeeftKolom(sleutel, -1)) {
                    // Searched from the back, so the engine joins the column made last. Only
                    // columns of this run count, whereas HeeftKolom looks at all columns of the
                    // record.
                    const auto samen = std::find_if(gemaakt.rbegin(), gemaakt.rend(),
                                                    [sleutel](const kzlClass_KolomWeergave* k) {
                                                        return k->GetDataInterpretatie() == sleutel;
                                                    });
                    if (samen == gemaakt.rend()) {
                        ShowFrameworkMessage(m_Record.GetFrameworkServices(),
                                             multiKoppelingMislukt);
                        // The engine has not been handed to the record's list yet, so it is
                        // deleted here along with its pointer.
                        continue;
                    }
                    Koppel(m_Record.m_Engines.Add(std::move(engine)), locatie, *samen, nullptr);
                    continue;
                }
                const kzlClass_Datainterpretatie* interpretatie = link->GetDatainterpretatie();
                // Only a warning: the column is made all the same, with an empty component name if
                // there is no interpretation.
                if (!interpretatie || interpretatie->GetProgIdTekst().empty())
                    ShowFrameworkMessage(m_Record.GetFrameworkServices(), componentOntbreekt);
                kzlClass_KolomWeergave* kolom = MaakKolom(link, rect);
                gemaakt.push_back(kolom);
                Koppel(m_Record.m_Engines.Add(std::move(engine)), locatie, kolom, &rect);
            }
        }
    }
    r.BerekenBoundRect();
    // Building anew makes the record visible again, even if it was switched off before.
    r.m_bWeergeven = true;
    return r.m_BoundRect.right - r.m_BoundRect.left;
}

// The columns must stand grouped by location, in the order of the
// locations, each location with at least one column.
bool kzlClass_LocatieRecord::Bouwer::GroeperingKlopt() const {
    // Walks the columns with an index into the locations that may stay or go up by one, and only
    // after the current location has had a column. For locations A, B, C the row A A B C passes; A
    // C, B C and A B A fail.
    std::size_t huidige = 0;
    bool gevonden = false;
    for (const kzlClass_KolomWeergave* kolom : m_Record.m_Kolommen) {
        const kzlClass_Locatie* locatie = kolom->GetLocatieRecord();
        if (huidige < m_Locaties.size() && locatie == m_Locaties[huidige]) {
            gevonden = true;
        } else if (gevonden && huidige + 1 < m_Locaties.size() &&
                   locatie == m_Locaties[huidige + 1]) {
            ++huidige;
        } else {
            return false;
        }
    }
    // The last location must have been reached. A row without columns therefore passes with at
    // most one location; Bijwerken still rebuilds it, as Snoei then finds nothing to note.
    return huidige + 1 >= m_Locaties.size();
}

// Keeps what still fits: checks the grouping, prunes and notes what the columns show, adds what is
// missing, then lays out the row and checks shared columns. The order matters, because the notes
// decide what is added and the layout drops every column that no longer has a place.
long kzlClass_LocatieRecord::Bouwer::Bijwerken() {
    kzlClass_LocatieRecord& r = m_Record;
    // The run goes on after this rebuild, so Snoei reads the new columns and the steps below treat
    // them like any others.
    if (!GroeperingKlopt()) {
        Vergeet();
        Nieuw();
        r.m_bHerberekenen = true;
    }

    Notities notities = Snoei();

    // No engine shows a link that is still valid, so nothing is worth keeping. Nieuw handles all
    // links itself, hence no adding afterwards.
    if (notities.empty()) {
        Vergeet();
        Nieuw();
        r.m_bHerberekenen = true;
    } else {
        for (const kzlClass_DefinitieKoppeling* koppeling : m_Koppelingen) {
            const auto genoteerd = notities.find(koppeling->GetDataDefinitie());
            for (kzlClass_InterpretatieKoppeling* link : getoondeLinks(*koppeling)) {
                if (genoteerd == notities.end()) {
                    VoegKolommenToe(*koppeling, link, false);
                    continue;
                }
                // Each link crosses off one note; a link without a note is not shown yet and is
                // added. With notes {L1} and links L1, L2, the first is crossed off and only L2 is
                // added.
                auto& noten = genoteerd->second;
                const auto noot = std::find(noten.begin(), noten.end(), link);
                if (noot != noten.end())
                    noten.erase(noot);
                else
                    VoegKolommenToe(*koppeling, link, true);
            }
        }
    }

    // Only now do the added columns get their real place; VoegKolommenToe puts them all at the
    // record's left edge.
    LegOpnieuw();
    ControleerEngines();
    // The layout and the engine check may have deleted a column made earlier in this run, so each
    // is looked up in the record's list before it is touched.
    for (kzlClass_KolomWeergave* kolom : m_Nieuw)
        if (bevat(r.m_Kolommen.GetElements(), kolom))
            kolom->SetStatus(0);
    r.BerekenBoundRect();
    r.SetDetailModus(r.m_DetailModus);
    return r.m_BoundRect.right - r.m_BoundRect.left;
}

bool kzlClass_LocatieRecord::Bouwer::VerwijderEngine(kzlClass_KolomWeergave* kolom,
                                                     kzlClass_RorudozEngine* engine) {
    // The column only shows the engine and the record's list owns it, so the column has to let go
    // before the engine is released and deleted.
    kolom->RemoveRorudozEngine(engine);
    m_Record.m_Engines.Release(engine);
    if (kolom->GetAantalRorudozEngines() != 0)
        return false;
    // Out of the object list before it is deleted, or that list would keep a pointer to a column
    // that is gone.
    m_Record.RemoveObject(kolom);
    m_Record.DeleteColumn(m_Record.m_Kolommen.Release(kolom));
    return true;
}

Notities kzlClass_LocatieRecord::Bouwer::Snoei() {
    Notities notities;
    // A copy, as VerwijderEngine can take columns out of the record's own list during the loop;
    // the engines below are copied for the same reason.
    const Kolommen kolommen = m_Record.m_Kolommen.GetElements();
    for (kzlClass_KolomWeergave* kolom : kolommen) {
        const std::vector<kzlClass_RorudozEngine*> engines =
            kolom->GetRorudozEngines().GetElements();
        for (kzlClass_RorudozEngine* engine : engines) {
            // An engine with a legend of its own, or without column data, is neither noted nor
            // removed here.
            if (engine->GetRorudoz() || !engine->GetKolomData())
                continue;
            const kzlClass_DefinitieKoppeling* koppeling = koppelingVoor(definitieVan(engine));
            if (!koppeling)
                continue;
            if (koppeling->IsVerwijderd()) {
                // True means the column went with its last engine, so it must not be used any
                // more.
                if (VerwijderEngine(kolom, engine))
                    break;
                continue;
            }
            const kzlClass_InterpretatieKoppeling* link = engine->GetInterpretatieKoppeling();
            const auto& links = koppeling->GetInterpretatieKoppelingen();
            // An engine whose link has left the definition link gets no note. If it is its
            // column's first engine, LegOpnieuw finds no place for that column and drops it.
            if (!link || std::find(links.begin(), links.end(), link) == links.end())
                continue;
            // One note per engine, so a link shown by three engines is noted three times.
            notities[koppeling->GetDataDefinitie()].push_back(link);
        }
    }
    return notities;
}

void kzlClass_LocatieRecord::Bouwer::VoegKolommenToe(const kzlClass_DefinitieKoppeling& koppeling,
                                                     kzlClass_InterpretatieKoppeling* link,
                                                     bool vanAchteren) {
    // Goes through every column data of this definition at all locations and gives each an engine
    // for the link, in an existing column where one fits and otherwise in a new one.
    kzlClass_LocatieRecord& r = m_Record;
    for (kzlClass_Locatie* locatie : m_Locaties) {
        for (kzlClass_KolomData* data : locatie->GetKolomDataLijst()) {
            if (data->GetDataDefinitie() != koppeling.GetDataDefinitie())
                continue;
            auto engine = std::make_unique<kzlClass_RorudozEngine>();
            engine->SetKolomData(data);
            engine->SetInterpretatieKoppeling(link);
            const std::int32_t sleutel = data->GetKolomType();
            const auto past = [sleutel](kzlClass_KolomWeergave* k) {
                return k->GetDataInterpretatie() == sleutel && k->IsGeldig();
            };
            // Fetched again for each column data, so a column made in an earlier round can be
            // joined in a later one.
            const Kolommen& kolommen = r.m_Kolommen.GetElements();
            kzlClass_KolomWeergave* samen = nullptr;
            // Both directions look for a valid column with the same key: from the back the last
            // one is taken, from the front the first.
            if (vanAchteren) {
                const auto gevonden = std::find_if(kolommen.rbegin(), kolommen.rend(), past);
                samen = gevonden == kolommen.rend() ? nullptr : *gevonden;
            } else {
                const auto gevonden = std::find_if(kolommen.begin(), kolommen.end(), past);
                samen = gevonden == kolommen.end() ? nullptr : *gevonden;
            }
            if (samen) {
                Koppel(m_Record.m_Engines.Add(std::move(engine)), locatie, samen, nullptr);
                continue;
            }
            // The left edge is only provisional, as LegOpnieuw gives the column its x.
            const platform::Rect rect{r.m_BoundRect.left, r.m_BoundRect.top,
                                      r.m_BoundRect.left + m_W0, r.m_BoundRect.bottom};
            r.m_BoundRect.right = std::max(r.m_BoundRect.right, r.m_BoundRect.left + m_W0);
            kzlClass_KolomWeergave* kolom = MaakKolom(link, rect);
            m_Nieuw.push_back(kolom);
            Koppel(m_Record.m_Engines.Add(std::move(engine)), locatie, kolom, &rect);
        }
    }
}

// Every column gets its final place: definition links in list order, within
// one the column data in order of first appearance, within one column data
// the interpretation links in link order. A column not placed leaves the record.
void kzlClass_LocatieRecord::Bouwer::LegOpnieuw() {
    kzlClass_LocatieRecord& r = m_Record;
    platform::Rect& bound = r.m_BoundRect;
    // The width is built up again from nothing; the bottom is not reset and can only move down in
    // this method.
    bound.right = bound.left;
    Kolommen geplaatst;
    std::vector<const kzlClass_KolomData*> gehad;
    std::int32_t x = bound.left;
    const Kolommen kolommen = r.m_Kolommen.GetElements();
    for (const kzlClass_DefinitieKoppeling* koppeling : m_Koppelingen) {
        // Each round takes the first column data in the present row that has not had its turn,
        // places its columns and looks again, until this definition has none left.
        for (;;) {
            const kzlClass_KolomData* data = nullptr;
            for (const kzlClass_KolomWeergave* kolom : kolommen) {
                const kzlClass_RorudozEngine* eerste = eersteEngine(kolom);
                if (eerste && eerste->GetKolomData() &&
                    definitieVan(eerste) == koppeling->GetDataDefinitie() &&
                    std::find(gehad.begin(), gehad.end(), eerste->GetKolomData()) == gehad.end()) {
                    data = eerste->GetKolomData();
                    break;
                }
            }
            if (!data)
                break;
            gehad.push_back(data);
            for (const kzlClass_InterpretatieKoppeling* link :
                 koppeling->GetInterpretatieKoppelingen()) {
                // Takes one column per link, the first not yet placed. A second column with the
                // same data and link finds no turn, since its data is already in gehad, and so
                // drops out, unless the link itself is listed twice.
                const auto kolom = std::find_if(
                    kolommen.begin(), kolommen.end(), [&](const kzlClass_KolomWeergave* k) {
                        const kzlClass_RorudozEngine* eerste = eersteEngine(k);
                        return eerste && eerste->GetKolomData() == data &&
                               eerste->GetInterpretatieKoppeling() == link && !bevat(geplaatst, k);
                    });
                if (kolom == kolommen.end())
                    continue;
                (*kolom)->SetInstellingen(breedteInstelling(link));
                // Read after the link's width has been set, so that it includes that width.
                const platform::Rect eigen = componentRect(*kolom);
                const std::int32_t cw = eigen.right - eigen.left;
                // Negative for a normal column, as y grows upwards: a component from 0 down to
                // -700 gives -700, and with a record top of 100 the column ends at -600. The
                // minimum below thus picks the deepest column.
                const std::int32_t ch = eigen.bottom - eigen.top;
                (*kolom)->setBoundRect({x, bound.top, x + cw, bound.top + ch});
                bound.right = std::max(bound.right, x + cw);
                bound.bottom = std::min(bound.bottom, bound.top + ch);
                x += cw;
                geplaatst.push_back(*kolom);
            }
        }
    }
    // Emptying both lists and adding the placed columns back makes the list order equal to the
    // order from left to right.
    std::vector<std::unique_ptr<kzlClass_KolomWeergave>> vergeten = r.VergeetKolommen();
    for (kzlClass_KolomWeergave* kolom : geplaatst) {
        // Always found: the placed columns were picked from the list that has just been emptied.
        const auto eigen = std::find_if(vergeten.begin(), vergeten.end(),
                                        [kolom](const auto& k) { return k.get() == kolom; });
        r.m_Kolommen.Add(std::move(*eigen));
        r.AddObject(kolom);
    }
    // What was moved out above has left null pointers, which DeleteColumn ignores; the rest are
    // the columns without a place.
    r.DeleteColumns(std::move(vergeten));
}

// A column that shows several engines keeps only those whose link its
// definition link still has, by interpretation and legend.
void kzlClass_LocatieRecord::Bouwer::ControleerEngines() {
    const Kolommen kolommen = m_Record.m_Kolommen.GetElements();
    for (kzlClass_KolomWeergave* kolom : kolommen) {
        // A column with one engine needs no check, because LegOpnieuw has already matched that
        // engine's link.
        if (kolom->GetAantalRorudozEngines() <= 1)
            continue;
        const std::vector<kzlClass_RorudozEngine*> engines =
            kolom->GetRorudozEngines().GetElements();
        for (kzlClass_RorudozEngine* engine : engines) {
            const kzlClass_DefinitieKoppeling* koppeling = koppelingVoor(definitieVan(engine));
            if (!koppeling)
                continue;
            const kzlClass_InterpretatieKoppeling* link = engine->GetInterpretatieKoppeling();
            const auto& links = koppeling->GetInterpretatieKoppelingen();
            // Compared by content and not by address, so an engine stays when another link in the
            // list has the same interpretation and legend.
            const bool blijft =
                link && std::any_of(links.begin(), links.end(), [link](const auto* ander) {
                    return ander->GetDatainterpretatie() == link->GetDatainterpretatie() &&
                           ander->GetRorudoz() == link->GetRorudoz();
                });
            if (!blijft && VerwijderEngine(kolom, engine))
                break;
        }
    }
}

// For a record without columns: any still present would stay, with the new ones to their right.
// The definitions may be null.
long kzlClass_LocatieRecord::BouwKolommenNieuw(const kzlClass_DefinitieKoppelingLijst& koppelingen,
                                               const kzlClass_DocIni& docIni,
                                               kzlClass_Definities* definities) {
    return Bouwer(*this, koppelingen, docIni, definities).Nieuw();
}

long kzlClass_LocatieRecord::BouwKolommen(const kzlClass_DefinitieKoppelingLijst& koppelingen,
                                          const kzlClass_DocIni& docIni,
                                          kzlClass_Definities* definities) {
    return Bouwer(*this, koppelingen, docIni, definities).Bijwerken();
}

bool kzlClass_LocatieRecord::HeeftKolom(std::int32_t kolomType, std::int32_t kolomNummer) const {
    // With one column of key 3 that has member 1, (3, 1) and (3, -1) are true and (3, 2) is false.
    // A record without columns always gives false.
    return std::any_of(m_Kolommen.begin(), m_Kolommen.end(),
                       [=](const kzlClass_KolomWeergave* kolom) {
                           return kolom->GetDataInterpretatie() == kolomType &&
                                  (kolomNummer == -1 || kolom->HeeftInterpretatie(kolomNummer));
                       });
}
