#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings_store.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::TemporaryFolder;

std::string Waarde(const fs::path& database, const std::string& parameter) {
    return OdbcSession(OdbcEnvironment::sqliteConnectionString(database))
        .value("SELECT waarde FROM s_database WHERE parameter = '" + parameter + "'");
}

// What an interrupted first start left in the data folder.
struct Onderbroken {
    const char* naam;
    const char* aanwezig;
    const char* ontbrekend;
};

void PrintTo(const Onderbroken& geval, std::ostream* uit) {
    *uit << geval.naam;
}

class EersteStartVerplaatsing : public testsupport::OdbcTest {
protected:
    fs::path map() const { return scratch("Varnholt"); }
    // The names in the data folder, sorted.
    std::vector<std::string> Bestandsnamen() const {
        std::vector<std::string> namen;
        for (const auto& entry : fs::directory_iterator(map()))
            namen.push_back(entry.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // The pair a first start leaves, and nothing else.
    static std::vector<std::string> HetPaar() {
        return {EersteStart::centraalBestand, EersteStart::lokaalBestand};
    }
    static void Schrijf(const fs::path& bestand, const std::string& tekst) {
        std::ofstream(bestand, std::ios::binary) << tekst;
    }

    EersteStart eersteStart{PROGRAMDB_CREATE_COMMAND};
    platform::IniSettingsStore instellingen{scratch("Talvenor.ini")};
};

class EersteStartTest : public EersteStartVerplaatsing,
                        public ::testing::WithParamInterface<Onderbroken> {};

// The database that is there is kept as it is (the local one holds the
// user's own definitions); only the other one is made, beside whatever the
// interrupted create left half-written.
TEST_P(EersteStartTest, MakesOnlyTheMissingDatabaseAndKeepsTheOther) {
    const Onderbroken& geval = GetParam();
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("eerder").string()}), 0);
    fs::create_directories(map());
    fs::copy_file(scratch("eerder") / geval.aanwezig, map() / geval.aanwezig);
    const std::string half = std::string(geval.ontbrekend) + ".partial";
    fs::copy_file(scratch("eerder") / geval.aanwezig, map() / half);
    const std::string bewaard = TemporaryFolder::read(map() / geval.aanwezig);

    ASSERT_TRUE(eersteStart.Voer(instellingen, map())) << eersteStart.Fout();

    EXPECT_TRUE(TemporaryFolder::read(map() / geval.aanwezig) == bewaard)
        << geval.aanwezig << " was changed";
    const fs::path centraal = map() / EersteStart::centraalBestand;
    const fs::path lokaal = map() / EersteStart::lokaalBestand;
    EXPECT_EQ(Waarde(centraal, "database_version"), "1.80");
    EXPECT_EQ(Waarde(lokaal, "database_version"), "1.80");
    EXPECT_EQ(Waarde(centraal, "sync_databaseID"), "");
    // Not recorded as synchronised with the central database it did not come
    // from: the next synchronisation brings the two in line.
    EXPECT_NE(Waarde(lokaal, "sync_databaseID"), "");
    EXPECT_NE(Waarde(lokaal, "sync_databaseID"), Waarde(centraal, "databaseID"));
    // The shipped rows as the create command writes them: texts keep their
    // line ends, and the local copies stand under negated identifiers.
    const fs::path gemaakt =
        geval.aanwezig == std::string(EersteStart::lokaalBestand) ? centraal : lokaal;
    const std::string rijen = "SELECT group_concat(boorstaattemplateID || ':' || templatexml, "
                              "'|') FROM boorstaattemplate";
    const std::string verwacht =
        OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("eerder") / gemaakt.filename()))
            .value(rijen);
    EXPECT_NE(verwacht.find('\n'), std::string::npos);
    EXPECT_EQ(OdbcSession(OdbcEnvironment::sqliteConnectionString(gemaakt)).value(rijen), verwacht);
    EXPECT_EQ(Bestandsnamen(), HetPaar());
    EXPECT_EQ(instellingen.text(programDatabaseSection, primaryDsnKey), centraal.string());
    EXPECT_EQ(instellingen.text(programDatabaseSection, secondaryDsnKey), lokaal.string());
}

