// A silent start that reads the Tarvik database: a login that cannot connect
// and a server that goes away while the set is read end with what stopped
// them, not with the user's name taken for a missing file.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/socket.h"
#include "talvenor/shell/app/tests/stille_postgres_server.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "talvenor/shell/app/tests/verbrekende_doorgang.h"
#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/run_program.h"
#include "tools/velto-server/tests/velto_server_process.h"

namespace {

using stille_start::StilleStartTest;
using stille_start::Uitkomst;

// A loopback port that nothing listens on.
int VrijePoort() {
    const int luister = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(luister, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
    socklen_t lengte = sizeof adres;
    ::getsockname(luister, reinterpret_cast<sockaddr*>(&adres), &lengte);
    ::close(luister);
    return ntohs(adres.sin_port);
}

std::string NieuweBronNaam(const std::string& stam) {
    static int aantal = 0;
    return stam + "_" + std::to_string(++aantal);
}

class TarvikStilleStartTest : public StilleStartTest {
protected:
    Uitkomst Teken(const std::string& login) {
        return Voer({"-s", Uitvoer(), QString::fromStdString("standaard,TarvikSbb5," + login)});
    }
    // The silent start's one line names the reason and never the password
    // or the login as a file.
    void VerwachtRegel(const Uitkomst& uitkomst, const std::string& reden) {
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 2) << fout;
        EXPECT_NE(fout.find(reden), std::string::npos) << fout;
        EXPECT_EQ(fout.find("bestaat niet"), std::string::npos) << fout;
        EXPECT_EQ(fout.find("geheim"), std::string::npos) << fout;
        EXPECT_NE(Log().find(reden), std::string::npos) << Log();
        EXPECT_FALSE(stille_start::fs::exists(home.file("p.dxf")));
    }
};

// The made-up Tarvik database on the test cluster, as a data source.
class TarvikOpPostgres : public TarvikStilleStartTest {
protected:
    void SetUp() override {
        cluster = testsupport::PostgresCluster::freshDatabase("tarvik_stil");
        ASSERT_EQ(
            testsupport::runProgram({TARVIK_CREATE_COMMAND, "--postgres", cluster.conninfo()}), 0);
        bron = NieuweBronNaam("tarvik_pg");
        odbc.addPostgresDataSource(bron, cluster);
    }

