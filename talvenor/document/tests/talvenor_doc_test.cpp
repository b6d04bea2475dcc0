/*
 * Drives CTalvenorDoc through its life: new profile, adding locations, saving, opening, settings,
 * links and the one-location view. TestHost plays the shell and gives scripted answers, while the
 * import template is a stub plug-in whose calls are logged, so a test checks both the resulting
 * document and the order of calls. The file tests save a real profile first, then alter its bytes
 * and open the result. The stub script and its log are process-wide, which is why the fixture
 * resets them before a test and loops clear them between cases.
 */
#include "talvenor/document/talvenor_doc.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <sys/stat.h>

#include "talvenor/document/criterium.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/document/template.h"
#include "talvenor/document/tests/stub_plugin_test.h"
#include "tools/testsupport/archive_bytes.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using Calls = std::vector<std::string>;
using namespace archive_bytes;

// Registered as the version of the program database, used to look definitions up, and expected in
// the saved bytes after a definition's name. These uses must agree, so they share this constant.
constexpr const char* databaseVersie = "9.99";

// What the setup wizard does when the document runs it; every step is logged.
struct WizardScript {
    // Answer of PreparePages. With false the document goes on without running the wizard: the "no
    // pages" case logs PreparePages alone and still gets its profile.
    bool paginas = false;
    // Answer of Voer: false stands for a user who cancels.
    bool voltooid = true;
    // Answer of StoreSettings: false stands for settings that were not stored.
    bool opgeslagen = true;
    std::int32_t papierKeuze = 0;
};

// Takes a copy of the script but a reference to the log, so the log has to outlive the wizard. The
// log is a member of TestHost, where the entries stay readable after the document has dropped the
// wizard.
class TestWizard : public SetupWizard {
public:
    TestWizard(const WizardScript& script, std::vector<std::string>& log)
        : script_(script), log_(log) {}
    bool PreparePages() override {
        log_.push_back("PreparePages");
        return script_.paginas;
    }
    bool Voer(bool wizardStijl) override {
        // Keeps the two ways of showing the pages apart in the log: as a wizard with steps, or as
        // a sheet with tabs.
        log_.push_back(wizardStijl ? "Voer wizard" : "Voer blad");
        return script_.voltooid;
    }
    bool StoreSettings() override {
        log_.push_back("StoreSettings");
        return script_.opgeslagen;
    }
    std::int32_t GetPapierKeuze() const override { return script_.papierKeuze; }

private:
    WizardScript script_;
    std::vector<std::string>& log_;
};

// The shell as the document sees it: a registry with the stub template, a
// scripted choice of template and profile template, and a record of boxes
// (with their captions), view hints and explorer documents.
class TestHost : public TalvenorDocHost {
public:
    // Fills the registry with what a new profile needs here: a profile template, an import
    // template and two data definitions. The test legends and interpretations are left to the
    // tests that need them.
    TestHost() {
        definities.SetDatabaseVersie(databaseVersie);
        definities.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
        definities.SetStandaardTemplate("Standaard");
        auto standaard = std::make_unique<kzlClass_DocIni>("Standaard");
        standaard->SetStandaardWaarden();
        // Switches the start wizard off, so a new profile does not depend on a finished wizard
        // unless a test sets this parameter to 1.
        standaard->SetParameter(INI_PV_START_WIZARD, 0);
        definities.GetDocInis().push_back(std::move(standaard));
        auto template_ = std::make_unique<kzlClass_Template>(stubTemplateProgId);
        // The plain pointer is taken before the move, as the registry owns the template
        // afterwards. It stays usable as long as the registry keeps the template.
        stub = template_.get();
        definities.GetTemplates().Add(std::move(template_));
        for (const char* naam : {"BORING", "SONDERING"}) {
            auto definitie = std::make_unique<kzlClass_Datadefinitie>();
            definitie->SetNaam(naam);
            definities.GetDatadefinities().Add(std::move(definitie));
        }
        databron = stub;
    }

    kzlClass_Definities* GetDefinities() override { return &definities; }
    std::string GetDatabaseId() override { return "{DB-1}"; }
    bool IsStil() override { return stil; }
    void ZetVerkennerDocument(CTalvenorDoc* doc) override { verkenner.push_back(doc); }
    // Records why a template was asked for and returns databron. A test sets databron to null to
    // play a user who cancels the choice.
    kzlClass_Template* KiesDatabron(int keuze) override {
        keuzes.push_back(keuze);
        return databron;
    }
    // Counts the choices, cancelled ones included, so a test can tell a dialog that was cancelled
    // from one that was not shown.
    const kzlClass_DocIni* KiesProfielTemplate(kzlClass_Definities& d) override {
        ++profielTemplateKeuzes;
        return profielTemplateAnnuleren ? nullptr : d.GetDocInis().front().get();
    }
    // Boxes the document shows through its host are collected here and answered OK without a
    // script. Boxes sent through the framework services go to the fixture's message sink instead
    // and need expectBoxes.
    int ToonMelding(const std::string& text, const std::string& caption,
                    platform::Icon icon) override {
        meldingen.push_back(text);
        captions.push_back(caption);
        iconen.push_back(icon);
        return platform::AnswerOk;
    }
    void UpdateAllViews(CTalvenorDoc&, std::intptr_t hint) override { hints.push_back(hint); }
    std::unique_ptr<SetupWizard> MaakSetupWizard(const SetupWizardOpdracht& opdracht) override {
        // Logged before the test for a script, so the request is visible even when no wizard is
        // made. With wizard unset the log holds just this one line.
        wizardLog.push_back(opdracht.nieuwProfiel ? "nieuw profiel" : "instellingen");
        if (!wizard)
            return nullptr;
        return std::make_unique<TestWizard>(*wizard, wizardLog);
    }
    bool ToontEnkeleLocatie() override { return enkeleLocatieTab; }
    // Applies the scripted change while the overview is open, then closes it with the scripted
    // answer. The two are independent, so an OK without a change can be tested.
    bool LocatiekaartOverzicht(kzlClass_LocatieKaart& kaart) override {
        if (locatiekaartWijziging)
            locatiekaartWijziging(kaart);
        return locatiekaartOk;
    }
    // Copies the two link lists out of the settings at the moment of saving, so the test reads
    // what was handed over and not what the profile holds later.
    void BewaarHuidigeTemplate(kzlClass_DocIni& instellingen) override {
        instellingen.GetLijst(DEF_INTERPRET_KOPPELING, bewaard1000);
        instellingen.GetLijst(INTERPRET_RORUDOZ_KOPPELING, bewaard1001);
    }

    kzlClass_Definities definities;
    std::optional<WizardScript> wizard;
    std::vector<std::string> wizardLog;
    bool enkeleLocatieTab = false;
    bool locatiekaartOk = false;
    std::function<void(kzlClass_LocatieKaart&)> locatiekaartWijziging;
    std::vector<std::string> bewaard1000;
    std::vector<std::string> bewaard1001;
    // Not owned: the registry holds the template this points to.
    kzlClass_Template* stub = nullptr;
    kzlClass_Template* databron = nullptr;
    bool stil = false;
    bool profielTemplateAnnuleren = false;
    int profielTemplateKeuzes = 0;
    std::vector<int> keuzes;
    std::vector<CTalvenorDoc*> verkenner;
    std::vector<std::string> meldingen;
    std::vector<std::string> captions;
    std::vector<platform::Icon> iconen;
    std::vector<std::intptr_t> hints;
};

// Builds a new host and registry per test and wires the document services to them. The helpers
// make a standard profile of three locations, save it to a temporary folder and rewrite the head
// of such a file.
class TalvenorDocTest : public StubPluginTest {
protected:
    void SetUp() override {
        StubPluginTest::SetUp();
        // The script is a process-wide static, so statuses or read functions left by an earlier
        // test would otherwise reach this one.
        StubTemplateScript() = {};
        host = std::make_unique<TestHost>();
        host->definities.SetFrameworkServices(&services);
        diensten.host = host.get();
        diensten.framework.messages = &messages;
        // Emptied once more after the host was built, so that calls made while the registry was
        // filled do not show up in a test's expected list.
        TemplateCalls().clear();
    }
    void TearDown() override {
        // The services are a member and outlive the host, so their pointer is cleared before the
        // host is destroyed.
        diensten.host = nullptr;
        host.reset();
        StubPluginTest::TearDown();
    }

    kzlClass_Datadefinitie* Definitie(const std::string& naam) {
        return host->definities.ZoekDatadefinitie(naam, databaseVersie);
    }

