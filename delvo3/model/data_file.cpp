/*
 * Keeps an open data file's boreholes together with the work copy that guards unsaved changes. A
 * request for a work copy goes to the scheduler, or is carried out at once without one; either way
 * SchrijfWerkbestand picks the path, stores the version of the file that was read and lets the
 * format write. Ownership flags decide what closing or saving may delete. The remembered version
 * counts only for the name it was taken under. Separate helpers walk the keys at each level to
 * report repeated keys and keys with a separator.
 */
#include "delvo3/model/data_file.h"

#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/save_failure.h"

#include "platform/atomic_file.h"
#include "platform/paths.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace delvo3 {

namespace {

std::string werk(const std::string& naam) {
    return naam + std::string(kWerkExtensie);
}

std::string reserve(const std::string& naam) {
    return naam + std::string(kReserveExtensie);
}

// Adds each key the records give more than once, once, in the records' order.
template <class Lijst, class Sleutel>
void herhaald(const Lijst& lijst, const Sleutel& sleutelVan, const std::string& voor,
              std::vector<std::string>& herhaalde) {
    // Two sets keep the report short: for B1, B1, B1 the first enters gezien, the second enters
    // gemeld and is reported, and the third is refused by both.
    std::set<std::string> gezien;
    std::set<std::string> gemeld;
    for (int k = 1; k <= lijst.GetCount(); ++k) {
        const std::string sleutel = sleutelVan(*lijst.GetAt(k));
        if (!gezien.insert(sleutel).second && gemeld.insert(sleutel).second) {
            herhaalde.push_back(voor + sleutel);
        }
    }
}

// Runs over every record of the file with its key and where it stands, named
// for the user ("boring 'B1', kolom Lithologie VELD, laag 1.5"). The layers'
// keys come with the blanks in front left out, as the list shows them.
template <class Bij> void VoorElkeSleutel(const cBestand& bestand, const Bij& bij) {
    // At each level bij receives the list, a function that gives a record's key, and the text to
    // put in front of that key.
    const auto eigen = [](const auto& record) { return record.GetSleutel(); };
    bij(bestand.m_Kinderen, eigen, std::string("boring "));
    for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
        const cBoring& boring = *bestand.m_Kinderen.GetAt(b);
        const std::string inBoring = "boring " + boring.GetSleutel() + ", ";
        bij(boring.m_Kinderen, eigen, inBoring + "kolomgroep ");
        for (int g = 1; g <= boring.m_Kinderen.GetCount(); ++g) {
            const cKolomGroep& groep = *boring.m_Kinderen.GetAt(g);
            const std::string inGroep = inBoring + "kolom " + groep.GetSleutel();
            bij(groep.m_Kinderen, eigen, inGroep + " ");
            for (int k = 1; k <= groep.m_Kinderen.GetCount(); ++k) {
                const cKolom& kolom = *groep.m_Kinderen.GetAt(k);
                const auto diepte = [](const cLaag& laag) {
                    const std::string& sleutel = laag.GetSleutel();
                    // A key of blanks only makes find_first_not_of return npos, which substr would
                    // throw on; the minimum turns it into an empty key. "  1.5" becomes "1.5", so
                    // the two count as the same layer.
                    return sleutel.substr(std::min(sleutel.find_first_not_of(' '), sleutel.size()));
                };
                bij(kolom.m_Kinderen, diepte,
                    inGroep + (kolom.GetSleutel().empty() ? "" : " " + kolom.GetSleutel()) +
                        ", laag ");
            }
        }
    }
}

} // namespace

std::vector<std::string> HerhaaldeSleutels(const cBestand& bestand) {
    std::vector<std::string> herhaalde;
    VoorElkeSleutel(
        bestand, [&herhaalde](const auto& lijst, const auto& sleutelVan, const std::string& voor) {
            herhaald(lijst, sleutelVan, voor, herhaalde);
        });
    return herhaalde;
}

std::vector<std::string> SleutelsMetScheiding(const cBestand& bestand) {
    // Keys cut while reading no longer contain the separator, so the search below cannot find
    // them; they are taken from the list made then.
    std::vector<std::string> regels = bestand.m_GekorteSleutels;
    VoorElkeSleutel(bestand,
                    [&regels](const auto& lijst, const auto& sleutelVan, const std::string& voor) {
                        for (int k = 1; k <= lijst.GetCount(); ++k) {
                            const std::string sleutel = sleutelVan(*lijst.GetAt(k));
                            if (sleutel.find(kSleutelScheiding) != std::string::npos) {
                                regels.push_back(voor + sleutel);
                            }
                        }
                    });
    return regels;
}

