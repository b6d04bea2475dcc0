/*
 * Checks how cInstellingen reads DELVO3.INI, what it makes of missing or odd values, and what it
 * writes back. A test writes the file's text with ini(), constructs the settings from the returned
 * path and compares either the fields or the rewritten file, read with gelezen(). Adding a recent
 * or open file writes the INI file at once, and Write does so on request. The path tests also
 * cover the step between the bytes in the file and the path text used in memory.
 */
#include "delvo3/app/settings.h"

#include "platform/carried_byte.h"
#include "platform/paths.h"
#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;

const std::string kMethode = std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm";

class Settings : public testsupport::TemporaryFolderTest {
protected:
    // Replaces the whole DELVO3.INI in the test's folder, so a second call in one test starts from
    // the new text alone.
    std::string ini(const std::string& inhoud) {
        return folder().write("DELVO3.INI", inhoud).string();
    }
    std::string gelezen() const {
        return testsupport::TemporaryFolder::read(folder().file("DELVO3.INI"));
    }
    platform::RecordingMessageSink meldingen;
};

TEST_F(Settings, WritesEveryLineInItsPlace) {
    const std::string pad = ini("[BESCHRIJVINGSMETHODEN]\n\t" + kMethode +
                                "\n[EINDE BESCHRIJVINGSMETHODEN]\n"
                                "[MODULES]\n\tlog.exe /b #FILE#;Log\n[EINDE MODULES]\n"
                                "[STANDAARD PAD] C:\\data\n[STANDAARD BESTANDSNAAM] PUT\n"
                                "[AUTO SELECT] 1\n[BACKUP INTERVAL] 15\n[ERRORLOGFILE] f.err\n"
                                "[STANDAARD KOPGEGEVENS] Set A\n\t[BESCHRIJVINGSMETHODE] M\n"
                                "\t[BORINGKOP] X=1\n\t[KOLOMGROEP] Lithologie\n\t[KOLOMGROEPKOP] \n"
                                "\t[KOLOMKOP] K=2\n\t[LAAGKOP] L=3\n[EINDE STANDAARD KOPGEGEVENS]\n"
                                "[MRU 1] /d/a.xml\n");
    // Held by pointer so that the test can destroy it midway, as a program that ends without
    // closing its files.
    auto instellingen = std::make_unique<cInstellingen>(pad, meldingen);
    EXPECT_EQ(instellingen->m_sFoutCode, "");
    // This call alone causes the write that is compared below; Write has not been called yet.
    instellingen->AddOpenFile("/d/a.xml");
    // The result is more than a copy of the input. Line ends become CRLF, C:\data gains a closing
    // backslash, and keys the input left out appear with their defaults, such as [AUTOMATISCHE
    // BACKUP] 1. The four MRU lines are written even when empty.
    EXPECT_EQ(
        gelezen(),
        "Initialisatiebestand DELVO 3.3\r\n\r\n[BESCHRIJVINGSMETHODEN]\r\n\t" + kMethode +
            "\r\n[EINDE BESCHRIJVINGSMETHODEN]\r\n\r\n[MODULES]\r\n\tlog.exe /b #FILE#;Log\r\n"
            "[EINDE MODULES]\r\n\r\n[STANDAARD PAD] C:\\data\\\r\n"
            "[STANDAARD BESTANDSNAAM] PUT\r\n\r\n[INGESTELDE BOORSTAAT PROFIEL] \r\n\r\n"
            "[VOLGORDE WAARSCHUWING] 0\r\n[AUTO SELECT] 1\r\n[AUTO KENMERK] 0\r\n"
            "[DIRECTE CONTROLE] 0\r\n\r\n[AUTOMATISCHE BACKUP] 1\r\n[BACKUP INTERVAL] 15\r\n\r\n"
            "[ERRORLOGFILE] f.err\r\n\r\n[HELPFILE] \r\n\r\n[XMLTEMPLATEFILE] template.xml\r\n\r\n"
            "[INGESTELDE STANDAARD KOPGEGEVENS] \r\n\r\n[MRU 1] /d/a.xml\r\n[MRU 2] \r\n"
            "[MRU 3] \r\n[MRU 4] \r\n\r\n[STANDAARD KOPGEGEVENS] Set A\r\n"
            "\t[BESCHRIJVINGSMETHODE] M\r\n\t[BORINGKOP] X=1\r\n\t[KOLOMGROEP] Lithologie\r\n"
            "\t[KOLOMGROEPKOP] \r\n\t[KOLOMKOP] K=2\r\n\t[LAAGKOP] L=3\r\n"
            "[EINDE STANDAARD KOPGEGEVENS]\r\n\r\n[OPEN BESTANDEN]\r\n\t/d/a.xml\r\n"
            "[EINDE OPEN BESTANDEN]\r\n");
    // The previous file is kept beside it under one spelling.
    EXPECT_TRUE(fs::exists(pad + ".BAK"));

    // Ended without closing the file: the next start reopens it.
    instellingen.reset();
    // A second object on the same file stands for the next start of the program.
    cInstellingen terug(pad, meldingen);
    EXPECT_EQ(terug.GetOpenFiles(), "\t/d/a.xml\n");
    // The part before the semicolon is the command and the part after it the name it is asked by.
    // #FILE# is returned unfilled.
    EXPECT_EQ(terug.GetModuleCommand("Log"), "log.exe /b #FILE#");
    ASSERT_EQ(terug.m_StandaardKopGegevens.size(), 1u);
    EXPECT_EQ(terug.m_StandaardKopGegevens[0].m_KolomGroepen[0].m_sLaagKop, "L=3");
    terug.Write();
    // The write just done moved the previous text to .BAK. Equal files therefore mean that reading
    // and writing again changed nothing, not even the order of the lines.
    EXPECT_EQ(gelezen(), testsupport::TemporaryFolder::read(pad + ".BAK"));
}

