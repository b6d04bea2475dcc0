// The README's department: one central program database on PostgreSQL,
// reached from two workstations (fresh homes) as a psqlODBC data source;
// legenda /m publishes a legend there, and the next windowed start of the
// other workstation takes it over, while a silent start never synchronises.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/recording_message_sink.h"
#include "platform/settings_store.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "rorudoz/model/legenda_opstart.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/ui/criteriumeenheden_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/legenda_context.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/talvenor_app.h"
#include "talvenor/shell/app/tests/stille_postgres_server.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/tests/sync_test_support.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/run_program.h"

namespace {

namespace fs = std::filesystem;
using stille_start::StilleStartTest;
using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

constexpr const char* centraleBron = "talvenor_centraal";
constexpr const char* syncQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'sync_databaseID'";
constexpr const char* identiteitQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";

// One workstation: a home of its own, with the folders the programs use.
struct Werkplek {
    testsupport::TemporaryFolder home;

    fs::path Config() const { return home.file("config/Varnholt"); }
    fs::path Instellingen() const { return Config() / "Talvenor.ini"; }
    fs::path LokaleDatabase() const {
        return home.file("data/Varnholt") / EersteStart::lokaalBestand;
    }
    std::string Lokaal(const std::string& query) const {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(LokaleDatabase())).value(query);
    }
};

// While it lives, this process reads the workstation's own ODBC
// configuration, as scripts/run gives it to the programs, and its settings
// folder.
class OdbcVanWerkplek {
public:
    explicit OdbcVanWerkplek(const Werkplek& plek)
        : vorige_(::getenv("ODBCINI")), vorigeConfig_(::getenv("XDG_CONFIG_HOME")) {
        ::setenv("ODBCINI", (plek.Config() / "odbc.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", plek.home.file("config").c_str(), 1);
    }
    ~OdbcVanWerkplek() {
        ::setenv("ODBCINI", vorige_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", vorigeConfig_.c_str(), 1);
    }
    OdbcVanWerkplek(const OdbcVanWerkplek&) = delete;
    OdbcVanWerkplek& operator=(const OdbcVanWerkplek&) = delete;

private:
    std::string vorige_;
    std::string vorigeConfig_;
};

// Every modal window that opens while it lives: its title; the window is
// closed at once.
class GeopendeVensters : public QObject {
public:
    GeopendeVensters() { qApp->installEventFilter(this); }
    ~GeopendeVensters() override { qApp->removeEventFilter(this); }
    GeopendeVensters(const GeopendeVensters&) = delete;
    GeopendeVensters& operator=(const GeopendeVensters&) = delete;

    std::vector<std::string> titels;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* venster = qobject_cast<QDialog*>(object);
        if (event->type() == QEvent::Show && venster && venster->isModal()) {
            titels.push_back(venster->windowTitle().toStdString());
            QTimer::singleShot(0, venster, [venster] { venster->reject(); });
        }
        return false;
    }
};

// The windowed starts need the application the window tests make.
struct Vensters : platform::ui::testing::WidgetTest {
    using WidgetTest::SetUpTestSuite;
};

class AfdelingTest : public StilleStartTest {
protected:
    static void SetUpTestSuite() { Vensters::SetUpTestSuite(); }
    void SetUp() override {
        cluster = testsupport::PostgresCluster::freshDatabase("afdeling");
        ASSERT_EQ(
            testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--postgres", cluster.conninfo()}),
            0);
    }

    // `talvenor -s` on a workstation, with its own ODBC configuration.
    stille_start::Uitkomst StilOp(Werkplek& plek) {
        extra = {{"HOME", Q(plek.home.path())},
                 {"XDG_CONFIG_HOME", Q(plek.home.file("config"))},
                 {"XDG_DATA_HOME", Q(plek.home.file("data"))},
                 {"XDG_STATE_HOME", Q(plek.home.file("state"))}};
        if (fs::exists(plek.Config() / "odbc.ini"))
            extra.emplace_back("ODBCINI", Q(plek.Config() / "odbc.ini"));
        return Voer(
            {"-s", Q(plek.home.file("p.dxf")),
             QString::fromStdString("standaard,Sondix," + stille_start::gefBestand + ",x")});
    }