void VerwijderAchtergelatenBestanden(const std::string& naam) {
    // For "put.dat" these are put.dat, put.dat.BAK, put.dat.WERK and put.dat.WERK.BAK.
    for (const std::string& pad : {naam, reserve(naam), werk(naam), reserve(werk(naam))}) {
        platform::removeStaleTemporaryFiles(platform::toNativePath(pad));
    }
}

void VerwijderBestand(const std::string& pad) {
    // With an error_code, remove reports a failure there instead of throwing, which matters
    // because the destructor comes through here.
    std::error_code fout;
    std::filesystem::remove(platform::toNativePath(pad), fout);
}

void VerwijderWerkbestand(const std::string& werk) {
    for (const std::string& pad : {werk, reserve(werk), WerkVersiePad(werk)}) {
        VerwijderBestand(pad);
        platform::removeStaleTemporaryFiles(platform::toNativePath(pad));
    }
}

cBestand::cBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode)
    : m_sBestandsNaam(std::move(bestandsNaam)), m_pBeschrijvingsMethode(methode) {}

cBestand::~cBestand() {
    // The format can no longer write here; a save still waiting must not run on a dead file.
    if (m_uitgesteld) {
        // A waiting handle implies a planner: StartDeferredSave sets it only with one, and
        // SetUitstel finishes it before changing planners. That is why the pointer is not tested.
        m_pPlanner->cancel(*m_uitgesteld);
    }
    if (!m_bWerkbestandenOpruimen) {
        return;
    }
    // A work copy or backup another run left (the only copy of its unsaved
    // work, maybe) is not this one's to remove.
    if (m_bEigenWerkbestand && m_pWerkPlek != nullptr) {
        VerwijderWerkbestand(m_pWerkPlek->GetPad());
    }
    if (m_bEigenReserve) {
        VerwijderBestand(reserve(m_sBestandsNaam));
    }
    VerwijderAchtergelatenBestanden(m_sBestandsNaam);
}

void cBestand::SetUitstel(DeferredSaveScheduler* planner, platform::MessageSink* meldingen) {
    // The waiting handle belongs to the old planner, so it must be dealt with before that pointer
    // is replaced.
    FinishDeferredSave();
    m_pPlanner = planner;
    m_pMeldingen = meldingen;
}

// Only the name changes here. The version read stays tied to the old name, and the old work copy
// is dropped at the next call of WerkPad.
int cBestand::SetBestandsNaam(std::string naam) {
    m_sBestandsNaam = std::move(naam);
    m_bGewijzigd = true;
    return 1;
}

cBoring* cBestand::FindBoring(const std::string& sleutel) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cBoring* boring = m_Kinderen.GetAt(k);
        if (boring->GetSleutel() == sleutel) {
            return boring;
        }
    }
    return nullptr;
}

int cBestand::IsUniekeBoringSleutel(const std::string& sleutel) const {
    return FindBoring(sleutel) == nullptr ? 1 : 0;
}

void cBestand::OnthoudVersie() {
    m_GelezenVersie = platform::fileVersion(platform::toNativePath(m_sBestandsNaam));
    m_sVersieVan = m_sBestandsNaam;
}

std::optional<platform::FileVersion> cBestand::GetGelezenVersie() const {
    // The empty test is needed because a file without a name would otherwise match a version that
    // was never remembered.
    if (m_sVersieVan != m_sBestandsNaam || m_sVersieVan.empty()) {
        return std::nullopt;
    }
    return m_GelezenVersie;
}

int cBestand::StartDeferredSave() {
    // With requests at 0 and 500 ms, the first is written at 500 and the second at 2500.
    FinishDeferredSave();
    if (m_pPlanner == nullptr) {
        SchrijfWerkbestand();
        return 1;
    }
    m_uitgesteld = m_pPlanner->schedule(kUitstelWerkbestand, [this] {
        // The handle is dropped before writing, because this task has already started; a handle
        // left behind would look like a save still to come.
        m_uitgesteld.reset();
        SchrijfWerkbestand();
    });
    return 1;
}