    testsupport::PostgresCluster cluster;
    std::string bron;
};

TEST_F(TarvikOpPostgres, ASectionSetNamedInTheStartTextIsDrawn) {
    const Uitkomst uitkomst = Teken(cluster.user + ",geheim," + bron + ",17");
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    VerwachtSchoneAudit();
}

// A login that does not connect says why; a velto-server address says
// whether nothing listens there, the host is unknown or the server does not
// answer (it takes the connection and stays silent, as a stopped one does),
// which the login time-out of the settings ends.
TEST_F(TarvikOpPostgres, ALoginThatDoesNotConnectEndsWithTheDriversReason) {
    home.write("config/Varnholt/Velto.ini", "[Connections]\nLoginTimeout=1\n");
    platform::TcpListener stil("127.0.0.1", 0);
    const std::string vrij = std::to_string(VrijePoort());
    const std::string zwijgend = std::to_string(stil.port());
    struct Geval {
        std::string login;
        std::string reden;
    };
    const Geval gevallen[] = {
        {"niemand,geheim," + bron + ",17", "role \"niemand\" does not exist"},
        {"jan,geheim,geen_bron,17", "Data source name not found"},
        {"jan,geheim," + bron + "@127.0.0.1:" + vrij + ",17",
         "Kon geen connectie maken met 127.0.0.1:" + vrij +
             ": de verbinding werd geweigerd (geen server op die poort)"},
        {"jan,geheim," + bron + "@geen-server.invalid:7700,17",
         "Kon geen connectie maken met geen-server.invalid:7700: onbekende host"},
        {"jan,geheim," + bron + "@127.0.0.1:" + zwijgend + ",17",
         "Kon geen connectie maken met 127.0.0.1:" + zwijgend + ": geen antwoord binnen 1 s"},
        {"jan,geheim,,17", "de invoer noemt geen gegevensbron"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.login);
        const Uitkomst uitkomst = Teken(geval.login);
        VerwachtRegel(uitkomst, "Inloggen mislukt!");
        VerwachtRegel(uitkomst, geval.reden);
    }
}

// A PostgreSQL data source served by velto-server whose server takes the
// connection and never answers (stopped, or an address where nothing
// answers): the server gives its own connect up at its login time-out, so
// the start ends there with the reason, not at the run's time limit.
TEST_F(TarvikStilleStartTest, APostgresSourceThatDoesNotAnswerBehindTheServerEndsTheLogin) {
    StillePostgresServer gestopt;
    ASSERT_TRUE(gestopt.IsGestopt());
    platform::TcpListener stil("127.0.0.1", 0);
    testsupport::PostgresCluster nergens = gestopt.server;
    nergens.port = stil.port();
    for (const testsupport::PostgresCluster& zwijgend : {gestopt.server, nergens}) {
        SCOPED_TRACE(zwijgend.port);
        testsupport::TemporaryFolder map;
        const std::string bron = NieuweBronNaam("tarvik_zwijgend");
        odbc.addPostgresDataSource(bron, zwijgend);
        velto_server_test::VeltoServerProcess server;
        ASSERT_NO_FATAL_FAILURE(server.start(map.path(), "login-timeout=1", {bron}));
        const Uitkomst uitkomst =
            Teken("jan,geheim," + bron + "@127.0.0.1:" + server.port() + ",17");
        VerwachtRegel(uitkomst, "Inloggen mislukt!");
        VerwachtRegel(uitkomst, "timeout");
    }
}

// Without windows nobody can choose the set: the start text must name it.
TEST_F(TarvikOpPostgres, ASilentStartWithoutASetNumberSaysItNeedsOne) {
    const Uitkomst uitkomst = Teken(cluster.user + ",geheim," + bron);
    VerwachtRegel(uitkomst, "Een stille start heeft een setnummer nodig: "
                            "gebruiker,wachtwoord,gegevensbron,setnummer");
}

// The made-up Tarvik database as a SQLite file, served by velto-server
// behind a relay that kills the server at the first statement holding the
// mark: when the set's objects are asked for, or while the first object is
// read.
TEST_F(TarvikStilleStartTest, AServerGoneWhileReadingEndsWithTheLostConnection) {
    for (const std::string teken : {"section_set_object", "lth_description"}) {
        SCOPED_TRACE(teken);
        testsupport::TemporaryFolder map;
        ASSERT_EQ(testsupport::runProgram({TARVIK_CREATE_COMMAND, map.path().string()}), 0);
        const std::string bron = NieuweBronNaam("tarvik_lite");
        odbc.addSqliteDataSource(bron, map.file("tarvik.db"));
        velto_server_test::VeltoServerProcess server;
        ASSERT_NO_FATAL_FAILURE(server.start(map.path(), "", {bron}));
        VerbrekendeDoorgang doorgang(std::stoi(server.port()), teken,
                                     [&server] { server.signal(SIGKILL); });
        const Uitkomst uitkomst =
            Teken("jan,geheim," + bron + "@127.0.0.1:" + std::to_string(doorgang.Poort()) + ",17");
        ASSERT_TRUE(doorgang.IsVerbroken());
        VerwachtRegel(uitkomst, "De verbinding met velto-server op 127.0.0.1:" +
                                    std::to_string(doorgang.Poort()) + " is verbroken");
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(fout.find("is leeg"), std::string::npos) << fout;
        EXPECT_EQ(fout.find("Kan geen ruimte"), std::string::npos) << fout;
    }
}

} // namespace