    // A new profile with locations B1 (a borehole), S2 (without definition)
    // and B3 (a borehole), as an import template would deliver them.
    std::unique_ptr<CTalvenorDoc> NieuwProfiel() {
        // The stub writes this name into the import record; the document makes the title "Raai_1"
        // of it.
        StubTemplateScript().profileName = "Raai: 1";
        auto doc = std::make_unique<CTalvenorDoc>(diensten);
        EXPECT_TRUE(doc->OnNewDocument());
        kzlClass_LocatieKaart* kaart = doc->GetLocatieKaart();
        EXPECT_NE(kaart, nullptr);
        for (const char* id : {"B1", "S2", "B3"}) {
            auto locatie = std::make_unique<kzlClass_Locatie>();
            locatie->SetId(id);
            // S2 stays without a definition on purpose: a saved profile then holds both forms, a
            // named definition and an absent one.
            if (id[0] == 'B')
                locatie->SetDataDefinitie(Definitie("BORING"));
            kaart->AddLocatie(std::move(locatie));
        }
        return doc;
    }

    // Saves and returns the bytes on disk, so a test can compare files, alter them or write them
    // back. A failing save prints the boxes shown so far.
    std::string Bewaar(CTalvenorDoc& doc, const std::string& naam = "profiel.tlv") {
        const auto pad = folder.file(naam);
        EXPECT_TRUE(doc.OnSaveDocument(pad)) << testing::PrintToString(host->meldingen);
        return testsupport::TemporaryFolder::read(pad);
    }

    // Opens the file: it opens when no reason is given; else it is refused
    // with the unreadable-file box naming the file and beginning its reason
    // with the one given, and no profile is made.
    void VerwachtOpenOfGeweigerd(const std::filesystem::path& pad, const std::string& reden) {
        // Opens into a fresh document, since one that already holds a profile refuses a read. The
        // reason is compared as a prefix: rfind with position 0 matches only at the start of the
        // box text, so a reason may leave out the value at its end.
        CTalvenorDoc gelezen(diensten);
        const bool geopend = gelezen.OnOpenDocument(pad);
        if (reden.empty()) {
            EXPECT_TRUE(geopend) << testing::PrintToString(host->meldingen);
            return;
        }
        EXPECT_FALSE(geopend);
        // Without a box the test of the last one below would read an empty vector, so this check
        // ends the helper first.
        ASSERT_FALSE(host->meldingen.empty());
        const std::string melding =
            "Het bestand kon niet ingelezen worden:\n" + pad.string() + "\n" + reden;
        EXPECT_EQ(host->meldingen.back().rfind(melding, 0), 0u) << host->meldingen.back();
        EXPECT_EQ(gelezen.GetProfielRoot(), nullptr);
    }

    static Bytes AlsBytes(const std::string& tekst) { return Bytes(tekst.begin(), tekst.end()); }
    static std::string AlsTekst(const Bytes& bytes) {
        return std::string(bytes.begin(), bytes.end());
    }

    // The file with its first fields (version, template and title) replaced.
    static std::string MetKop(const std::string& bestand, const std::string& versie,
                              const std::string& veld2) {
        // Reads the two leading strings to find where they end: with 1000 bytes in the file and
        // 940 remaining, the head is 60 bytes long. The new strings may have other lengths, as the
        // rest is appended after them unchanged.
        platform::Archive lezer = platform::Archive::loadFromBuffer(AlsBytes(bestand));
        std::string oudeVersie, oudVeld2;
        lezer >> oudeVersie >> oudVeld2;
        const std::size_t kop = bestand.size() - lezer.remaining();
        return AlsTekst(text(versie) + text(veld2)) + bestand.substr(kop);
    }

    std::unique_ptr<TestHost> host;
    TalvenorServices diensten;
    testsupport::TemporaryFolder folder;
};

// Fixes the whole call order of an import chosen in the dialogs. Tag 20 is the add mode, which is
// 0 here; a silent start and an import that adds locations both send 1. The profile template is
// chosen once, and one view hint announces the new profile.
TEST_F(TalvenorDocTest, ANewProfileRunsTheImportProtocolAndTheCloseFreesTheContext) {
    StubTemplateScript().profileName = "Raai: 1  Noord";
    CTalvenorDoc doc(diensten);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(TemplateCalls(),
              (Calls{"init", "setObj 4 null", "setObj 20 0", "setProfileLineDefinition", "setObj 3",
                     "ReadProfileLineDefinition", "setObj 16"}));
    // The colon is dropped and each space becomes an underscore, so the two spaces before "Noord"
    // give two underscores.
    EXPECT_EQ(doc.GetTitle(), "Raai_1__Noord");
    EXPECT_EQ(doc.GetTemplate(), host->stub);
    EXPECT_TRUE(doc.IsNieuw());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_NE(doc.GetProfielRoot(), nullptr);
    EXPECT_EQ(doc.GetProfielRoot()->GetProfiel()->GetDatabaseId(), "{DB-1}");
    EXPECT_EQ(doc.GetObjecten().size(), 1u);
    EXPECT_EQ(host->hints, std::vector<std::intptr_t>{talvenor_doc_hint::nieuwProfiel});
    EXPECT_EQ(host->keuzes, std::vector<int>{TalvenorDocHost::keuzeNieuwProfiel});
    EXPECT_EQ(host->profielTemplateKeuzes, 1);
    EXPECT_TRUE(host->meldingen.empty());

    // Emptied so that the list after closing holds the calls of the close alone.
    TemplateCalls().clear();
    doc.OnCloseDocument();
    EXPECT_EQ(TemplateCalls(), Calls{"setObj 6"}) << "the context made in init is freed";
    EXPECT_EQ(doc.GetProfielRoot(), nullptr);
    EXPECT_EQ(host->verkenner.back(), nullptr);
}

// A status other than ok at any of the three import calls ends the new profile. Only the cancelled
// status is silent; 2, 3 and outOfMemory bring up the same box.
TEST_F(TalvenorDocTest, ANewProfileEndsSilentlyOnACancelAndWithABoxOnAnError) {
    struct Case {
        const char* call;
        std::int32_t status;
        bool melding;
    };
    const Case cases[] = {
        {"setProfileLineDefinition", template_status::cancelled, false},
        {"setProfileLineDefinition", 2, true},
        {"init", template_status::outOfMemory, true},
        {"ReadProfileLineDefinition", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.status));
        TemplateCalls().clear();
        host->meldingen.clear();
        host->captions.clear();
        // Assigning a new map drops the previous case's entry, so exactly one call goes wrong per
        // case.
        StubTemplateScript().status = {{c.call, c.status}};
        CTalvenorDoc doc(diensten);
        EXPECT_FALSE(doc.OnNewDocument());
        EXPECT_EQ(TemplateCalls().back(), "setObj 16") << "the settings are given in any case";
        // The import comes before the choice of a profile template, so a failed import must not
        // ask the user for one.
        EXPECT_EQ(host->profielTemplateKeuzes, 0);
        if (c.melding) {
            EXPECT_EQ(host->meldingen,
                      Calls{"Er zijn fouten opgetreden bij het aanmaken van het nieuwe profiel"});
            EXPECT_EQ(host->captions, Calls{"Nieuw Profiel"});
        } else {
            EXPECT_TRUE(host->meldingen.empty());
        }
        EXPECT_FALSE(doc.IsModified());
    }
}

// Covers the two choices a user can cancel. Without an import template the stub is not called at
// all; without a profile template the import has its template but the document ends without
// objects. Neither shows a box, as the user made the choice.
TEST_F(TalvenorDocTest, NoTemplateOrNoProfileTemplateChosenMakesNoProfile) {
    host->databron = nullptr;
    CTalvenorDoc zonderTemplate(diensten);
    EXPECT_FALSE(zonderTemplate.OnNewDocument());
    EXPECT_EQ(TemplateCalls(), Calls{});

    host->databron = host->stub;
    host->profielTemplateAnnuleren = true;
    CTalvenorDoc zonderProfielTemplate(diensten);
    EXPECT_FALSE(zonderProfielTemplate.OnNewDocument());
    EXPECT_EQ(host->profielTemplateKeuzes, 1);
    EXPECT_TRUE(host->meldingen.empty());
    EXPECT_TRUE(zonderProfielTemplate.GetObjecten().empty());
}

