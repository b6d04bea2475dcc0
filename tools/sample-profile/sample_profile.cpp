/*
 * Builds profile documents without windows. A Host fills its program definitions once, in its
 * constructor, and puts itself into its services as the host that answers questions. makeProfile
 * starts a document on those services, fills its map with generated locations and then gives it a
 * profile point for each of them. It finds the data definitions by the names and the version that
 * the constructor registered, so the two must change together.
 */
#include "tools/sample-profile/sample_profile.h"

#include <vector>

#include "platform/components/component_loader.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/template.h"
#include "talvenor/document/tests/stubs/stub_names.h"

namespace sample_profile {

namespace {

constexpr const char* databaseVersion = "1.00";

} // namespace

std::string templateProgId() {
    return stubTemplateProgId;
}

std::string stubRegistry() {
    return SAMPLE_PROFILE_STUB_REGISTRY;
}

Host::Host() {
    definities_.SetDatabaseVersie(databaseVersion);
    definities_.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
    definities_.SetStandaardTemplate("Standaard");
    auto standaard = std::make_unique<kzlClass_DocIni>("Standaard");
    standaard->SetStandaardWaarden();
    // Set after the standard values, so that they cannot replace this 0.
    standaard->SetParameter(INI_PV_START_WIZARD, 0);
    definities_.GetDocInis().push_back(std::move(standaard));
    definities_.GetTemplates().Add(std::make_unique<kzlClass_Template>(templateProgId()));
    for (const char* naam : {"BORING", "SONDERING"}) {
        auto definitie = std::make_unique<kzlClass_Datadefinitie>();
        definitie->SetNaam(naam);
        definities_.GetDatadefinities().Add(std::move(definitie));
    }
    services_.host = this;
}

Host::~Host() {
    // Taken back before the members are destroyed, so the services do not name a host that is
    // going away.
    services_.host = nullptr;
}

kzlClass_Template* Host::KiesDatabron(int) {
    return definities_.ZoekTemplate(templateProgId());
}

const kzlClass_DocIni* Host::KiesProfielTemplate(kzlClass_Definities& definities) {
    // front() needs a filled list; the constructor puts "Standaard" into the host's own
    // definitions.
    return definities.GetDocInis().front().get();
}

int Host::ToonMelding(const std::string&, const std::string&, platform::Icon) {
    return platform::AnswerOk;
}

std::unique_ptr<CTalvenorDoc> makeProfile(Host& host, int locations) {
    auto document = std::make_unique<CTalvenorDoc>(host.services());
    if (!document->OnNewDocument())
        return nullptr;
    document->SetTitle("Raai " + std::to_string(locations));
    kzlClass_LocatieKaart& map = *document->GetLocatieKaart();
    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> points;
    for (int i = 0; i < locations; ++i) {
        auto location = std::make_unique<kzlClass_Locatie>();
        // Even indexes are boreholes, and one count runs through both kinds: B1, S2, B3.
        const bool borehole = i % 2 == 0;
        location->SetId((borehole ? "B" : "S") + std::to_string(i + 1));
        // The remainders keep the values within fixed ranges however many locations are asked for,
        // while X goes on growing. For i = 8: X 120000, Y 450700, Maaiveld -70 and Onderdiepte
        // -2200.
        location->SetX(100000 + 2500 * i);
        location->SetY(450000 + 700 * (i % 7));
        location->SetMaaiveld(-150 + 10 * (i % 30), false);
        location->SetOnderdiepte(-2000 - 25 * (i % 40));
        location->SetDataDefinitie(host.GetDefinities()->ZoekDatadefinitie(
            borehole ? "BORING" : "SONDERING", databaseVersion));
        // The map takes the location over; the returned pointer serves to fill the point from it.
        kzlClass_Locatie* added = map.AddLocatie(std::move(location));

        auto point = std::make_unique<kzlClass_ProfielLocatie>();
        point->SetPositie(added->GetX(), added->GetY(), added->GetMaaiveld());
        point->SetOnderdiepte(added->GetAbsoluteOnderdiepte());
        point->SetVolgnummer(i + 1);
        point->AddLocatie(added);
        points.push_back(std::move(point));
    }
    document->VervangProfielLocaties(std::move(points));
    return document;
}

} // namespace sample_profile
