#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/component_loader.h"
#include "platform/message_sink.h"
#include "platform/recording_progress.h"
#include "platform/ui/testing/modal_script.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

// Every box answered OK, its text kept.
class MeldingenLog : public platform::MessageSink {
public:
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        teksten.push_back(text);
        return platform::AnswerOk;
    }
    std::vector<std::string> teksten;
};

// The shell as the document sees it: the loaded registry; boxes are kept.
class WereldHost : public TalvenorDocHost {
public:
    explicit WereldHost(kzlClass_Definities& definities) : m_Definities(definities) {}
    kzlClass_Definities* GetDefinities() override { return &m_Definities; }
    int ToonMelding(const std::string& text, const std::string&, platform::Icon) override {
        meldingen.push_back(text);
        return platform::AnswerOk;
    }
    std::vector<std::string> meldingen;

private:
    kzlClass_Definities& m_Definities;
};

// A program database with the shipped definitions, loaded with the suite's
// own plug-ins, and a document whose profile an import template built with
// the profile template "standaard": by default the GEF template from the
// sample. The template's reading window closes itself; a report of the
// sample's warnings is answered when the template gives one.
class ProfielWereld {
public:
    static std::string GefStartTekst() {
        return "standaard,Sondix.TalvenorTemplate.1," + std::string(SUITE_TEST_DATA_DIR) +
               "/cpt2.gef,x";
    }

    explicit ProfielWereld(const std::string& startTekst = GefStartTekst(),
                           bool metWaarschuwingen = true) {
        services.framework.messages = &boxes;
        definities.SetFrameworkServices(&services.framework);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        if (testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, odbc.folder().string()}) != 0)
            return;
        database = std::make_unique<kzlClass_ProgrammaDatabase>(
            "talvenor_main", (odbc.folder() / "talvenor_user.db").string(), nullptr, 0, 15, 0, "",
            0);
        platform::RecordingProgress progress;
        laadFouten = DefinitiesLader(definities, *database).LaadAlles(progress);
        services.host = &host;
        document = std::make_unique<CTalvenorDoc>(services);
        platform::ui::testing::ModalScript script;
        script.act([](QWidget*) {});
        if (metWaarschuwingen)
            script.answer(platform::AnswerOk);
        gemaakt = document->NieuwProfielMetStarttekst(startTekst);
        if (gemaakt)
            ZetOpProfiellijn();
    }
    ~ProfielWereld() { document.reset(); }

    // The template reads locations into the map; the profile line takes the
    // first, as the profile-line dialog does, and the profile is rebuilt.
    void ZetOpProfiellijn() {
        kzlClass_Profiel& profiel = *document->GetProfielRoot()->GetProfiel();
        const auto locaties = document->GetLocatieKaart()->GetLocaties().GetElements();
        if (locaties.empty() || !profiel.GetProfiellijn())
            return;
        kzlClass_Locatie& locatie = *locaties.front();
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        punt->SetPositie(locatie.GetX(), locatie.GetY(), locatie.GetMaaiveld());
        punt->SetVolgnummer(1);
        punt->SetOnderdiepte(locatie.GetAbsoluteOnderdiepte());
        punt->AddLocatie(&locatie);
        profiel.GetProfiellijn()->AddProfielLocatie(std::move(punt));
        profiel.Herbereken();
    }

    testsupport::OdbcEnvironment odbc;
    MeldingenLog boxes;
    TalvenorServices services;
    std::unique_ptr<kzlClass_ProgrammaDatabase> database;
    kzlClass_Definities definities;
    std::string laadFouten;
    WereldHost host{definities};
    std::unique_ptr<CTalvenorDoc> document;
    bool gemaakt = false;
};

// The child frame as the view sees it: the panes' texts, the hints it
// passed on and the silent exports reported.
class TestFrame : public TalvenorViewFrame {
public:
    void SetStatusTekst(int pane, const std::string& tekst) override { panes[pane] = tekst; }
    bool IsStil() const override { return stil; }
    std::string GetStilleUitvoer() const override { return uitvoer; }
    const platform::SettingsStore* GetInstellingen() const override { return instellingen; }
    void ZetActiefDocument(CTalvenorDoc& document) override { actief = &document; }
    void UpdateAllViews(std::intptr_t hint, kzlClass_Object* object) override {
        hints.push_back(hint);
        if (view)
            view->OnUpdate(hint, object);
    }
    void StilleExportKlaar(const std::string& bestand, bool gelukt,
                           const std::string& /*reden*/) override {
        exports.emplace_back(bestand, gelukt);
    }

    std::map<int, std::string> panes;
    bool stil = false;
    std::string uitvoer;
    const platform::SettingsStore* instellingen = nullptr;
    CTalvenorDoc* actief = nullptr;
    std::vector<std::intptr_t> hints;
    std::vector<std::pair<std::string, bool>> exports;
    CTalvenorView* view = nullptr;
};