// The names are given in lower case with spaces around them and must still be found. Both dialogs
// are skipped, and the text after the second comma reaches the import record with its leading
// space.
TEST_F(TalvenorDocTest, ASilentStartNamesBothTemplatesAndPassesTheRestToTheTemplate) {
    CTalvenorDoc doc(diensten);
    ASSERT_TRUE(
        doc.NieuwProfielMetStarttekst(" standaard , stub.talvenortemplate.1 , a.gef, b.gef"));
    // Unlike an import from the dialogs, this one has no "setObj 4 null" and sends add mode 1.
    EXPECT_EQ(TemplateCalls(), (Calls{"init", "setObj 20 1", "setProfileLineDefinition", "setObj 3",
                                      "ReadProfileLineDefinition", "setObj 16"}));
    EXPECT_EQ(doc.GetTemplateInitObj().inputText, " a.gef, b.gef");
    EXPECT_TRUE(host->keuzes.empty()) << "no data-source dialog";
    EXPECT_EQ(host->profielTemplateKeuzes, 0) << "no profile-template dialog";
}

// Two names without a second comma leave no input text. Neither name is registered, so each falls
// back to its own dialog, once.
TEST_F(TalvenorDocTest, ASilentStartWithUnknownNamesFallsBackToTheChoiceDialogs) {
    CTalvenorDoc doc(diensten);
    ASSERT_TRUE(doc.NieuwProfielMetStarttekst("onbekend,onbekend"));
    EXPECT_EQ(host->keuzes, std::vector<int>{TalvenorDocHost::keuzeNieuwProfiel});
    EXPECT_EQ(host->profielTemplateKeuzes, 1);
    EXPECT_EQ(doc.GetTemplateInitObj().inputText, "");
}

// Four outcomes of an added import: cancelled, failed, nothing read, and locations read. Only the
// last may change the document. The map object must stay the same one in all four, since the
// pointer taken before the loop is compared after each import.
TEST_F(TalvenorDocTest, AddingLocationsKeepsTheMapAndReportsErrorsButNotCancels) {
    auto doc = NieuwProfiel();
    kzlClass_LocatieKaart* kaart = doc->GetLocatieKaart();
    struct Case {
        std::int32_t status;
        bool leest; // the read finds a location
        const char* melding;
        bool gewijzigd;
    };
    const char* fout = "Er zijn fouten opgetreden bij het toevoegen van locaties";
    const char* niets = "Er zijn geen locaties gelezen; het profiel is niet gewijzigd.";
    // The case that succeeds has to stay last: its location remains in the map, so the count of 3
    // expected for the other cases would no longer hold after it.
    for (const Case& c :
         {Case{template_status::cancelled, true, nullptr, false}, Case{2, true, fout, false},
          Case{template_status::ok, false, niets, false},
          Case{template_status::ok, true, nullptr, true}}) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.leest);
        TemplateCalls().clear();
        host->meldingen.clear();
        doc->SetModifiedFlag(false);
        StubTemplateScript().status = {{"setProfileLineDefinition", c.status}};
        // Holds a reference to the loop's case, so it may run only within the loop; it is taken
        // out of the process-wide script below.
        StubTemplateScript().lezen = [&c](kzlClass_LocatieKaart& gelezen) {
            if (c.leest)
                gelezen.AddLocatie(std::make_unique<kzlClass_Locatie>());
        };
        doc->LocatiesToevoegen();
        ASSERT_GE(TemplateCalls().size(), 4u);
        EXPECT_EQ(Calls(TemplateCalls().begin(), TemplateCalls().begin() + 3),
                  (Calls{"init", "setObj 4 null", "setObj 20 1"}));
        EXPECT_EQ(TemplateCalls().back(), "setObj 6")
            << "the context of the import the document no longer keeps is freed";
        // Tag 16 belongs to the import of a new profile and must not be sent when locations are
        // added to an existing one.
        EXPECT_EQ(std::count(TemplateCalls().begin(), TemplateCalls().end(), "setObj 16"), 0);
        EXPECT_EQ(host->meldingen.empty(), !c.melding);
        if (c.melding) {
            EXPECT_EQ(host->meldingen.back(), c.melding);
            EXPECT_EQ(host->captions.back(), "Toevoegen Locaties");
        }
        EXPECT_EQ(doc->IsModified(), c.gewijzigd);
        EXPECT_EQ(doc->GetLocatieKaart(), kaart);
        EXPECT_EQ(kaart->GetLocaties().GetCount(), c.gewijzigd ? 4u : 3u);
    }

    StubTemplateScript().lezen = nullptr;
    host->databron = nullptr;
    TemplateCalls().clear();
    doc->LocatiesToevoegen();
    EXPECT_EQ(TemplateCalls(), Calls{}) << "no template chosen: nothing happens";
}

// A template that read locations and then was cancelled or failed (a read
// cancelled between files): the document keeps its locations, its import
// record and template, and so the bytes a save writes.
TEST_F(TalvenorDocTest, AnAddCancelledOrFailedAfterReadingLeavesTheDocumentAsItWas) {
    auto doc = NieuwProfiel();
    doc->SetModifiedFlag(false);
    // Takes the contents as a save would write them, so a change anywhere in the saved data shows
    // up, not just in the fields checked one by one.
    const platform::Archive::Bytes voor = doc->Bestandsinhoud();
    // A copy of the record as it was before the imports. Its context pointer is only compared, to
    // show that the document still holds the context of its first import.
    const TemplateInitObj record = doc->GetTemplateInitObj();
    // Adds a location before the status is set, so the import has data in hand at the moment it is
    // cancelled or fails.
    StubTemplateScript().lezen = [](kzlClass_LocatieKaart& kaart) {
        auto locatie = std::make_unique<kzlClass_Locatie>();
        locatie->SetId("GELEZEN");
        kaart.AddLocatie(std::move(locatie));
    };
    for (const std::int32_t status : {template_status::cancelled, 2}) {
        SCOPED_TRACE(status);
        StubTemplateScript().status = {{"ReadProfileLineDefinition", status}};
        doc->LocatiesToevoegen();
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetLocatieKaart()->ZoekLocatie("GELEZEN"), nullptr);
        EXPECT_EQ(doc->GetTemplateInitObj().status, record.status);
        EXPECT_EQ(doc->GetTemplateInitObj().importNumber, record.importNumber);
        EXPECT_EQ(doc->GetTemplateInitObj().context, record.context);
        EXPECT_TRUE(doc->Bestandsinhoud() == voor);
    }
    // With no status scripted the same read now succeeds, which shows that the two failed imports
    // left nothing behind that blocks a later one.
    StubTemplateScript().status.clear();
    doc->LocatiesToevoegen();
    EXPECT_TRUE(doc->IsModified());
    const kzlClass_Locatie* gelezen = doc->GetLocatieKaart()->ZoekLocatie("GELEZEN");
    ASSERT_NE(gelezen, nullptr);
    // B1, S2 and B3 took 1 to 3, and the two dropped imports must not have used up a number.
    EXPECT_EQ(gelezen->GetObjectId(), 4u) << "numbered as if no add had been cancelled";
    // The stub gives each import another number, so a changed one means the document took over the
    // record of the import that succeeded.
    EXPECT_NE(doc->GetTemplateInitObj().importNumber, record.importNumber);
    StubTemplateScript().lezen = nullptr;
}

// The start text's input belongs to the import it started: locations added
// later are asked of the user, not read again from the start's files.
TEST_F(TalvenorDocTest, AddingLocationsAfterAStartTextGivesTheTemplateNoInputText) {
    CTalvenorDoc doc(diensten);
    ASSERT_TRUE(doc.NieuwProfielMetStarttekst("standaard,stub.talvenortemplate.1,a.gef,x"));
    ASSERT_EQ(doc.GetTemplateInitObj().inputText, "a.gef,x");
    TemplateCalls().clear();
    StubTemplateScript().lezen = [](kzlClass_LocatieKaart& kaart) {
        kaart.AddLocatie(std::make_unique<kzlClass_Locatie>());
    };
    doc.LocatiesToevoegen();
    StubTemplateScript().lezen = nullptr;
    // "setObj 4 null" and an empty text are what an import from the dialog gets, so nothing of the
    // start text is left over.
    EXPECT_EQ(Calls(TemplateCalls().begin(), TemplateCalls().begin() + 3),
              (Calls{"init", "setObj 4 null", "setObj 20 1"}));
    EXPECT_EQ(doc.GetTemplateInitObj().inputText, "");
}

