#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "tools/testsupport/run_program.h"

// Talvenor from a fresh home whose path holds letters Windows-1252 lacks, a
// byte that is no UTF-8 or a backslash, started silently and in its windows;
// and on the data sources Komvell registers in such a folder.
namespace {

using namespace stille_start;

// "Ωmega łukasz", "Łódź 日本", and the names that already worked (ü, €, a
// line break).
const std::vector<std::string> thuisNamen = {"\xCE\xA9mega \xC5\x82ukasz", "back\\slash",
                                             "bad\xFF\xFE", "\xC3\xBC\xE2\x82\xAC\nz"};
const std::string lodzJapan = "\xC5\x81\xC3\xB3"
                              "d\xC5\xBA \xE6\x97\xA5\xE6\x9C\xAC";

void SchrijfThuisBestand(const fs::path& bestand, const std::string& tekst) {
    std::ofstream(bestand, std::ios::binary) << tekst;
}

// A value of the program databases' section, as the file holds its bytes.
std::string DatabaseWaarde(const fs::path& ini, const std::string& sleutel) {
    return platform::IniFile::parse(testsupport::TemporaryFolder::read(ini))
        .value("Settings\\Talvenor program database", sleutel)
        .value_or("<geen>");
}

class VerseThuisTest : public StilleStartTest {
protected:
    // HOME and the XDG folders inside the folder, by its bytes.
    void ThuisIn(const fs::path& thuis) {
        fs::create_directories(thuis);
        rauweOmgeving = {{"HOME", thuis.string()},
                         {"XDG_CONFIG_HOME", (thuis / "config").string()},
                         {"XDG_DATA_HOME", (thuis / "data").string()},
                         {"XDG_STATE_HOME", (thuis / "state").string()}};
    }
    Uitkomst StilleStart() {
        return VoerMetBytes(
            {"-s", home.file("p.dxf").string(), "standaard,Sondix," + gefBestand + ",x"});
    }
};

// The first start makes both databases and names them in Talvenor.ini by the
// system's bytes; the second start connects them.
TEST_F(VerseThuisTest, AFreshHomeInAnyLettersStartsSilentlyAndAgain) {
    for (const std::string& naam : thuisNamen) {
        SCOPED_TRACE(naam);
        const fs::path thuis = home.file(naam);
        ThuisIn(thuis);
        for (int start = 1; start <= 2; ++start) {
            const Uitkomst uitkomst = StilleStart();
            ASSERT_EQ(uitkomst.code, 0) << start << ": " << uitkomst.stderrTekst.toStdString();
            EXPECT_TRUE(fs::is_regular_file(home.file("p.dxf")));
            fs::remove(home.file("p.dxf"));
        }
        const fs::path ini = thuis / "config/Varnholt/Talvenor.ini";
        EXPECT_EQ(DatabaseWaarde(ini, "Primary DSN"),
                  (thuis / "data/Varnholt/talvenor_main.db").string());
        EXPECT_EQ(DatabaseWaarde(ini, "Secondary DSN"),
                  (thuis / "data/Varnholt/talvenor_user.db").string());
    }
}

// Komvell registers the databases of an installation in "Łódź 日本" by their
// bytes; Talvenor reads them there.
TEST_F(VerseThuisTest, TalvenorStartsOnTheDataSourcesKomvellRegisteredInAnyLetters) {
    for (const std::string& naam : {lodzJapan, std::string("oud \xE9"), std::string("a\\b")}) {
        SCOPED_TRACE(naam);
        const fs::path installatie = home.file("installatie") / naam;
        const fs::path thuis = home.file("kh");
        fs::remove_all(thuis);
        ThuisIn(thuis);
        fs::create_directories(installatie / "Delvo/bin");
        fs::create_directories(thuis / "config/Varnholt");
        SchrijfThuisBestand(installatie / "Delvo/bin/DELVO3.INI", "[PADEN]\n");
        ASSERT_EQ(testsupport::runProgram(
                      {PROGRAMDB_CREATE_COMMAND, (installatie / "Talvenor/db").string()}),
                  0);
        // Its own ODBC files: as root, Komvell registers system data sources.
        const fs::path systeem = thuis / "odbc";
        fs::create_directories(systeem);
        fs::copy_file(fs::path(std::getenv("ODBCSYSINI")) / "odbcinst.ini",
                      systeem / "odbcinst.ini");
        SchrijfThuisBestand(systeem / "odbc.ini", "");
        SchrijfThuisBestand(thuis / "odbc.ini", "");
        rauweOmgeving.emplace_back("ODBCSYSINI", systeem.string());
        rauweOmgeving.emplace_back("ODBCINI", (thuis / "odbc.ini").string());

        std::vector<std::string> komvell = {KOMVELL_PROGRAM,
                                            "PATH=\"" + installatie.string() +
                                                "/\" DELVO=\"1\" TALVENOR=\"0\" DATABASES=\"1\""};
        std::vector<std::string> omgeving = OmgevingsRegels();
        std::vector<char*> argv = NulBeeindigd(komvell);
        std::vector<char*> envp = NulBeeindigd(omgeving);
        pid_t kind = 0;
        ASSERT_EQ(posix_spawn(&kind, argv.front(), nullptr, nullptr, argv.data(), envp.data()), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        SchrijfThuisBestand(thuis / "config/Varnholt/Talvenor.ini",
                            "[Settings\\Talvenor program database]\n"
                            "Primary DSN=talvenor_main\n"
                            "Secondary DSN=talvenor_user\n");
        const Uitkomst uitkomst = StilleStart();
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        EXPECT_TRUE(fs::is_regular_file(home.file("p.dxf")));
        fs::remove(home.file("p.dxf"));
    }
}

// The windowed start, offscreen, from a data folder and settings file in
// such a folder: the first start makes the databases, the next one connects.
class VerseThuisVensterTest : public TalvenorVensterTest {};

TEST_F(VerseThuisVensterTest, AFreshHomeInAnyLettersStartsInItsWindowsAndAgain) {
    for (const std::string& naam : thuisNamen) {
        SCOPED_TRACE(naam);
        const fs::path thuis = folder.file(naam);
        fs::create_directories(thuis);
        ::setenv("XDG_DATA_HOME", (thuis / "data").c_str(), 1);
        platform::IniSettingsStore opslag(thuis / "Talvenor.ini");
        for (int start = 1; start <= 2; ++start) {
            platform::ui::testing::ModalScript script;
            Start({}, &opslag);
            ASSERT_TRUE(app->GetMainFrame()) << start;
            QApplication::processEvents();
            for (const std::string& venster : script.shown())
                ADD_FAILURE() << start << ": " << venster;
            // The identity is read from a connected database only.
            EXPECT_NE(Frame().GetDatabaseId(), "") << start;
            app.reset();
        }
        EXPECT_EQ(DatabaseWaarde(thuis / "Talvenor.ini", "Secondary DSN"),
                  (thuis / "data/Varnholt/talvenor_user.db").string());
    }
}

} // namespace