void cBestand::VergeetWerkbestand() {
    if (m_uitgesteld) {
        m_pPlanner->cancel(*m_uitgesteld);
        m_uitgesteld.reset();
    }
    if (m_bEigenWerkbestand && m_pWerkPlek != nullptr) {
        VerwijderWerkbestand(m_pWerkPlek->GetPad());
    }
    m_bEigenWerkbestand = false;
    // The version file went with the work copy, so the text is cleared to have it written again
    // with the next one. The work place itself is kept for reuse.
    m_sWerkVersie.clear();
}

void cBestand::NeemWerkbestandOver(const std::string& kopie) {
    auto plek = cWerkPlek::NeemOver(kopie);
    // Without a place nothing changes: the copy stays on disk and does not become this object's.
    if (plek == nullptr) {
        return;
    }
    m_pWerkPlek = std::move(plek);
    m_bEigenWerkbestand = true;
    // The work holds the file as its run read it: what others saved since
    // is not overwritten unasked.
    if (const auto versie = WerkVersie(kopie)) {
        m_GelezenVersie = *versie;
        m_sVersieVan = m_sBestandsNaam;
        // Recorded as already stored, so the next save does not write the same version again.
        m_sWerkVersie =
            WerkVersiePad(m_pWerkPlek->GetPad()) + "\n" + platform::fileVersionText(*versie);
    }
}

std::string cBestand::WerkPad() {
    if (m_pWerkPlek != nullptr && m_pWerkPlek->GetBestand() != m_sBestandsNaam) {
        // Saved under another name: the old name's work copy is of no use.
        if (m_bEigenWerkbestand) {
            // The old copy must go before the place is reset, since the place is what knows its
            // path.
            VerwijderWerkbestand(m_pWerkPlek->GetPad());
        }
        m_bEigenWerkbestand = false;
        m_pWerkPlek.reset();
    }
    if (m_pWerkPlek == nullptr) {
        m_pWerkPlek = cWerkPlek::Neem(m_sBestandsNaam);
    }
    return m_pWerkPlek != nullptr ? m_pWerkPlek->GetPad() : std::string();
}

void cBestand::FinishDeferredSave() {
    if (!m_uitgesteld) {
        return;
    }
    m_pPlanner->cancel(*m_uitgesteld);
    m_uitgesteld.reset();
    SchrijfWerkbestand();
}

void cBestand::BewaarVersieBijWerkbestand(const std::string& werk) {
    const auto versie = GetGelezenVersie();
    if (werk.empty() || !versie) {
        return;
    }
    const std::string tekst = WerkVersiePad(werk) + "\n" + platform::fileVersionText(*versie);
    // The text joins path and version, so a change of either causes a new write. It is remembered
    // only after success, so a failed write is tried again at the next save.
    if (tekst != m_sWerkVersie && BewaarWerkVersie(werk, *versie)) {
        m_sWerkVersie = tekst;
    }
}

void cBestand::SchrijfWerkbestand() {
    const std::string pad = WerkPad();
    BewaarVersieBijWerkbestand(pad);
    std::error_code geen;
    // Looked up before saving, because the failure message must tell whether an earlier copy was
    // there.
    const bool vorige =
        !pad.empty() && std::filesystem::is_regular_file(platform::toNativePath(pad), geen);
    const bool gelukt = SaveWorkFile();
    if (!gelukt && !m_bEigenWerkbestand && !pad.empty()) {
        // No work copy of this run there for the version to go with.
        VerwijderBestand(WerkVersiePad(pad));
        m_sWerkVersie.clear();
    }
    // One box per run of failures: the autosave asks again every few minutes.
    if (!gelukt && !m_bWerkbestandMislukt && m_pMeldingen != nullptr) {
        const std::string reden = m_nSchrijfFout != 0
                                      ? SchrijfReden(m_nSchrijfFout)
                                      : "de schijf is vol of u mag in die map niet schrijven";
        m_pMeldingen->show("Het werkbestand '" + (pad.empty() ? werk(m_sBestandsNaam) : pad) +
                               "' kon niet worden geschreven: " + reden + "." +
                               (vorige ? " Het vorige werkbestand is bewaard." : ""),
                           std::string(ProgramTitle), platform::Buttons::Ok,
                           platform::Icon::Warning);
    }
    // A success clears the flag, so failure, failure, success, failure shows two boxes.
    m_bWerkbestandMislukt = !gelukt;
}

} // namespace delvo3