// Pins the layout of a version 4 file and its round trip. The head is the version, then the
// template's ProgID and the title with a line break between them, then a 32-bit status. Opening
// and saving again must give the same bytes, so any field added to the writer needs its
// counterpart in the reader.
TEST_F(TalvenorDocTest, SavingAndOpeningGivesTheSameFile) {
    const std::string bestand = Bewaar(*NieuwProfiel(), "gelezen.tlv");

    platform::Archive lezer = platform::Archive::loadFromBuffer(AlsBytes(bestand));
    std::string versie, veld2;
    // Starts at a value the file does not hold, so a read that leaves it alone cannot pass for the
    // expected 0.
    std::uint32_t status = 99;
    lezer >> versie >> veld2 >> status;
    EXPECT_EQ(versie, "VERSION=4");
    EXPECT_EQ(veld2, std::string(stubTemplateProgId) + "\nRaai_1");
    EXPECT_EQ(status, 0u);
    // The definitions of B1, S2 and B3 in a row. A known definition takes two strings, its name
    // and its version; an absent one takes the single word NULL without a version.
    const Bytes definities = text("BORING") + text(databaseVersie) + text("NULL") + text("BORING") +
                             text(databaseVersie);
    EXPECT_NE(std::search(bestand.begin(), bestand.end(), definities.begin(), definities.end()),
              bestand.end());
    EXPECT_EQ(bestand.substr(bestand.size() - 2), std::string(2, '\0')) << "no embedded items";

    TemplateCalls().clear();
    CTalvenorDoc gelezen(diensten);
    ASSERT_TRUE(gelezen.OnOpenDocument(folder.file("gelezen.tlv")));
    // Opening needs the template's init but none of the import calls after it, since the locations
    // come from the file.
    EXPECT_EQ(TemplateCalls(), Calls{"init"});
    EXPECT_FALSE(gelezen.IsNieuw());
    EXPECT_EQ(gelezen.GetTitle(), "Raai_1");
    EXPECT_EQ(gelezen.GetTemplate(), host->stub);
    EXPECT_EQ(gelezen.GetBestandsnaam(), folder.file("gelezen.tlv"));
    EXPECT_EQ(gelezen.GetObjecten().size(), 1u);
    const auto& locaties = gelezen.GetLocatieKaart()->GetLocaties().GetElements();
    ASSERT_EQ(locaties.size(), 3u);
    EXPECT_EQ(locaties[0]->GetDataDefinitie(), Definitie("BORING"));
    EXPECT_EQ(locaties[1]->GetDataDefinitie(), nullptr);
    // A byte comparison of the whole file, so it also catches pieces written in another order.
    EXPECT_EQ(Bewaar(gelezen, "opnieuw.tlv"), bestand);
}

