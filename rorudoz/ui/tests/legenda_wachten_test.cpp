// legenda's start-up while a database it connects to never answers: a
// window says at once what it waits for and how long at most, before the
// login begins, and is gone when the box that ends the wait shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "rorudoz/model/legenda_opstart.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/wacht_venster.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// What happened, in order, from the user-interface thread and the server's.
class Gebeurtenissen {
public:
    // Called from the user-interface thread and from the server thread; the lock makes the order
    // of the list the order in which the events were noted.
    void Voeg(const std::string& gebeurtenis) {
        std::lock_guard<std::mutex> slot(m_Slot);
        m_Lijst.push_back(gebeurtenis);
    }
    // Returns a copy made under the lock, so the caller can go through it while the other thread
    // adds to the list.
    std::vector<std::string> Lijst() {
        std::lock_guard<std::mutex> slot(m_Slot);
        return m_Lijst;
    }
    // The place of the first that begins with the text; the end when none does.
    std::size_t Plaats(const std::string& begin) {
        // Works on one copy and takes no lock itself: Lijst() locks m_Slot, and a std::mutex may
        // not be locked twice by the same thread.
        const std::vector<std::string> lijst = Lijst();
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].rfind(begin, 0) == 0)
                return i;
        return lijst.size();
    }

private:
    std::mutex m_Slot;
    std::vector<std::string> m_Lijst;
};

// The window as the start-up shows it, with what it showed noted.
class GevolgdWachtVenster : public LegendaWachtMelding {
public:
    // Keeps references, so the window and the list of events have to outlive this object.
    GevolgdWachtVenster(CWachtVenster& venster, Gebeurtenissen& gebeurtenissen,
                        std::function<void()> bijCentrale)
        : m_Venster(venster), m_Gebeurtenissen(gebeurtenissen),
          m_BijCentrale(std::move(bijCentrale)) {}
    // Shows the text first and then notes what the window really displays and whether it is
    // visible, so a window that failed to appear is recorded as "verborgen: ".
    void Toon(const std::string& tekst) override {
        m_Venster.Toon(tekst);
        m_Gebeurtenissen.Voeg(std::string(m_Venster.isVisible() ? "getoond: " : "verborgen: ") +
                              m_Venster.Tekst().toStdString());
        // Matches the text of the synchronisation, not "centrale programma database (", so the
        // callback runs in the first case of the test and not in the second.
        if (tekst.find("centrale database (") != std::string::npos)
            m_BijCentrale();
    }
    void Verberg() override { m_Venster.Verberg(); }

private:
    CWachtVenster& m_Venster;
    Gebeurtenissen& m_Gebeurtenissen;
    std::function<void()> m_BijCentrale;
};

class LegendaWachtenTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        OdbcForAllTests();
        vorigeData_ = ::getenv("XDG_DATA_HOME");
        vorigeConfig_ = ::getenv("XDG_CONFIG_HOME");
        ::setenv("XDG_DATA_HOME", map.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", map.file("config").c_str(), 1);
        // The folder is made first, because an ofstream does not create one. LoginTimeout=1 keeps
        // the test short and is the 1 s that the window's text has to mention.
        fs::create_directories(map.file("config/Varnholt"));
        std::ofstream(map.file("config/Varnholt/Velto.ini")) << "[Connections]\nLoginTimeout=1\n";
        ASSERT_TRUE(eersteStart.Voer(instellingen, map.file("data/Varnholt")))
            << eersteStart.Fout();
    }
    void TearDown() override {
        ::setenv("XDG_DATA_HOME", vorigeData_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", vorigeConfig_.c_str(), 1);
    }

    // Declared before the settings and the first start, since members are built in this order and
    // the path of Talvenor.ini comes from this folder.
    testsupport::TemporaryFolder map;
    platform::IniSettingsStore instellingen{map.file("Talvenor.ini")};
    EersteStart eersteStart{PROGRAMDB_CREATE_COMMAND};

private:
    std::string vorigeData_;
    std::string vorigeConfig_;
};