    // Step 2 of the README: the data source and the Primary DSN.
    void RichtIn(Werkplek& plek) { RichtIn(plek, centraleBron, cluster); }
    void RichtIn(Werkplek& plek, const std::string& bron,
                 const testsupport::PostgresCluster& server) {
        std::ofstream(plek.Config() / "odbc.ini", std::ios::app)
            << "[" << bron << "]\nDriver=" << OdbcEnvironment::postgresDriver
            << "\nServername=" << server.host << "\nPort=" << server.port
            << "\nDatabase=" << server.database << "\nUserName=" << server.user << "\n";
        const std::string ini = testsupport::TemporaryFolder::read(plek.Instellingen());
        std::ofstream(plek.Instellingen()) << std::regex_replace(
            ini, std::regex("Primary DSN=[^\r\n]*"), std::string("Primary DSN=") + bron);
    }

    // A windowed start on the workstation, in this process; `antwoorden`
    // answers its boxes in turn.
    // `bekijk` sees the program once its start is done.
    std::vector<std::string> VensterStart(Werkplek& plek, const std::vector<int>& antwoorden,
                                          const std::function<void(CTalvenorApp&)>& bekijk = {}) {
        ::setenv("XDG_DATA_HOME", plek.home.file("data").c_str(), 1);
        OdbcVanWerkplek odbcVanWerkplek(plek);
        platform::IniSettingsStore instellingen{plek.Instellingen()};
        CTalvenorApp::Omgeving omgeving;
        omgeving.instellingen = &instellingen;
        omgeving.createCommando = PROGRAMDB_CREATE_COMMAND;
        omgeving.helpMap = plek.home.path();
        omgeving.programmaMap = plek.home.path();
        omgeving.logBestand = plek.home.file("talvenor.log");
        std::vector<std::string> samenvattingen;
        omgeving.toonFouten = [&](const std::string& fouten) { samenvattingen.push_back(fouten); };
        platform::ui::testing::ModalScript script;
        for (const int antwoord : antwoorden)
            script.answer(antwoord);
        {
            CTalvenorApp app(TalvenorStartOpties::Lees({}), omgeving);
            EXPECT_TRUE(app.InitInstance());
            if (bekijk)
                bekijk(app);
        }
        EXPECT_TRUE(samenvattingen.empty()) << samenvattingen.front();
        return script.shown();
    }

    // legenda's start on the workstation, its boxes answered OK; the boxes
    // it showed.
    std::vector<platform::MessageBox> LegendaStart(Werkplek& plek,
                                                   const std::vector<std::string>& opties) {
        ::setenv("XDG_DATA_HOME", plek.home.file("data").c_str(), 1);
        OdbcVanWerkplek odbcVanWerkplek(plek);
        platform::IniSettingsStore instellingen{plek.Instellingen()};
        EersteStart eersteStart(PROGRAMDB_CREATE_COMMAND);
        platform::RecordingMessageSink meldingen{platform::AnswerOk, platform::AnswerOk};
        LegendaOpstart opstart(instellingen, eersteStart, meldingen);
        EXPECT_TRUE(opstart.Voer(LegendaStartOpties::Lees(opties)));
        EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1);
        return meldingen.boxes();
    }