// The check is a function and not an expected value, because the cases look at fields of different
// types and some at more than one.
struct KeyCase {
    const char* name;
    std::string inhoud;
    std::function<void(const cInstellingen&)> check;
};

// Takes the temporary folder and the message sink from Settings and adds only the parameter, so
// the plain tests and the table share one way of making the file.
class SettingsKeys : public Settings, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SettingsKeys, ReadAsStoredFilesExpect) {
    cInstellingen instellingen(ini(GetParam().inhoud), meldingen);
    GetParam().check(instellingen);
}

// The backup interval is kept between 1 and 60 minutes: 600 becomes 60, and a text that is no
// number becomes 1. The file name is cut to six characters unless the special line allows more.
// None of these texts has a block of methods, so the checks leave m_sFoutCode alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsKeys,
    ::testing::Values(
        KeyCase{"ForcedBackupOverridesItsKeys",
                "[BACKUP AUTOMATISCH AAN]\n[AUTOMATISCHE BACKUP] 0\n[BACKUP INTERVAL] 30\n",
                [](const cInstellingen& s) {
                    EXPECT_TRUE(s.m_bAutomatischeBackup);
                    EXPECT_TRUE(s.m_bBackupGeforceerd);
                    // Neither the 30 nor the 0 in the file counts once the forcing line is
                    // present: backup is on, at 10 minutes.
                    EXPECT_EQ(s.GetBackupInterval(), 10);
                }},
        KeyCase{"IntervalKeptWithinAnHour", "[BACKUP INTERVAL] 600\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.GetBackupInterval(), 60); }},
        KeyCase{"IntervalOfZeroBecomesOneMinute", "[BACKUP INTERVAL] x\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.GetBackupInterval(), 1); }},
        KeyCase{"ShortFileNameCutToSix", "[STANDAARD BESTANDSNAAM] ABCDEFGH\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.m_sStandaardBestandsNaam, "ABCDEF"); }},
        KeyCase{"LongFileNameAllowed",
                "[SPECIAAL: 'STANDAARD BESTANDSNAAM' LANGER DAN ZES KARAKTERS TOEGESTAAN]\n"
                "[STANDAARD BESTANDSNAAM] ABCDEFGH\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.m_sStandaardBestandsNaam, "ABCDEFGH"); }},
        KeyCase{"EmptyPathStaysEmpty", "[STANDAARD PAD] \n",
                [](const cInstellingen& s) { EXPECT_EQ(s.m_sStandaardPad, ""); }},
        KeyCase{"TrailingBlankTurnsAFlagOff", "[AUTO SELECT] 1 \n[AUTO KENMERK] 1\n",
                [](const cInstellingen& s) {
                    // The value is compared with its trailing blank, so "1 " is not "1" and the
                    // flag reads as off.
                    EXPECT_FALSE(s.m_bAutoSelect);
                    EXPECT_TRUE(s.m_bAutoKenmerk);
                }},
        KeyCase{"DirectCheckAlwaysReadsOff", "[DIRECTE CONTROLE] 1\n",
                [](const cInstellingen& s) { EXPECT_FALSE(s.m_bDirecteControle); }},
        KeyCase{"FirstOccurrenceCounts", "[HELPFILE] a\n[HELPFILE] b\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.m_sHelpBestand, "a"); }},
        KeyCase{"OpenFilesOnlyAfterTheModules",
                "[OPEN BESTANDEN]\n\t/a.xml\n[EINDE OPEN BESTANDEN]\n[MODULES]\n[EINDE MODULES]\n"
                "[OPEN BESTANDEN]\n\t/b.xml\n[EINDE OPEN BESTANDEN]\n",
                [](const cInstellingen& s) { EXPECT_EQ(s.GetOpenFiles(), "\t/b.xml\n"); }},
        KeyCase{"ModuleNamesMatchWhole",
                "[MODULES]\n\tlogboek.exe;Logboek\n\tlog.exe;Log\n[EINDE MODULES]\n",
                [](const cInstellingen& s) {
                    // Logboek stands first and begins with Log, so a search for part of a name
                    // would return logboek.exe here.
                    EXPECT_EQ(s.GetModuleCommand("Log"), "log.exe");
                    // The end of a listed name is no match either; an unknown name gives an empty
                    // command.
                    EXPECT_EQ(s.GetModuleCommand("boek"), "");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, MissingFileGivesDefaultsAndIsMadeByTheFirstWrite) {
    const fs::path vorige = fs::current_path();
    // An empty path means DELVO3.INI in the current folder, so the folder is switched just for the
    // constructor and put back right after it.
    fs::current_path(folder().path());
    cInstellingen instellingen("", meldingen);
    fs::current_path(vorige);
    // The full path is fixed at construction. The write below therefore still goes to the test's
    // folder, although the current folder is a different one by then.
    EXPECT_EQ(instellingen.GetIniPath(), folder().file("DELVO3.INI").string());
    // A missing file is reported by a code, yet the object is usable and holds the defaults
    // checked below.
    EXPECT_EQ(instellingen.m_sFoutCode, "0.1");
    EXPECT_EQ(instellingen.m_sXmlTemplate, "template.xml");
    EXPECT_EQ(instellingen.GetBackupInterval(), 10);
    EXPECT_TRUE(instellingen.m_bAutomatischeBackup);
    instellingen.AddRecentFile("/a.xml");
    EXPECT_TRUE(fs::exists(folder().file("DELVO3.INI")));
}

// Direct checking always reads as off from the file, so a write that takes
// the other runs' changes must not take that for one.
TEST_F(Settings, DirectCheckingSwitchedOnStaysOnThroughEveryWrite) {
    cInstellingen instellingen(ini("[DIRECTE CONTROLE] 0\n"), meldingen);
    // Set in memory only, as a user's choice during the run; the file read above says 0.
    instellingen.m_bDirecteControle = true;
    instellingen.Write();
    // Three writes in a row, because from the second on the file holds what this object itself
    // wrote, and reading it back must not reset the flag.
    instellingen.AddRecentFile("/a.xml");
    instellingen.Write();
    EXPECT_TRUE(instellingen.m_bDirecteControle);
}

TEST_F(Settings, RecentFilesMoveToTheFront) {
    cInstellingen s(ini("[MRU 1] A\n[MRU 2] B\n[MRU 3] C\n[MRU 4] D\n"), meldingen);
    // C moves from third to first place, A and B shift down one, and D keeps its place: the list
    // gains no duplicate.
    s.AddRecentFile("C");
    EXPECT_EQ((std::array{s.GetRecentFile(1), s.GetRecentFile(2), s.GetRecentFile(3),
                          s.GetRecentFile(4)}),
              (std::array<std::string, 4>{"C", "A", "B", "D"}));
    // A new name pushes the others down, and the last one, D, drops off the list of four.
    s.AddRecentFile("E");
    EXPECT_EQ((std::array{s.GetRecentFile(1), s.GetRecentFile(2), s.GetRecentFile(3),
                          s.GetRecentFile(4)}),
              (std::array<std::string, 4>{"E", "C", "A", "B"}));
    // Places run from 1 to 4; a number past the end gives an empty text and no error.
    EXPECT_EQ(s.GetRecentFile(5), "");
}

TEST_F(Settings, RemovesOpenFilesAsWholeEntries) {
    cInstellingen s(ini(""), meldingen);
    s.AddOpenFile("/x/d/a.xml");
    s.AddOpenFile("/d/a.xml");
    // The path to remove is also the tail of the first entry, so matching on part of the text
    // would damage /x/d/a.xml.
    s.RemoveOpenFile("/d/a.xml");
    EXPECT_EQ(s.GetOpenFiles(), "\t/x/d/a.xml\n");
    // Removing a path that is not listed leaves the list as it was.
    s.RemoveOpenFile("/q.xml");
    EXPECT_EQ(s.GetOpenFiles(), "\t/x/d/a.xml\n");
}

TEST_F(Settings, MethodThatFailsToLoadStaysListed) {
    // Only the path is made and no file is written there, so loading this method must fail.
    const std::string weg = folder().file("weg.abm").string();
    const std::string pad = ini("[BESCHRIJVINGSMETHODEN]\n\t" + weg + "\n\t" + kMethode +
                                "\n[EINDE BESCHRIJVINGSMETHODEN]\n");
    cInstellingen s(pad, meldingen);
    EXPECT_EQ(s.m_sFoutCode, "x");
    EXPECT_NE(s.m_nStatus, 0);
    // The method listed after the failing one is still loaded.
    EXPECT_EQ(s.GetMethods().size(), 1u);
    s.Write();
    // Both paths are written back in their old order, so a method that is out of reach for one run
    // is not lost from the settings.
    EXPECT_NE(gelezen().find("\t" + weg + "\r\n\t" + kMethode + "\r\n"), std::string::npos);
}

// Every path in the file is the system's bytes, as the folder is named: a
// user editing the file, or another program reading it, sees that name. An
// older file kept path texts with letters carried; it reads as it did, and
// the next write stores the bytes.
TEST_F(Settings, PathsAreKeptAsTheSystemsBytes) {
    const std::string map = folder().path().string() + "/";
    // The names cover four kinds: letters of two bytes in UTF-8, a byte that is not valid UTF-8, a
    // backslash inside a name, and a character of four bytes. The first literal is split before
    // the d, which would otherwise be read as part of the hex escape.
    const std::string namen[] = {map + "\xC5\x81\xC3\xB3"
                                       "d\xC5\xBA.xml",
                                 map + "oud \xFF.xml", map + "a\\b.xml",
                                 map + "\xF0\x9F\x98\x80.xml"};
    for (const std::string& naam : namen) {
        folder().write(naam.substr(map.size()), "<a/>");
    }
    // The form in which the program holds a path. It differs from the bytes in the file, so
    // expected values in memory go through this step and expected file contents do not.
    const auto padTekst = [](const std::string& bytes) {
        return platform::pathTextKeepingBackslashes(bytes);
    };
    // No carried form: in these names' UTF-8, 0x81 never stands before a digit.
    const auto bytesIn = [this] {
        return gelezen().find("\x81"
                              "0") == std::string::npos;
    };
    {
        // The block ends the object's life before the file is read and replaced by the next one.
        cInstellingen s(ini(""), meldingen);
        for (const std::string& naam : namen) {
            s.AddRecentFile(padTekst(naam));
            s.AddOpenFile(padTekst(naam));
        }
    }
    const std::string tekst = gelezen();
    EXPECT_TRUE(bytesIn()) << tekst;
    for (const std::string& naam : namen) {
        // The closing bracket and blank come from the [MRU n] key, while the tab below marks a
        // line in the list of open files. A name must appear in both places with its own bytes.
        EXPECT_NE(tekst.find("] " + naam + "\r\n"), std::string::npos) << naam << tekst;
        EXPECT_NE(tekst.find("\t" + naam + "\r\n"), std::string::npos) << naam << tekst;
    }
    {
        cInstellingen terug(ini(tekst), meldingen);
        // The last name added is the first in the list, so places 1 and 4 hold the last and the
        // first of the four names.
        EXPECT_EQ(terug.GetRecentFile(1), padTekst(namen[3]));
        EXPECT_EQ(terug.GetRecentFile(4), padTekst(namen[0]));
        for (const std::string& naam : namen) {
            EXPECT_NE(terug.GetOpenFiles().find("\t" + padTekst(naam) + "\n"), std::string::npos)
                << naam;
        }
    }

    // As an older file held them: a backslash written as itself, other
    // characters in the system's text.
    const auto oud = [&](const std::string& naam) {
        // Builds a line in the older form from the present one, by turning the carried backslash
        // back into a plain one until none is left.
        std::string regel = padTekst(naam);
        const std::string letter = platform::carriedByte(platform::carriedBackslash);
        for (auto plek = regel.find(letter); plek != std::string::npos; plek = regel.find(letter)) {
            regel.replace(plek, letter.size(), "\\");
        }
        return regel;
    };
    // A file of its own: the runs above left their open files listed beside theirs.
    const std::string oudPad =
        folder()
            .write("OUD.INI", "[MODULES]\n[EINDE MODULES]\n[MRU 1] " + oud(namen[0]) +
                                  "\n[MRU 2] " + oud(namen[1]) + "\n[MRU 3] " + oud(namen[2]) +
                                  "\n[MRU 4] " + oud(namen[3]) + "\n[OPEN BESTANDEN]\n\t" +
                                  oud(namen[0]) + "\n[EINDE OPEN BESTANDEN]\n")
            .string();
    cInstellingen oudere(oudPad, meldingen);
    for (int k = 1; k <= 4; ++k) {
        // Places count from 1 and the array from 0. Here the names were written in order, so place
        // 1 belongs to namen[0].
        EXPECT_EQ(oudere.GetRecentFile(k), padTekst(namen[k - 1])) << k;
    }
    EXPECT_EQ(oudere.GetOpenFiles(), "\t" + padTekst(namen[0]) + "\n");
    // Reading the older form leaves the file alone; this write is what turns it into bytes.
    oudere.Write();
    const std::string herschreven = testsupport::TemporaryFolder::read(oudPad);
    EXPECT_EQ(herschreven.find("\x81"
                               "0"),
              std::string::npos)
        << herschreven;
    EXPECT_NE(herschreven.find("[MRU 1] " + namen[0] + "\r\n"), std::string::npos) << herschreven;
}

TEST_F(Settings, NoMethodBlockIsReported) {
    cInstellingen s(ini("[MODULES]\n[EINDE MODULES]\n"), meldingen);
    // The file exists but has no block of methods, which has a code of its own, different from the
    // "0.1" of a missing file.
    EXPECT_EQ(s.m_sFoutCode, "1.001.15");
}

} // namespace
} // namespace delvo3