// Rewrites a version 4 file into the older forms, first the definitions and then the head. Version
// 3 keeps the title after the line break in the second field; in version 2 that field holds the
// ProgID alone.
TEST_F(TalvenorDocTest, OlderFilesReadTheirTitleByVersionAndNameDefinitionsWithoutVersion) {
    // Renamed in program database 1.71: older files find it by its old name.
    auto hernoemd = std::make_unique<kzlClass_Datadefinitie>();
    hernoemd->SetNaam("Sbb5 lithostratigrafie 1975");
    kzlClass_Datadefinitie* lithostratigrafie = hernoemd.get();
    host->definities.GetDatadefinities().Add(std::move(hernoemd));

    std::string bestand = Bewaar(*NieuwProfiel());
    // Before "VERSION=4" a definition's name stands alone; B1 names the old one.
    const Bytes metVersie = text("BORING") + text(databaseVersie);
    for (const Bytes& naam : {text("SBB5 LITHOSTRATIGRAFIE"), text("BORING")}) {
        auto plek = std::search(bestand.begin(), bestand.end(), metVersie.begin(), metVersie.end());
        ASSERT_NE(plek, bestand.end());
        bestand.replace(plek, plek + long(metVersie.size()), AlsTekst(naam));
    }
    struct Case {
        const char* versie;
        std::string veld2;
        const char* titel;
    };
    const Case cases[] = {
        {"VERSION=3", std::string(stubTemplateProgId) + "\nOude raai", "Oude raai"},
        {"VERSION=2", stubTemplateProgId, "blijft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versie);
        const auto pad = folder.write("oud.tlv", MetKop(bestand, c.versie, c.veld2));
        CTalvenorDoc gelezen(diensten);
        // Set beforehand to show the difference: version 3 replaces it with "Oude raai", version 2
        // has no title to read and leaves it.
        gelezen.SetTitle("blijft");
        ASSERT_TRUE(gelezen.OnOpenDocument(pad)) << testing::PrintToString(host->meldingen);
        EXPECT_EQ(gelezen.GetTitle(), c.titel);
        const auto& locaties = gelezen.GetLocatieKaart()->GetLocaties().GetElements();
        ASSERT_EQ(locaties.size(), 3u);
        // B1 names "SBB5 LITHOSTRATIGRAFIE", which must lead to the definition registered as "Sbb5
        // lithostratigrafie 1975".
        EXPECT_EQ(locaties[0]->GetDataDefinitie(), lithostratigrafie);
        EXPECT_EQ(locaties[1]->GetDataDefinitie(), nullptr);
        EXPECT_EQ(locaties[2]->GetDataDefinitie(), Definitie("BORING"));
    }
}

TEST_F(TalvenorDocTest, ADefinitionTheRegistryLacksIsLeftOutWhenNobodyRepairsIt) {
    std::string bestand = Bewaar(*NieuwProfiel());
    const Bytes bekend = text("BORING") + text(databaseVersie);
    // The search stops at the first match, B1's definition, so B3 keeps its own and serves as the
    // control: a single unknown definition must not affect the other locations or stop the file
    // from opening.
    const auto plek = std::search(bestand.begin(), bestand.end(), bekend.begin(), bekend.end());
    ASSERT_NE(plek, bestand.end());
    bestand.replace(plek, plek + long(bekend.size()),
                    AlsTekst(text("SBB5 LITHOSTRATIGRAFIE") + text(databaseVersie)));
    CTalvenorDoc gelezen(diensten);
    ASSERT_TRUE(gelezen.OnOpenDocument(folder.write("weg.tlv", bestand)));
    const auto& locaties = gelezen.GetLocatieKaart()->GetLocaties().GetElements();
    EXPECT_EQ(locaties[0]->GetDataDefinitie(), nullptr);
    EXPECT_EQ(locaties[2]->GetDataDefinitie(), Definitie("BORING"));
}

// Reading is limited to versions 2 to 4. VERSION=5 gets the box about a newer program; VERSION=1,
// VERSION=10 and an empty version get the one about an old program. All are turned away before the
// template is started, with the title and the file on disk left as they were.
TEST_F(TalvenorDocTest, FilesOutsideTheKnownVersionsAreRefusedWithTheirBox) {
    const std::string bestand = Bewaar(*NieuwProfiel());
    const std::string oud = "Dit bestand is opgeslagen met een oude versie van Talvenor.\n"
                            "Het bestand kan niet ingelezen worden.";
    const std::string nieuwer = "Dit bestand is opgeslagen met een nieuwere versie van Talvenor.\n"
                                "Het bestand kan niet ingelezen worden.";
    const std::pair<const char*, std::string> cases[] = {
        {"VERSION=1", oud}, {"VERSION=10", oud}, {"VERSION=5", nieuwer}, {"", oud}};
    for (const auto& [versie, melding] : cases) {
        SCOPED_TRACE(versie);
        const auto pad = folder.write("ander.tlv", MetKop(bestand, versie, "x"));
        host->meldingen.clear();
        TemplateCalls().clear();
        CTalvenorDoc gelezen(diensten);
        gelezen.SetTitle("blijft");
        EXPECT_FALSE(gelezen.OnOpenDocument(pad));
        EXPECT_EQ(host->meldingen, Calls{melding});
        EXPECT_EQ(host->iconen.back(), platform::Icon::Error);
        EXPECT_EQ(gelezen.GetProfielRoot(), nullptr);
        EXPECT_EQ(gelezen.GetTitle(), "blijft");
        EXPECT_EQ(TemplateCalls(), Calls{}) << "the template is not started";
        EXPECT_EQ(testsupport::TemporaryFolder::read(pad), MetKop(bestand, versie, "x"));
    }
}

TEST_F(TalvenorDocTest, AFileOfAnUnknownTemplateIsRefusedNamingIt) {
    const std::string bestand = Bewaar(*NieuwProfiel());
    // The part of the second field before the line break is the ProgID, and the box has to repeat
    // it so that the user knows which template is missing.
    const auto pad = folder.write("x.tlv", MetKop(bestand, "VERSION=4", "Weg.Template\nRaai"));
    CTalvenorDoc gelezen(diensten);
    EXPECT_FALSE(gelezen.OnOpenDocument(pad));
    EXPECT_EQ(
        host->meldingen.back(),
        "De template waarmee het gekozen profiel is aangemaakt bestaat niet.\n(Weg.Template)");
    EXPECT_EQ(gelezen.GetProfielRoot(), nullptr);
}

// A file can end anywhere, so the cuts fall in the head, in the body and in the last bytes. After
// any of them the document must look as if nothing was opened: no root, map, template, objects or
// file name, the old title, and still marked new.
TEST_F(TalvenorDocTest, ACutShortFileIsRefusedAndLeavesTheDocumentAsItWas) {
    const std::string bestand = Bewaar(*NieuwProfiel());
    // The full file ends in two bytes for the embedded items: one byte less splits them, three
    // less removes them together with the last byte before them.
    for (std::size_t lengte : {std::size_t(12), bestand.size() / 3, bestand.size() / 2,
                               bestand.size() - 3, bestand.size() - 1}) {
        SCOPED_TRACE(lengte);
        const auto pad = folder.write("kort.tlv", bestand.substr(0, lengte));
        host->meldingen.clear();
        TemplateCalls().clear();
        CTalvenorDoc gelezen(diensten);
        gelezen.SetTitle("blijft");
        EXPECT_FALSE(gelezen.OnOpenDocument(pad));
        ASSERT_EQ(host->meldingen.size(), 1u);
        EXPECT_EQ(host->meldingen[0].rfind("Het bestand kon niet ingelezen worden:\n", 0), 0u);
        EXPECT_EQ(gelezen.GetProfielRoot(), nullptr);
        EXPECT_EQ(gelezen.GetLocatieKaart(), nullptr);
        EXPECT_EQ(gelezen.GetTemplate(), nullptr);
        EXPECT_EQ(gelezen.GetTitle(), "blijft");
        EXPECT_TRUE(gelezen.GetObjecten().empty());
        EXPECT_TRUE(gelezen.GetBestandsnaam().empty());
        EXPECT_TRUE(gelezen.IsNieuw());
        // A cut in the head can end the read before the template is reached, so an empty call list
        // is allowed. Once init has run, the context it made must be released.
        if (!TemplateCalls().empty()) {
            EXPECT_EQ(TemplateCalls(), (Calls{"init", "setObj 6"})) << "its context is freed";
        }
    }
}

// Paper positions and scales a damaged file puts far out are refused as the
// file is read, before the profile's arithmetic meets them.
TEST_F(TalvenorDocTest, AFileWithPaperValuesOutOfRangeIsRefusedNamingTheFileAndTheValue) {
    using papier_bereik::grens;
    using papier_bereik::maxSchaal;
    struct Case {
        const char* naam;
        std::function<void(kzlClass_ProfielRoot&)> beschadig;
        const char* reden; // empty: the file opens
    };
    // Returns a function that damages one setting. Code and value are captured by copy, because
    // the function is called long after these arguments are gone.
    const auto instelling = [](int code, std::int32_t waarde) {
        return [=](kzlClass_ProfielRoot& root) {
            root.GetProfiel()->GetDocIni().SetParameter(code, waarde);
        };
    };
    // Values at the bound must open and one step further must be refused. grens is 100000000, so a
    // distance of -100000000 passes and 100000001 does not; maxSchaal is 1000000000, so
    // -1000000001 is no longer a usable scale. INT32_MIN and INT32_MAX are included because plain
    // arithmetic on them, such as a negation or an addition, can overflow.
    const Case cases[] = {
        {"a distance at the bound", instelling(INI_LEFT_X_DISTANCE, -grens), ""},
        {"a scale at the bound", instelling(INI_X_AS_SCALE, maxSchaal), ""},
        {"a distance past the bound", instelling(INI_LEFT_X_DISTANCE, grens + 1),
         "Profielinstelling 603 ligt buiten het papier: 100000001"},
        {"a paper size", instelling(INI_X_SIZE, INT32_MIN),
         "Profielinstelling 1 ligt buiten het papier: -2147483648"},
        {"a scale", instelling(INI_Y_AS_SCALE, -maxSchaal - 1),
         "Profielinstelling 604 is geen bruikbare schaal: -1000000001"},
        {"a header font that pushes the profile off the paper",
         [](kzlClass_ProfielRoot& root) {
             kzlClass_DocIni& instellingen = root.GetProfiel()->GetDocIni();
             instellingen.SetTekstParameter(PROFIEL_HEADER, "Kop");
             platform::LogicalFont font;
             // The height itself is a tenth of the bound of 100000000. What is refused is the
             // place it gives the profile, and the expected reason leaves out the value.
             font.height = 10'000'000;
             instellingen.SetFontParameter(PROFIEL_HEADER_FONT, font);
         },
         "Profielinstelling 501 ligt buiten het papier"},
        {"the sheet",
         [](kzlClass_ProfielRoot& root) {
             platform::Rect rand = root.GetTekening()->getBoundRect();
             rand.top = INT32_MAX;
             root.GetTekening()->setBoundRect(rand);
         },
         "De plaats van het tekenvel ligt buiten het papier: 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        auto doc = NieuwProfiel();
        // The damage is done in memory and then saved by the document itself, so the file is well
        // formed and differs from a good one only in this value. Saving has to accept it; the
        // refusal belongs to the read.
        c.beschadig(*doc->GetProfielRoot());
        const auto pad = folder.file("ver.tlv");
        ASSERT_TRUE(doc->OnSaveDocument(pad));
        host->meldingen.clear();
        VerwachtOpenOfGeweigerd(pad, c.reden);
        // Tests for a non-empty reason. A refused file must bring up one box and not a second one
        // on top.
        if (*c.reden) {
            EXPECT_EQ(host->meldingen.size(), 1u);
        }
    }
}

// Damaged files the fuzz target found: each is refused with its reason, or
// opens, without a fault.
TEST_F(TalvenorDocTest, DamagedFilesFoundByFuzzingAreRefusedOrOpenCleanly) {
    const struct {
        const char* bestand;
        const char* reden; // empty: the file opens
        int meldingen;     // boxes of the model on the way
    } cases[] = {
        {"record_far_out.tlv", "De plaats van een locatierecord ligt buiten het papier: 1308670498",
         0},
        {"line_far_long.tlv", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bestand);
        const auto pad = folder.file(c.bestand);
        // Works on a copy in the temporary folder, so the test data stays as it is and the path in
        // the box is the one the helper expects.
        std::filesystem::copy_file(std::filesystem::path(SUITE_TEST_DATA_DIR) / c.bestand, pad);
        host->meldingen.clear();
        // Prepares answers for the boxes that the model sends through the framework services.
        // These do not pass through the host, so they are not counted in its list.
        expectBoxes(c.meldingen);
        VerwachtOpenOfGeweigerd(pad, c.reden);
    }
}

// Calls Serialize directly, past the checks of OnOpenDocument. The refusal shows in IsGeladen,
// which is false after the failed read, while the profile already in the document stays: its map
// still has three locations.
TEST_F(TalvenorDocTest, ASecondReadIntoALoadedDocumentIsRefused) {
    auto doc = NieuwProfiel();
    const std::string bestand = Bewaar(*doc);
    platform::Archive archive = platform::Archive::loadFromBuffer(AlsBytes(bestand));
    doc->Serialize(archive);
    EXPECT_FALSE(doc->IsGeladen());
    EXPECT_EQ(host->meldingen, Calls{"Dit profiel is al geladen. Sluit eerst correct af."});
    EXPECT_EQ(doc->GetLocatieKaart()->GetLocaties().GetCount(), 3u);
}

TEST_F(TalvenorDocTest, OnlyDocumentFilesAreOpened) {
    const std::string bestand = Bewaar(*NieuwProfiel());
    // The extension is compared without regard to case but must match in full. "c.tlvx" only
    // begins with it and "tlv" is a bare name without an extension. The contents are valid in all
    // five files, so the name alone decides, and a refusal shows no box.
    for (const char* naam : {"a.TLV", "b.Tlv"}) {
        CTalvenorDoc doc(diensten);
        EXPECT_TRUE(doc.OnOpenDocument(folder.write(naam, bestand))) << naam;
    }
    for (const char* naam : {"c.tlvx", "tlv", "d.xml"}) {
        CTalvenorDoc doc(diensten);
        EXPECT_FALSE(doc.OnOpenDocument(folder.write(naam, bestand))) << naam;
    }
    EXPECT_TRUE(host->meldingen.empty());
}

TEST_F(TalvenorDocTest, EmbeddedItemsOfAFileAreWrittenBackAsTheyWere) {
    std::string bestand = Bewaar(*NieuwProfiel());
    // Cuts off the two zero bytes that mark a file without embedded items and puts a block with
    // one item in their place. The explicit length keeps the zero bytes, at which a plain string
    // literal would end.
    bestand.resize(bestand.size() - 2);
    bestand += std::string("\x01\x00\xFF\xFF\x00\x00\x09\x00", 8) + "CDocItem";
    const auto pad = folder.write("items.tlv", bestand);
    CTalvenorDoc doc(diensten);
    ASSERT_TRUE(doc.OnOpenDocument(pad));
    // The document has to carry the block along from reading to saving, as the two files are
    // compared in full.
    EXPECT_EQ(Bewaar(doc, "items2.tlv"), bestand);
}

// Two saves that fail, one for a document without a profile and one onto a read-only file,
// followed by one that succeeds. After a failure the old contents stay, and the document keeps its
// modified flag and its empty file name, so the user can still save elsewhere.
TEST_F(TalvenorDocTest, AFailedSaveKeepsTheOldFile) {
    const auto pad = folder.write("profiel.tlv", "oude inhoud");
    CTalvenorDoc leeg(diensten);
    EXPECT_FALSE(leeg.OnSaveDocument(pad));
    EXPECT_EQ(host->meldingen.size(), 1u);
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), "oude inhoud");
    // Counts the entries of the folder: the old file must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left";
    EXPECT_TRUE(leeg.GetBestandsnaam().empty());

    auto doc = NieuwProfiel();
    const auto alleenLezen = folder.write("alleen-lezen.tlv", "oude inhoud");
    std::filesystem::permissions(alleenLezen, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    EXPECT_FALSE(doc->OnSaveDocument(alleenLezen));
    ASSERT_EQ(host->meldingen.size(), 2u);
    // The reason in Dutch, as the rest of the box.
    EXPECT_NE(host->meldingen.back().find("geen toestemming"), std::string::npos)
        << host->meldingen.back();
    EXPECT_EQ(host->meldingen.back().find("Permission denied"), std::string::npos)
        << host->meldingen.back();
    EXPECT_EQ(testsupport::TemporaryFolder::read(alleenLezen), "oude inhoud");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetBestandsnaam().empty());

    // Saves under the default name "profiel.tlv", the file the empty document could not replace,
    // so the expected file name is pad.
    const std::string nieuw = Bewaar(*doc);
    EXPECT_NE(nieuw, "oude inhoud");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetBestandsnaam(), pad);
}