    // legenda /m on the workstation adds a legend to the central database.
    long PubliceerLegenda(Werkplek& plek, const std::string& naam) {
        ::setenv("XDG_DATA_HOME", plek.home.file("data").c_str(), 1);
        OdbcVanWerkplek odbcVanWerkplek(plek);
        platform::IniSettingsStore instellingen{plek.Instellingen()};
        EersteStart eersteStart(PROGRAMDB_CREATE_COMMAND);
        platform::RecordingMessageSink meldingen;
        LegendaOpstart opstart(instellingen, eersteStart, meldingen);
        EXPECT_TRUE(opstart.Voer(LegendaStartOpties::Lees({"/m"})));
        EXPECT_EQ(opstart.GetSecondaryDSN(), centraleBron);
        EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1);
        auto& legendas =
            dynamic_cast<kzlClass_RorudozTabel&>(*opstart.GetTabellen()->GetTable(LT_RORUDOZ));
        const long id = legendas.Insert(3, naam, "Gedeeld", 0);
        EXPECT_TRUE(meldingen.boxes().empty());
        return id;
    }

    std::string Centraal(const std::string& query) const {
        return OdbcSession(OdbcEnvironment::postgresConnectionString(cluster)).value(query);
    }

    static QString Q(const fs::path& pad) { return QString::fromStdString(pad.string()); }

    // legenda /m on a workstation whose query time-out is 1 s, every box
    // answered OK, its criterion browser on the first row.
    struct LegendaM {
        Werkplek plek;
        std::unique_ptr<OdbcVanWerkplek> odbc;
        std::unique_ptr<platform::IniSettingsStore> instellingen;
        EersteStart eersteStart{PROGRAMDB_CREATE_COMMAND};
        platform::RecordingMessageSink meldingen;
        std::unique_ptr<LegendaOpstart> opstart;
        std::unique_ptr<LegendaContext> context;
        std::unique_ptr<CCriteriumeenhedenDlg> browser;
    };
    void OpenLegendaM(LegendaM& legenda) {
        Werkplek& plek = legenda.plek;
        ASSERT_EQ(StilOp(plek).code, 0);
        RichtIn(plek);
        std::ofstream(plek.Config() / "Velto.ini") << "[Connections]\nQueryTimeout=1\n";
        ::setenv("XDG_DATA_HOME", plek.home.file("data").c_str(), 1);
        legenda.odbc = std::make_unique<OdbcVanWerkplek>(plek);
        legenda.instellingen = std::make_unique<platform::IniSettingsStore>(plek.Instellingen());
        for (int antwoord = 0; antwoord < 20; ++antwoord)
            legenda.meldingen.script(platform::AnswerOk);
        legenda.opstart = std::make_unique<LegendaOpstart>(*legenda.instellingen,
                                                           legenda.eersteStart, legenda.meldingen);
        ASSERT_TRUE(legenda.opstart->Voer(LegendaStartOpties::Lees({"/m"})));
        ASSERT_EQ(legenda.opstart->GetProgrammaDatabase()->IsConnected(), 1);
        ASSERT_TRUE(legenda.meldingen.boxes().empty());
        legenda.context = std::make_unique<LegendaContext>(LegendaContext{
            *legenda.opstart->GetProgrammaDatabase(), *legenda.opstart->GetTabellen(),
            legenda.meldingen, true, std::chrono::milliseconds(0)});
        legenda.browser = std::make_unique<CCriteriumeenhedenDlg>(*legenda.context);
        legenda.browser->FillFirstList();
        ASSERT_GT(legenda.browser->List(0).count(), 0);
        legenda.browser->SelectRow(0, 0);
    }

    // Every box shown, one a line, for a failure's message.
    static std::string Boxen(const platform::RecordingMessageSink& meldingen) {
        std::string alle;
        for (const platform::MessageBox& box : meldingen.boxes())
            alle += "[" + box.text + "]\n";
        return alle;
    }

    // Every criterion of the central database, by its identity.
    std::string Criteria() const {
        return Centraal("SELECT string_agg(criteriumID || '=' || naam, ';' ORDER BY criteriumID) "
                        "FROM criterium");
    }

    testsupport::PostgresCluster cluster;
};

TEST_F(AfdelingTest, TwoWorkstationsShareTheCentralDatabase) {
    Werkplek eerste;
    Werkplek tweede;
    for (Werkplek* plek : {&eerste, &tweede}) {
        // The first start makes the local database, then the central one is set.
        ASSERT_EQ(StilOp(*plek).code, 0);
        RichtIn(*plek);
        // A silent start never synchronises.
        const std::string voor = plek->Lokaal(syncQuery);
        const stille_start::Uitkomst stil = StilOp(*plek);
        EXPECT_EQ(stil.code, 0) << stil.stderrTekst.toStdString();
        EXPECT_EQ(plek->Lokaal(syncQuery), voor);
    }

    // The first windowed start takes the central database over.
    const std::vector<std::string> gevraagd = VensterStart(eerste, {platform::AnswerYes});
    ASSERT_EQ(gevraagd.size(), 1u);
    EXPECT_NE(gevraagd[0].find("De gegevens in de centrale database zijn verniewd!"),
              std::string::npos);
    EXPECT_EQ(eerste.Lokaal(syncQuery), Centraal(identiteitQuery));

    const long id = PubliceerLegenda(eerste, "Afdelingslegenda");
    ASSERT_GT(id, 0);
    EXPECT_EQ(Centraal("SELECT naam FROM rorudoz WHERE rorudozID = " + std::to_string(id)),
              "Afdelingslegenda");

    const std::string negatief =
        "SELECT naam FROM rorudoz WHERE rorudozID = " + std::to_string(-id);
    ASSERT_EQ(tweede.Lokaal(negatief), "");
    EXPECT_EQ(VensterStart(tweede, {platform::AnswerYes}).size(), 1u);
    EXPECT_EQ(tweede.Lokaal(negatief), "Afdelingslegenda");
    EXPECT_EQ(tweede.Lokaal(syncQuery), Centraal(identiteitQuery));
    // Nothing changed since: the next windowed start asks nothing.
    EXPECT_TRUE(VensterStart(tweede, {}).empty());
}