// The central database is a PostgreSQL data source at an address that takes
// the connection and never answers: the synchronisation of a start, and the
// connection of legenda /m.
TEST_F(LegendaWachtenTest, AWindowShowsTheWaitBeforeTheLoginToADatabaseThatDoesNotAnswer) {
    // Per case: the start options, the beginning of the waiting text, and the beginning of the
    // message that ends the wait.
    const struct {
        std::vector<std::string> opties;
        std::string wacht;
        std::string melding;
    } gevallen[] = {
        {{},
         "Verbinden met de centrale database (",
         "Kan geen verbinding maken met de centrale database!"},
        {{"/m"},
         "Verbinden met de centrale programma database (",
         "De centrale programma database ("},
    };
    // Gives each round its own data source name, talvenor_stil_1 and then talvenor_stil_2, because
    // the ODBC configuration is shared by the whole test program.
    static int aantal = 0;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wacht);
        const std::string bron = "talvenor_stil_" + std::to_string(++aantal);
        // Port 0 lets the system choose a free port, which is then read back for the data source.
        platform::TcpListener stil("127.0.0.1", 0);
        testsupport::PostgresCluster nergens;
        nergens.host = "127.0.0.1";
        nergens.port = stil.port();
        nergens.user = "nobody";
        nergens.database = "nothing";
        OdbcForAllTests().addPostgresDataSource(bron, nergens);
        instellingen.setText(programDatabaseSection, primaryDsnKey, bron);

        Gebeurtenissen gebeurtenissen;
        // Keeps the accepted socket open until the round ends. Destroyed at once, it would close
        // the connection, and the client would see an end instead of silence.
        std::vector<platform::TcpSocket> verbindingen;
        std::thread server([&] {
            try {
                // The wait is bounded so that join() returns even when nobody connects. The
                // exception is caught here because one that leaves a thread ends the program; the
                // missing "verbinding" then makes the checks below fail.
                verbindingen.push_back(stil.accept(platform::Timeout(120000)));
                gebeurtenissen.Voeg("verbinding");
            } catch (const std::exception&) {
            }
        });
        CWachtVenster venster;
        GevolgdWachtVenster gevolgd(venster, gebeurtenissen,
                                    [&venster] { saveScreenshot(venster, "legenda_verbinden"); });
        platform::ui::testing::ModalScript script;
        script.act([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            // Notes whether the waiting window was still visible when the box came. "melding bij
            // wachten: " does not match the prefix sought below, so a window hidden too late fails
            // the test.
            gebeurtenissen.Voeg(
                std::string(venster.isVisible() ? "melding bij wachten: " : "melding: ") +
                box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
        });
        platform::ui::MessageBoxSink meldingen;
        {
            LegendaOpstart opstart(instellingen, eersteStart, meldingen);
            opstart.SetWachtMelding(&gevolgd);
            opstart.Voer(LegendaStartOpties::Lees(geval.opties));
        }
        // After the join the server thread adds nothing more, so the events read below are
        // complete.
        server.join();
        EXPECT_FALSE(venster.isVisible());

        // In the first round this looks for "getoond: Verbinden met de centrale database
        // (talvenor_stil_1)..." followed by the line with the 1 s.
        const std::size_t getoond =
            gebeurtenissen.Plaats("getoond: " + geval.wacht + bron +
                                  ")...\n"
                                  "Er wordt ten hoogste 1 s op een antwoord gewacht.");
        const std::size_t verbinding = gebeurtenissen.Plaats("verbinding");
        const std::size_t melding = gebeurtenissen.Plaats("melding: " + geval.melding);
        const std::vector<std::string> lijst = gebeurtenissen.Lijst();
        std::string alles;
        for (const std::string& gebeurtenis : lijst)
            alles += gebeurtenis + "\n";
        // An event that is missing gets the size of the list as its place. The last check proves
        // that the message is there, and through the chain of smaller places the other two are
        // there as well, in the right order.
        EXPECT_LT(getoond, verbinding) << alles;
        EXPECT_LT(verbinding, melding) << alles;
        EXPECT_LT(melding, lijst.size()) << alles;
    }
}

} // namespace