// A profile's input (a GEF or LAS file) is chosen in the template's own file
// dialog; any existing file that is not a profile document may be one, by
// whatever name or link the save dialog is given.
TEST_F(TalvenorDocTest, SaveAsNeverReplacesAFileThatIsNotAProfileDocument) {
    // Contents that a profile document does not begin with. The test compares them after each
    // refused save to see that the input was not touched.
    const std::string gef = "#GEFID= 1, 1, 0\r\n#EOH=\r\n0.0 0.5\r\n";
    const auto invoer = folder.write("S1.gef", gef);
    const auto link = folder.file("S1.tlv");
    // The link has the extension of a profile document but leads to the GEF file, so a check of
    // the name alone would let the save through.
    std::filesystem::create_symlink(invoer, link);
    const auto pijp = folder.file("pijp.tlv");
    // A pipe with a document's name. Opening it to look at its contents would wait for a writer,
    // so its kind has to be tested before it is read.
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    const struct {
        std::filesystem::path pad;
        std::string reden;
    } cases[] = {
        {invoer, "geen profiel document"},
        {folder.path() / "." / "S1.gef", "geen profiel document"},
        {link, "geen profiel document"},
        {pijp, "geen gewoon bestand"},
    };
    auto doc = NieuwProfiel();
    for (const auto& c : cases) {
        host->meldingen.clear();
        EXPECT_FALSE(doc->OnSaveDocument(c.pad)) << c.pad;
        ASSERT_EQ(host->meldingen.size(), 1u) << c.pad;
        const std::string& melding = host->meldingen.front();
        EXPECT_EQ(melding.rfind("Het bestand kon niet opgeslagen worden:\n" + c.pad.string(), 0),
                  0u)
            << melding;
        EXPECT_NE(melding.find(c.reden), std::string::npos) << melding;
        EXPECT_EQ(testsupport::TemporaryFolder::read(invoer), gef) << c.pad;
        // A save that writes a new file and renames it over the old one would replace the link or
        // the pipe itself, which the contents of the GEF file would not show.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_TRUE(std::filesystem::is_fifo(pijp));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(doc->GetBestandsnaam().empty());
    }
    // The three entries are the GEF file, the link and the pipe.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              3)
        << "no temporary file is left";

    // Its own file, saved under another name than a profile's, it replaces.
    const auto eigen = folder.file("profiel.bewaard");
    ASSERT_TRUE(doc->OnSaveDocument(eigen));
    doc->SetModifiedFlag();
    EXPECT_TRUE(doc->OnSaveDocument(eigen)) << testing::PrintToString(host->meldingen);
}

// Both commands return true either way, so the return value tells that the command was handled and
// not that settings were changed. The log tells the difference: without permission the host is not
// even asked for a wizard.
TEST_F(TalvenorDocTest, TheSettingsWizardRunsOnlyWhenTheTemplateLetsTheLookChange) {
    auto doc = NieuwProfiel();
    kzlClass_DocIni& instellingen = *doc->GetDocIni();
    host->wizard = WizardScript{true, true, true, 0};
    for (int code :
         {talvenor_doc_command::paginaInstelling, talvenor_doc_command::profielInstellingen}) {
        SCOPED_TRACE(code);
        instellingen.SetParameter(INI_PV_MAY_CHANGE_LOOK, 0);
        host->wizardLog.clear();
        EXPECT_TRUE(doc->OnCommand(code));
        EXPECT_EQ(host->wizardLog, Calls{});

        instellingen.SetParameter(INI_PV_MAY_CHANGE_LOOK, 1);
        EXPECT_TRUE(doc->OnCommand(code));
        // For an existing profile the pages are shown as a sheet and not as the step-by-step
        // wizard.
        EXPECT_EQ(host->wizardLog,
                  (Calls{"instellingen", "PreparePages", "Voer blad", "StoreSettings"}));
    }
}

// First checks a document with a profile, where the active root and paper are the profile's own,
// then an empty one. There the size is 0 by 0, the settings are null and recalculation is
// disabled, so callers must be ready for a null from GetDocIni.
TEST_F(TalvenorDocTest, WithoutAProfileThereIsNoPaperNoSettingsAndNoRecalculation) {
    auto doc = NieuwProfiel();
    EXPECT_EQ(doc->GetPapierGrootte(), doc->GetActievePapierGrootte());
    EXPECT_EQ(doc->GetActieveRoot(), doc->GetProfielRoot());
    EXPECT_TRUE(doc->IsCommandEnabled(talvenor_doc_command::allesHerberekenen));
    CTalvenorDoc leeg(diensten);
    EXPECT_FALSE(leeg.IsCommandEnabled(talvenor_doc_command::allesHerberekenen));
    EXPECT_EQ(leeg.GetPapierGrootte(), platform::Size(0, 0));
    EXPECT_EQ(leeg.GetDocIni(), nullptr);
    EXPECT_FALSE(leeg.OnCommand(1));
}