// The central database's server is down: the windowed start says so once,
// with the driver's reason, and goes on with the local database.
TEST_F(AfdelingTest, AnUnreachableCentralDatabaseIsOneBoxWithItsReason) {
    Werkplek plek;
    ASSERT_EQ(StilOp(plek).code, 0);
    testsupport::PostgresCluster weg = cluster;
    weg.port = 1;
    RichtIn(plek, "talvenor_weg", weg);
    const std::vector<std::string> getoond = VensterStart(plek, {platform::AnswerOk});
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_NE(getoond[0].find("Kan geen verbinding maken met de centrale database!"),
              std::string::npos);
    EXPECT_NE(getoond[0].find("Connection refused"), std::string::npos) << getoond[0];
    // libpq indents its hint with a tab, which a box shows as a wide gap.
    EXPECT_NE(getoond[0].find("Is the server running"), std::string::npos) << getoond[0];
    EXPECT_EQ(getoond[0].find('\t'), std::string::npos) << getoond[0];
}

// The central database's server takes connections and never answers (stopped
// with SIGSTOP): Talvenor's and legenda's windowed starts wait no longer than
// the login time-out of the settings, say so in one box and go on with the
// local database.
TEST_F(AfdelingTest, ACentralDatabaseThatDoesNotAnswerIsOneBoxAfterTheLoginTimeout) {
    Werkplek plek;
    ASSERT_EQ(StilOp(plek).code, 0);
    StillePostgresServer gestopt;
    ASSERT_TRUE(gestopt.IsGestopt());
    RichtIn(plek, "talvenor_gestopt", gestopt.server);
    std::ofstream(plek.Config() / "Velto.ini") << "[Connections]\nLoginTimeout=2\n";

    const std::vector<std::string> getoond = VensterStart(plek, {platform::AnswerOk});
    ASSERT_EQ(getoond.size(), 1u);
    const std::vector<platform::MessageBox> legenda = LegendaStart(plek, {});
    ASSERT_EQ(legenda.size(), 1u);
    for (const std::string& tekst : {getoond[0], legenda[0].text}) {
        EXPECT_NE(tekst.find("Kan geen verbinding maken met de centrale database!"),
                  std::string::npos);
        EXPECT_NE(tekst.find("timeout expired"), std::string::npos) << tekst;
    }
}

