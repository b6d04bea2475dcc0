#include "delvo3/model/data_file.h"

#include "delvo3/model/program_title.h"

#include "platform/atomic_file.h"
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace delvo3 {

namespace {

std::string werk(const std::string& naam) {
    return naam + std::string(kWerkExtensie);
}

std::string reserve(const std::string& naam) {
    return naam + std::string(kReserveExtensie);
}

} // namespace

void VerwijderAchtergelatenBestanden(const std::string& naam) {
    for (const std::string& pad : {naam, reserve(naam), werk(naam), reserve(werk(naam))}) {
        platform::removeStaleTemporaryFiles(platform::toNativePath(pad));
    }
}

void VerwijderBestand(const std::string& pad) {
    std::error_code fout;
    std::filesystem::remove(platform::toNativePath(pad), fout);
}

void VerwijderWerkbestanden(const std::string& naam) {
    VerwijderBestand(werk(naam));
    VerwijderBestand(reserve(werk(naam)));
    platform::removeStaleTemporaryFiles(platform::toNativePath(werk(naam)));
    platform::removeStaleTemporaryFiles(platform::toNativePath(reserve(werk(naam))));
}

cBestand::cBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode)
    : m_sBestandsNaam(std::move(bestandsNaam)), m_pBeschrijvingsMethode(methode) {}

cBestand::~cBestand() {
    // The format can no longer write here; a save still waiting must not run on a dead file.
    if (m_uitgesteld) {
        m_pPlanner->cancel(*m_uitgesteld);
    }
    if (!m_bWerkbestandenOpruimen) {
        return;
    }
    VerwijderBestand(werk(m_sBestandsNaam));
    VerwijderBestand(reserve(m_sBestandsNaam));
    VerwijderAchtergelatenBestanden(m_sBestandsNaam);
}

void cBestand::SetUitstel(DeferredSaveScheduler* planner, platform::MessageSink* meldingen) {
    FinishDeferredSave();
    m_pPlanner = planner;
    m_pMeldingen = meldingen;
}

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

int cBestand::StartDeferredSave() {
    FinishDeferredSave();
    if (m_pPlanner == nullptr) {
        SchrijfWerkbestand();
        return 1;
    }
    m_uitgesteld = m_pPlanner->schedule(kUitstelWerkbestand, [this] {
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
    VerwijderWerkbestanden(m_sBestandsNaam);
}

void cBestand::FinishDeferredSave() {
    if (!m_uitgesteld) {
        return;
    }
    m_pPlanner->cancel(*m_uitgesteld);
    m_uitgesteld.reset();
    SchrijfWerkbestand();
}

void cBestand::SchrijfWerkbestand() {
    const bool gelukt = SaveWorkFile();
    // One box per run of failures: the autosave asks again every few minutes.
    if (!gelukt && !m_bWerkbestandMislukt && m_pMeldingen != nullptr) {
        m_pMeldingen->show("Het werkbestand '" + m_sBestandsNaam + std::string(kWerkExtensie) +
                               "' kon niet worden geschreven. Het vorige werkbestand is bewaard.",
                           std::string(ProgramTitle), platform::Buttons::Ok,
                           platform::Icon::Warning);
    }
    m_bWerkbestandMislukt = !gelukt;
}

} // namespace delvo3