// Separates the two ways a new profile shows its settings. With the start wizard on, a cancel or
// settings that were not stored end the new profile; with it off, the sheet is optional and the
// profile is made whatever the user does.
TEST_F(TalvenorDocTest, TheSetupWizardDecidesWhetherANewProfileIsMade) {
    struct Case {
        const char* naam;
        std::int32_t startWizard;
        WizardScript wizard;
        bool stil;
        bool gemaakt;
        Calls log;
    };
    // Two cases differ from the rule. With papierVanSchaal as the paper choice, the profile is
    // made although StoreSettings returned false. In a silent run the pages are prepared and
    // stored without being shown, so the scripted cancel is not reached.
    const Case cases[] = {
        {"wizard finished",
         1,
         {true, true, true, 0},
         false,
         true,
         {"PreparePages", "Voer wizard", "StoreSettings"}},
        {"wizard cancelled",
         1,
         {true, false, true, 0},
         false,
         false,
         {"PreparePages", "Voer wizard"}},
        {"settings not stored",
         1,
         {true, true, false, 0},
         false,
         false,
         {"PreparePages", "Voer wizard", "StoreSettings"}},
        {"paper from the scale",
         1,
         {true, true, false, SetupWizard::papierVanSchaal},
         false,
         true,
         {"PreparePages", "Voer wizard", "StoreSettings"}},
        {"no pages", 1, {false, true, true, 0}, false, true, {"PreparePages"}},
        {"sheet cancelled", 0, {true, false, true, 0}, false, true, {"PreparePages", "Voer blad"}},
        {"sheet OK",
         0,
         {true, true, false, 0},
         false,
         true,
         {"PreparePages", "Voer blad", "StoreSettings"}},
        {"silent run", 0, {true, false, true, 0}, true, true, {"PreparePages", "StoreSettings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // Changes the profile template in the registry, which lives on between the cases, so the
        // value is set again for each one.
        host->definities.GetDocInis().front()->SetParameter(INI_PV_START_WIZARD, c.startWizard);
        host->wizard = c.wizard;
        host->stil = c.stil;
        host->wizardLog.clear();
        CTalvenorDoc doc(diensten);
        EXPECT_EQ(doc.NieuwProfielMetStarttekst("standaard," + std::string(stubTemplateProgId)),
                  c.gemaakt);
        // The host writes this line itself before it makes the wizard; the table lists only what
        // the wizard logs after it.
        Calls log{"nieuw profiel"};
        log.insert(log.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(host->wizardLog, log);
        EXPECT_EQ(doc.GetObjecten().size(), c.gemaakt ? 1u : 0u);
        EXPECT_TRUE(host->meldingen.empty());
    }
}

// Follows the links both ways: from the two text lists of the profile template into link objects,
// and back into lists when the settings are kept. The first list ties a definition to an
// interpretation, the second an interpretation to a legend with a column width.
TEST_F(TalvenorDocTest, DefinitionLinksComeFromTheTemplateListsAndGoBackIntoThem) {
    kzlClass_Criterium lithologie;
    lithologie.SetNaam("LITHOLOGIE");
    kzlClass_Criterium conus;
    conus.SetNaam("CONUS");
    // Adds an interpretation to its definition and then to the registry's own list. The criterion
    // matters because a legend can be linked only to an interpretation with the same one.
    const auto interpretatie = [this](const char* definitie, const char* naam,
                                      kzlClass_Criterium& criterium) {
        auto nieuw = std::make_unique<kzlClass_Datainterpretatie>();
        nieuw->SetNaam(naam);
        nieuw->SetCriterium(&criterium);
        host->definities.GetDataInterpretaties().Add(
            Definitie(definitie)->AddDataInterpretatie(std::move(nieuw)));
    };
    interpretatie("BORING", "GRONDSOORT", lithologie);
    interpretatie("SONDERING", "CONUSWEERSTAND", conus);
    interpretatie("BORING", "KLEUR", lithologie);
    for (auto [naam, criterium] :
         {std::pair{"NEN", &lithologie}, std::pair{"SBB", &conus}, std::pair{"KLEUREN", &conus}}) {
        auto legenda = std::make_unique<kzlClass_Rorudoz>();
        legenda->SetNaam(naam);
        legenda->SetCriterium(criterium);
        host->definities.GetRorudozLijst().Add(std::move(legenda));
    }

    auto doc = NieuwProfiel();
    kzlClass_Profiel& profiel = *doc->GetProfielRoot()->GetProfiel();
    // Making the profile may already have produced links from the template, so they are removed
    // and the count below comes from these lists alone.
    profiel.GetKoppelingen().RemoveAll();
    profiel.GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING,
                                 {"Boring	Grondsoort", "SONDERING	CONUSWEERSTAND",
                                  "VERDWENEN	KLEUR"}); // a definition the registry lacks
    profiel.GetDocIni().SetLijst(INTERPRET_RORUDOZ_KOPPELING,
                                 {"grondsoort	nen	1200",
                                  "GRONDSOORT	SBB	500", // the legend of another criterion
                                  "ONBEKEND	NEN	5",   // no such interpretation
                                  "CONUSWEERSTAND	KLEUREN	", // the interpretation's own width
                                  "CONUSWEERSTAND	SBB", "KLEUR	NEN	300",
                                  "KLEUR	NEN	400"});
    // Three of the seven legend lines survive. "grondsoort nen 1200" matches despite its case, and
    // the two CONUSWEERSTAND lines get width 800 because they give none. SBB has another criterion
    // than GRONDSOORT, ONBEKEND does not exist, and KLEUR is registered but tied to no definition
    // by the first list.
    doc->KoppelingenUitTemplate();
    ASSERT_EQ(profiel.GetKoppelingen().GetCount(), 2u);

    std::vector<std::string> koppelingen;
    for (const kzlClass_DefinitieKoppeling* koppeling : profiel.GetKoppelingen())
        for (const kzlClass_InterpretatieKoppeling* deel : koppeling->GetInterpretatieKoppelingen())
            koppelingen.push_back(koppeling->GetDataDefinitie()->GetNaam() + " " +
                                  deel->GetDatainterpretatie()->GetNaam() + " " +
                                  deel->GetRorudoz()->GetNaam() + " " +
                                  std::to_string(deel->GetKolomBreedte()));
    EXPECT_EQ(koppelingen,
              (Calls{"BORING GRONDSOORT NEN 1200", "SONDERING CONUSWEERSTAND KLEUREN 800",
                     "SONDERING CONUSWEERSTAND SBB 800"}));

    doc->OnCommand(talvenor_doc_command::instellingenBewaren);
    // The first list is written once per legend, so SONDERING appears twice. Names come back in
    // the registry's spelling and the widths are filled in: an empty width in the template returns
    // as 800.
    EXPECT_EQ(host->bewaard1000, (Calls{"BORING\tGRONDSOORT", "SONDERING\tCONUSWEERSTAND",
                                        "SONDERING\tCONUSWEERSTAND"}));
    EXPECT_EQ(host->bewaard1001, (Calls{"GRONDSOORT\tNEN\t1200", "CONUSWEERSTAND\tKLEUREN\t800",
                                        "CONUSWEERSTAND\tSBB\t800"}));
}

// A legend or interpretation renamed, or deleted by an older version, since
// the template linked it: the link is left out and one box names each such
// line with what is missing.
TEST_F(TalvenorDocTest, TemplateLinksToMissingLegendsOrInterpretationsAreNamed) {
    kzlClass_Criterium lithologie;
    lithologie.SetNaam("LITHOLOGIE");
    auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
    interpretatie->SetNaam("GRONDSOORT");
    interpretatie->SetCriterium(&lithologie);
    host->definities.GetDataInterpretaties().Add(
        Definitie("BORING")->AddDataInterpretatie(std::move(interpretatie)));
    auto legenda = std::make_unique<kzlClass_Rorudoz>();
    legenda->SetNaam("NEN");
    legenda->SetCriterium(&lithologie);
    host->definities.GetRorudozLijst().Add(std::move(legenda));

    // The same lists are read with windows and in a silent run. The links that result must be
    // equal; only the box may differ.
    for (const bool stil : {false, true}) {
        SCOPED_TRACE(stil ? "silent" : "with windows");
        auto doc = NieuwProfiel();
        kzlClass_Profiel& profiel = *doc->GetProfielRoot()->GetProfiel();
        profiel.GetKoppelingen().RemoveAll();
        profiel.GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING,
                                     {"BORING\tGRONDSOORT", "BORING\tKLEUR"});
        profiel.GetDocIni().SetLijst(INTERPRET_RORUDOZ_KOPPELING,
                                     {"Grondsoort\tNen\t1200", "Grondsoort\tNen oud\t100",
                                      "Kleur\tNEN", "Kleur\tKleuren\t", "Kleur\tNEN"});
        host->meldingen.clear();
        host->stil = stil;
        doc->KoppelingenUitTemplate();
        ASSERT_EQ(profiel.GetKoppelingen().GetCount(), 1u);
        EXPECT_EQ(profiel.GetKoppelingen().GetAt(0)->GetInterpretatieKoppelingen().GetCount(), 1u);

        const std::string begin =
            "profiel template \"Standaard\": de koppeling van datainterpretatie ";
        // Five lines were given, one is good and three texts are expected: the line for Kleur and
        // NEN stands twice in the list but is named once. The names keep the template's spelling,
        // such as "Grondsoort", so the user can find the line. When both sides are missing, one
        // sentence names both.
        const Calls weggelaten{
            begin + "\"Grondsoort\" aan legenda \"Nen oud\" is weggelaten, want de legenda "
                    "bestaat niet in de programma database",
            begin + "\"Kleur\" aan legenda \"NEN\" is weggelaten, want de datainterpretatie "
                    "bestaat niet in de programma database",
            begin + "\"Kleur\" aan legenda \"Kleuren\" is weggelaten, want de datainterpretatie "
                    "en de legenda bestaan niet in de programma database"};
        if (stil) {
            // The closing lines of the silent start name them (its own test).
            EXPECT_TRUE(host->meldingen.empty());
            continue;
        }
        // All left-out links share one box, one per line, in the order of the template's list.
        ASSERT_EQ(host->meldingen.size(), 1u);
        EXPECT_EQ(host->meldingen[0], weggelaten[0] + "\n" + weggelaten[1] + "\n" + weggelaten[2]);
        EXPECT_EQ(host->captions[0], "Nieuw Profiel");
        EXPECT_EQ(host->iconen[0], platform::Icon::Warning);
    }
}

// The view of one location is a second profile beside the document's own, with its own root and
// objects. It shows a copy of the location, so the levels that the profile line gave the original
// cannot leak into the view, nor the view's levels into the document.
TEST_F(TalvenorDocTest, TheOneLocationProfileShowsTheLocationFittedToTheWidth) {
    auto doc = NieuwProfiel();
    kzlClass_Locatie& b3 = *doc->GetLocatieKaart()->ZoekLocatie("B3");
    // One text value at 1500 gives the copy some column data, so the test can see that the data is
    // copied along and not shared.
    auto lagen = std::make_unique<kzlClass_KolomData>("LAGEN", "BSTR", false, "");
    auto laag = std::make_unique<kzlClass_AttribuutWaarde>(1500, std::string("zand"));
    laag->SetDataType(attribuut_type::text);
    lagen->AddAttribuut(std::move(laag));
    b3.AddKolomGroepTekst(std::move(lagen), "");
    // Levels the profile line projected onto it, other than its own.
    b3.SetGeprojecteerdMaaiveld(b3.GetMaaiveld() + 1250, true);
    // The raised surface and the halved depth differ from the location's own levels; without that
    // a copy and a shared object would show the same values.
    b3.SetZichtbareOnderdiepte(b3.GetAbsoluteOnderdiepte() / 2);
    doc->SetModifiedFlag(false);
    doc->BouwEnkeleLocatie(b3);
    EXPECT_EQ(doc->GetEnkeleLocatieRoot(), nullptr) << "only while its tab is shown";

    host->enkeleLocatieTab = true;
    host->wizardLog.clear();
    doc->BouwEnkeleLocatie(b3);
    ASSERT_NE(doc->GetEnkeleLocatieRoot(), nullptr);
    EXPECT_EQ(doc->GetActieveRoot(), doc->GetEnkeleLocatieRoot());
    EXPECT_EQ(doc->GetEnkeleLocatieObjecten().size(), 1u);
    // No wizard is scripted, so the host returned none; the line shows that the view still asked
    // for one, as settings and not as a new profile.
    EXPECT_EQ(host->wizardLog, Calls{"instellingen"});
    kzlClass_Profiel& profiel = *doc->GetEnkeleLocatieRoot()->GetProfiel();
    EXPECT_EQ(profiel.GetDetailModus(), 1);
    const auto& punten = profiel.GetProfiellijn()->GetProfielLocaties().GetElements();
    ASSERT_EQ(punten.size(), 1u);
    EXPECT_EQ(punten[0]->GetNaam(), "O");
    EXPECT_EQ(punten[0]->GetVolgnummer(), 1);
    // It shows a copy at the location's own levels; the document's location
    // and its column data keep those of the profile line, unchanged.
    const kzlClass_Locatie* getoond = punten[0]->GetLocatie(1);
    ASSERT_TRUE(getoond);
    EXPECT_NE(getoond, &b3);
    EXPECT_EQ(getoond->GetId(), "B3");
    // The copy is back at its own surface level, without the 1250 added above, and shows its full
    // depth again, not the half.
    EXPECT_EQ(getoond->GetGeprojecteerdMaaiveld(), b3.GetMaaiveld());
    EXPECT_EQ(getoond->GetZichtbareOnderdiepte(), b3.GetAbsoluteOnderdiepte());
    ASSERT_EQ(getoond->GetKolomDataLijst().GetCount(), 1u);
    kzlClass_KolomData& getoondeLagen = *getoond->GetKolomDataLijst().GetAt(0);
    EXPECT_NE(&getoondeLagen, b3.GetKolomDataLijst().GetAt(0));
    EXPECT_EQ(getoondeLagen.GetNaam(), "LAGEN");
    EXPECT_EQ(getoondeLagen.GetAttribuutTekst(1500), "zand");
    EXPECT_EQ(getoondeLagen.GetGeprojecteerdMaaiveld(), b3.GetMaaiveld());
    EXPECT_EQ(b3.GetGeprojecteerdMaaiveld(), b3.GetMaaiveld() + 1250);
    EXPECT_EQ(b3.GetZichtbareOnderdiepte(), b3.GetAbsoluteOnderdiepte() / 2);
    // The original's column data must still follow the levels of the profile line, which would
    // fail if the view had changed data it shares with the document.
    for (const kzlClass_KolomData* data : b3.GetKolomDataLijst()) {
        EXPECT_EQ(data->GetGeprojecteerdMaaiveld(), b3.GetMaaiveld() + 1250);
        EXPECT_EQ(data->GetZichtbareOnderdiepte(), b3.GetAbsoluteOnderdiepte() / 2);
    }
    EXPECT_FALSE(doc->IsModified());
    // Starts at a value none of the three parameters should have, so a parameter that is missing
    // from the settings does not pass.
    std::int32_t waarde = -1;
    for (auto [code, verwacht] : {std::pair{INI_FORCE_NAP, 0}, std::pair{INI_FORCE_MAAIVELD, 0},
                                  std::pair{INI_SCALE, 102}}) {
        profiel.GetDocIni().GetParameter(code, &waarde);
        EXPECT_EQ(waarde, verwacht) << code;
    }

    // After clean-up the document falls back to its own root. Its locations must survive the
    // removal of the view, which held only a copy.
    doc->RuimEnkeleLocatieOp();
    EXPECT_EQ(doc->GetActieveRoot(), doc->GetProfielRoot());
    EXPECT_TRUE(doc->GetEnkeleLocatieObjecten().empty());
    EXPECT_EQ(doc->GetLocatieKaart()->GetLocaties().GetCount(), 3u) << "the profile's map stays";
}

// The overview only shows the map: closed, it marks the document changed
// only when a location's properties were changed from it.
TEST_F(TalvenorDocTest, TheLocationMapOverviewMarksTheDocumentOnlyWhenALocationChanged) {
    auto doc = NieuwProfiel();
    ASSERT_FALSE(doc->GetLocatieKaart()->GetLocaties().IsEmpty());
    for (const bool wijzig : {false, true}) {
        SCOPED_TRACE(wijzig);
        // The overview is closed with OK in both rounds, so OK by itself must not count as a
        // change; what decides is whether the map differs from before.
        host->locatiekaartOk = true;
        host->locatiekaartWijziging = [wijzig](kzlClass_LocatieKaart& kaart) {
            if (wijzig)
                kaart.GetLocaties().GetAt(0)->SetId("gewijzigd");
        };
        // Making the profile already sent a hint, and the first round may have left some, so the
        // list starts empty in each round.
        host->hints.clear();
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(doc->OnCommand(talvenor_doc_command::locatiekaart));
        EXPECT_EQ(doc->IsModified(), wijzig);
        // The profile drawn before each comparison is no update of the views.
        std::erase(host->hints, talvenor_doc_hint::opslaan);
        // A changed location sends one hint for the map, and an unchanged one sends none, so views
        // are not redrawn just because the overview was opened.
        EXPECT_EQ(host->hints, wijzig ? std::vector<std::intptr_t>{talvenor_doc_hint::locatiekaart}
                                      : std::vector<std::intptr_t>{});
    }
}

} // namespace