// Stops (SIGSTOP) the backend of the central server that starts to wait for
// a table another session holds locked, as a backend that stops answering
// in the middle of a statement; continues it when it goes.
class GestopteBackend {
public:
    GestopteBackend(const testsupport::PostgresCluster& server, const std::string& tabel)
        : houder_(OdbcEnvironment::postgresConnectionString(server)),
          kijker_(OdbcEnvironment::postgresConnectionString(server)) {
        houder_.execute("BEGIN");
        houder_.execute("LOCK TABLE " + tabel + " IN ACCESS EXCLUSIVE MODE");
        stopper_ = std::thread([this] {
            while (!klaar_) {
                const std::string pid = kijker_.value(
                    "SELECT COALESCE(MIN(pid), 0) FROM pg_stat_activity WHERE wait_event_type = "
                    "'Lock' AND datname = current_database()");
                if (pid != "0" && ::kill(std::stoi(pid), SIGSTOP) == 0) {
                    backend_ = std::stoi(pid);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~GestopteBackend() {
        klaar_ = true;
        stopper_.join();
        if (backend_ > 0)
            ::kill(backend_, SIGCONT);
        houder_.execute("ROLLBACK");
    }
    GestopteBackend(const GestopteBackend&) = delete;
    GestopteBackend& operator=(const GestopteBackend&) = delete;

    bool IsGestopt() const { return backend_ > 0; }

private:
    OdbcSession houder_;
    OdbcSession kijker_;
    std::atomic<bool> klaar_{false};
    std::atomic<int> backend_{0};
    std::thread stopper_;
};

// The central database's backend stops answering while the windowed start
// synchronises its reference data ("Synchroniseren van Referentiedata..."),
// after the first tables were copied: after the query time-out of the
// settings the start says so in one box, goes on with the local database as
// it was, and opens its main window.
TEST_F(AfdelingTest, ABackendThatStopsDuringTheSyncIsOneBoxAndTheStartGoesOn) {
    Werkplek plek;
    ASSERT_EQ(StilOp(plek).code, 0);
    RichtIn(plek);
    std::ofstream(plek.Config() / "Velto.ini") << "[Connections]\nQueryTimeout=1\n";
    OdbcSession centraal(OdbcEnvironment::postgresConnectionString(cluster));
    synctest::changeCentral(centraal);
    OdbcSession lokaal(OdbcEnvironment::sqliteConnectionString(plek.LokaleDatabase()));
    const synctest::Snapshot voor = synctest::snapshot(lokaal);
    bool hoofdvenster = false;
    std::vector<std::string> getoond;
    {
        GestopteBackend gestopt(cluster, "activex");
        getoond =
            VensterStart(plek, {platform::AnswerYes, platform::AnswerOk}, [&](CTalvenorApp& app) {
                hoofdvenster = app.GetMainFrame() && app.GetMainFrame()->isVisible();
            });
        EXPECT_TRUE(gestopt.IsGestopt());
    }
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_NE(getoond[0].find("De gegevens in de centrale database zijn verniewd!"),
              std::string::npos);
    EXPECT_NE(getoond[1].find("De lokale database is niet gesynchroniseerd en is gebleven zoals "
                              "hij was: de tabel activex"),
              std::string::npos)
        << getoond[1];
    EXPECT_TRUE(hoofdvenster);
    EXPECT_EQ(synctest::changedTables(voor, synctest::snapshot(lokaal)),
              std::vector<std::string>{});
}

// legenda /m changes a criterion ("Wijzigen >>", then "Wijzigen") while
// the central database's backend stops answering in the middle of the
// write: after the query time-out of the settings one box says so, the
// dialog keeps what was typed, and the central database holds nothing of
// the change.
TEST_F(AfdelingTest, ABackendThatStopsDuringAnEditIsOneBoxAndNothingIsWritten) {
    LegendaM legenda;
    OpenLegendaM(legenda);
    if (HasFatalFailure())
        return;
    const std::string voor = Criteria();
    platform::RecordingMessageSink& meldingen = legenda.meldingen;
    CCriteriumeenhedenDlg& browser = *legenda.browser;
    bool gestoptGezien = false;
    QString getypt;
    platform::ui::testing::ModalScript script;
    script.act([&](QWidget* venster) {
        auto* naam = venster->findChild<QLineEdit*>();
        ASSERT_TRUE(naam);
        naam->setText(naam->text() + " gewijzigd");
        {
            GestopteBackend gestopt(cluster, "criterium");
            static_cast<QDialog*>(venster)->accept();
            gestoptGezien = gestopt.IsGestopt();
        }
        getypt = naam->text();
        EXPECT_TRUE(venster->isVisible());
        static_cast<QDialog*>(venster)->reject();
    });
    browser.RunLevelCommand(0, BrowserDialog::Change);
    EXPECT_EQ(script.unusedSteps(), 0u);
    EXPECT_TRUE(gestoptGezien);
    EXPECT_TRUE(getypt.endsWith(" gewijzigd"));
    const std::string alle = Boxen(meldingen);
    ASSERT_EQ(meldingen.boxes().size(), 1u) << alle;
    EXPECT_NE(meldingen.boxes()[0].text.find("UPDATE criterium"), std::string::npos) << alle;
    EXPECT_NE(meldingen.boxes()[0].text.find("08S01"), std::string::npos) << alle;
    EXPECT_EQ(Criteria(), voor);
}

// legenda /m presses "Wijzigen >>" on a criterion while the central
// database's backend stops answering in the middle of reading the row: after
// the query time-out of the settings one box gives the reason, no change
// dialog opens on empty fields, and the central database is left as it was.
TEST_F(AfdelingTest, ABackendThatStopsDuringTheReadOfAChangeIsOneBoxAndNoDialog) {
    LegendaM legenda;
    OpenLegendaM(legenda);
    if (HasFatalFailure())
        return;
    const std::string voor = Criteria();
    platform::RecordingMessageSink& meldingen = legenda.meldingen;
    CCriteriumeenhedenDlg& browser = *legenda.browser;
    GeopendeVensters geopend;
    bool gestoptGezien = false;
    {
        GestopteBackend gestopt(cluster, "criterium");
        browser.RunLevelCommand(0, BrowserDialog::Change);
        gestoptGezien = gestopt.IsGestopt();
    }
    EXPECT_TRUE(gestoptGezien);
    EXPECT_EQ(geopend.titels, std::vector<std::string>{});
    const std::string alle = Boxen(meldingen);
    ASSERT_EQ(meldingen.boxes().size(), 1u) << alle;
    EXPECT_NE(meldingen.boxes()[0].text.find("from criterium where criteriumid"), std::string::npos)
        << alle;
    EXPECT_NE(meldingen.boxes()[0].text.find("08S01"), std::string::npos) << alle;
    EXPECT_EQ(Criteria(), voor);
}

// After legenda /m told that the central database stopped answering, its
// next command connects anew: while the database takes no connections one
// box says it cannot be edited now and no dialog opens; once it does, the
// change dialog opens on the criterion as stored and its change is written.
TEST_F(AfdelingTest, AfterALostConnectionTheNextCommandConnectsAnewOrSaysItCannot) {
    LegendaM legenda;
    OpenLegendaM(legenda);
    if (HasFatalFailure())
        return;
    platform::RecordingMessageSink& meldingen = legenda.meldingen;
    CCriteriumeenhedenDlg& browser = *legenda.browser;
    {
        GestopteBackend gestopt(cluster, "criterium");
        browser.RunLevelCommand(0, BrowserDialog::Change);
        ASSERT_TRUE(gestopt.IsGestopt());
    }
    ASSERT_EQ(meldingen.boxes().size(), 1u) << Boxen(meldingen);
    ASSERT_TRUE(legenda.opstart->GetProgrammaDatabase()->IsConnectionLost());

    testsupport::PostgresCluster beheer = cluster;
    beheer.database = "postgres";
    OdbcSession beheerder(OdbcEnvironment::postgresConnectionString(beheer));
    beheerder.execute("ALTER DATABASE \"" + cluster.database + "\" WITH ALLOW_CONNECTIONS false");
    {
        GeopendeVensters geopend;
        browser.RunLevelCommand(0, BrowserDialog::Change);
        EXPECT_EQ(geopend.titels, std::vector<std::string>{});
    }
    beheerder.execute("ALTER DATABASE \"" + cluster.database + "\" WITH ALLOW_CONNECTIONS true");
    ASSERT_GE(meldingen.boxes().size(), 2u) << Boxen(meldingen);
    EXPECT_EQ(meldingen.boxes().back().text,
              "De centrale database antwoordt niet; er kan nu niets gelezen of gewijzigd worden. "
              "Probeer het later opnieuw.")
        << Boxen(meldingen);

    const std::size_t boxenVoor = meldingen.boxes().size();
    const std::string voor = Criteria();
    QString gelezen;
    platform::ui::testing::ModalScript script;
    script.act([&](QWidget* venster) {
        auto* naam = venster->findChild<QLineEdit*>();
        ASSERT_TRUE(naam);
        gelezen = naam->text();
        naam->setText(naam->text() + " weer");
        static_cast<QDialog*>(venster)->accept();
    });
    browser.RunLevelCommand(0, BrowserDialog::Change);
    EXPECT_EQ(script.unusedSteps(), 0u);
    EXPECT_EQ(meldingen.boxes().size(), boxenVoor) << Boxen(meldingen);
    EXPECT_FALSE(gelezen.isEmpty());
    EXPECT_NE(Criteria(), voor);
    EXPECT_NE(Criteria().find(gelezen.toStdString() + " weer"), std::string::npos) << Criteria();
}

} // namespace