// A start broken off while it moved its pair in: what it moved is made again
// with the rest, so the pair belongs together; a database it did not move
// (the user's) stays. Its working folder and half files go too.
TEST_F(EersteStartVerplaatsing, APairThatAnInterruptedStartWasMovingInIsMadeAgain) {
    const struct {
        const char* naam;
        std::vector<std::string> verplaatst;
        bool centraalBlijft;
    } gevallen[] = {
        {"both were moving", {EersteStart::centraalBestand, EersteStart::lokaalBestand}, false},
        {"only the local one was moving", {EersteStart::lokaalBestand}, true},
    };
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("eerder").string()}), 0);
    const fs::path centraal = map() / EersteStart::centraalBestand;
    const fs::path lokaal = map() / EersteStart::lokaalBestand;
    for (const auto& geval : gevallen) {
        fs::remove_all(map());
        fs::create_directories(map() / ".eerste-start-k4pUt9");
        fs::copy_file(scratch("eerder") / EersteStart::centraalBestand, centraal);
        fs::copy_file(scratch("eerder") / EersteStart::centraalBestand,
                      map() / ".eerste-start-k4pUt9" / EersteStart::lokaalBestand);
        Schrijf(map() / "talvenor_user.db.partial-journal", "half");
        std::string lijst;
        for (const std::string& naam : geval.verplaatst)
            lijst += naam + "\n";
        Schrijf(map() / ".eerste-start-verplaatst", lijst);
        const std::string eerder = Waarde(centraal, "databaseID");

        ASSERT_TRUE(eersteStart.Voer(instellingen, map())) << geval.naam << eersteStart.Fout();

        EXPECT_EQ(Waarde(centraal, "databaseID") == eerder, geval.centraalBlijft) << geval.naam;
        if (!geval.centraalBlijft) {
            EXPECT_EQ(Waarde(lokaal, "sync_databaseID"), Waarde(centraal, "databaseID"))
                << geval.naam;
        }
        EXPECT_EQ(Waarde(lokaal, "database_version"), "1.80") << geval.naam;
        EXPECT_EQ(Bestandsnamen(), HetPaar()) << geval.naam;
    }
}

// A first start killed at any moment leaves nothing that the next start
// takes for a ready database: that start makes a whole pair that belongs
// together, and no half file stays behind.
TEST_F(EersteStartVerplaatsing, AStartKilledAtAnyMomentLeavesNoHalfDatabase) {
    const int wachttijdenMicroseconden[] = {0, 1000, 3000, 10000, 30000, 60000, 120000, 250000};
    for (const int wachttijd : wachttijdenMicroseconden) {
        fs::remove_all(map());
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            platform::IniSettingsStore eigen{scratch("Kind.ini")};
            ::_exit(eersteStart.Voer(eigen, map()) ? 0 : 1);
        }
        ::usleep(static_cast<useconds_t>(wachttijd));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);

        ASSERT_TRUE(eersteStart.Voer(instellingen, map())) << wachttijd << eersteStart.Fout();

        const fs::path centraal = map() / EersteStart::centraalBestand;
        const fs::path lokaal = map() / EersteStart::lokaalBestand;
        EXPECT_EQ(Waarde(lokaal, "sync_databaseID"), Waarde(centraal, "databaseID")) << wachttijd;
        for (const fs::path& database : {centraal, lokaal}) {
            OdbcSession sessie(OdbcEnvironment::sqliteConnectionString(database));
            EXPECT_EQ(sessie.value("PRAGMA integrity_check"), "ok") << wachttijd << database;
            EXPECT_EQ(sessie.value("SELECT count(*) FROM parameter"), "144")
                << wachttijd << database;
        }
        EXPECT_EQ(Bestandsnamen(), HetPaar()) << wachttijd;
    }
}

// A store that keeps several values all or none, and cannot keep one key.
class WeigerendeStore : public platform::SettingsStore {
public:
    explicit WeigerendeStore(std::string geweigerd) : m_Geweigerd(std::move(geweigerd)) {}
    std::optional<std::string> find(std::string_view section, std::string_view key) const override {
        const auto waarde = m_Waarden.find(std::string(section) + "/" + std::string(key));
        if (waarde == m_Waarden.end())
            return std::nullopt;
        return waarde->second;
    }
    bool write(std::string_view section, std::string_view key, std::string_view value) override {
        if (key == m_Geweigerd)
            return false;
        m_Waarden[std::string(section) + "/" + std::string(key)] = value;
        return true;
    }
    bool remove(std::string_view, std::string_view) override { return false; }
    bool writeAll(std::string_view section, const Values& values) override {
        for (const auto& [key, value] : values)
            if (key == m_Geweigerd)
                return false;
        return SettingsStore::writeAll(section, values);
    }
    bool IsLeeg() const { return m_Waarden.empty(); }

private:
    std::string m_Geweigerd;
    std::map<std::string, std::string> m_Waarden;
};

// The data sources are written together: a store that cannot keep one of
// them is left without the others, not with a pair that names half of it.
TEST(ProgramDatabaseSettingsWrite, WritesTheSourcesAllOrNone) {
    for (const char* geweigerd : {primaryDsnKey, secondaryDsnKey, autoSyncKey}) {
        WeigerendeStore store(geweigerd);
        EXPECT_EQ(WriteProgramDatabaseSettings(store, {"main.db", "user.db", 1}, 1),
                  SettingsWrite::Failed)
            << geweigerd;
        EXPECT_TRUE(store.IsLeeg()) << geweigerd;
    }
    WeigerendeStore store("");
    EXPECT_EQ(WriteProgramDatabaseSettings(store, {"main.db", "user.db", 1}, 1),
              SettingsWrite::Written);
    EXPECT_EQ(StoredProgramDatabaseSettings(store, {}).secondaryDsn, "user.db");
}

const Onderbroken onderbroken[] = {
    {"OnlyTheCentral", EersteStart::centraalBestand, EersteStart::lokaalBestand},
    {"OnlyTheLocal", EersteStart::lokaalBestand, EersteStart::centraalBestand},
};

INSTANTIATE_TEST_SUITE_P(Gevallen, EersteStartTest, ::testing::ValuesIn(onderbroken),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace
