/*
 * Drives cInstellingen through opening, converting, creating, saving and closing data files in a
 * temporary folder, and checks the outcome on disk as well as in memory. Answers to message boxes
 * are scripted in the recording sink before the call that shows them. Opening a text file converts
 * it and returns false, with the path of the new XML file in m_sFoutCode, and a second OpenFile
 * call then opens that XML file. Refusals are told apart by their codes in the same field.
 */
#include "delvo3/app/settings.h"

#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/layer.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;

const std::string kMethodeBestand = std::string(SUITE_METHODS_DIR) + "/boorbeschrijving.abm";
const std::string kMethodeNaam = "Boorbeschrijving NEN 5104";
const std::string kTemplate = std::string(SUITE_DELVO3_DATA_DIR) + "/template.xml";
const std::string kFixture = std::string(SUITE_TEST_DATA_DIR) + "/b1.dlv";

// Gives a test a settings object that has one description method and the XML template loaded.
// Paths lie in the temporary folder, so a test can look at what is written beside its data file.
class SettingsFiles : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        const auto ini =
            folder().write("DELVO3.INI", "[BESCHRIJVINGSMETHODEN]\n\t" + kMethodeBestand +
                                             "\n[EINDE BESCHRIJVINGSMETHODEN]\n[XMLTEMPLATEFILE] " +
                                             kTemplate + "\n");
        // A failed assertion here keeps the test body from running, so the tests can rely on a
        // method that was loaded.
        instellingen = std::make_unique<cInstellingen>(ini.string(), meldingen);
        ASSERT_EQ(instellingen->m_sFoutCode, "");
    }
    std::string pad(const std::string& naam) const { return folder().file(naam).string(); }
    // copy_file throws when the target exists, so a test calls this once for a name and uses pad()
    // to open the same file again.
    std::string dlv(const std::string& naam) const {
        fs::copy_file(kFixture, folder().file(naam));
        return pad(naam);
    }

    // Declared before the settings, because members are destroyed in reverse order: the settings
    // that were given this sink go first.
    platform::RecordingMessageSink meldingen;
    std::unique_ptr<cInstellingen> instellingen;
};

TEST_F(SettingsFiles, OpeningATextFileConvertsItToXml) {
    meldingen.script(platform::AnswerOk);
    // False does not mean a failed conversion here: the file itself is not opened, and the "XML:"
    // code tells the caller which file to open next.
    EXPECT_FALSE(instellingen->OpenFile(dlv("b1.dlv"), ""));
    EXPECT_EQ(instellingen->m_sFoutCode, "XML:" + pad("b1.xml"));
    EXPECT_EQ(instellingen->GetAantalBestanden(), 0);
    // The format has no end marker: what was read is counted for the user.
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_NE(meldingen.boxes()[0].text.find(": 1 boring gelezen."), std::string::npos)
        << meldingen.boxes()[0].text;
    EXPECT_NE(meldingen.boxes()[0].text.find("geen eindmarkering"), std::string::npos);

    // The converted file is opened with the method named explicitly, where the text file was
    // opened with an empty method name.
    ASSERT_TRUE(instellingen->OpenFile(pad("b1.xml"), kMethodeNaam));
    cBestand* bestand = instellingen->GetFile(pad("b1.xml"));
    ASSERT_NE(bestand, nullptr);
    // The single quotes belong to the key, as they do behind [BOORNUMMER] in the text format.
    cBoring* boring = bestand->FindBoring("'B38E0001'");
    ASSERT_NE(boring, nullptr);
    cKolom* kolom = boring->FindKolomGroep("Lithologie")->FindKolom("VELD", true);
    ASSERT_NE(kolom, nullptr);
    ASSERT_EQ(kolom->GetAantalLagen(), 2);
    // Layers count from 1, so with two layers this is the last one. Finding its data shows that
    // reading did not stop after the first layer.
    EXPECT_NE(kolom->GetLaag(2)->GetKopGegevens().find("GS=V"), std::string::npos)
        << kolom->GetLaag(2)->GetKopGegevens();
    // The list of open files is one string, with a tab before the path and a line feed after it.
    EXPECT_EQ(instellingen->GetOpenFiles(), "\t" + pad("b1.xml") + "\n");
    EXPECT_EQ(instellingen->GetRecentFile(1), pad("b1.xml"));
}

TEST_F(SettingsFiles, TextsWithoutLeadingBlankSurviveConversionToXml) {
    // One blank between the key and the data, as another program may write it,
    // leaves every text without a blank in front.
    folder().write("b2.dlv", "DELVO 3.3 bestand\n\n[ALGEMEEN]\n"
                             "\t[BESCHRIJVINGSMETHODE] Boorbeschrijving NEN 5104\n"
                             "[EINDE ALGEMEEN]\n\n"
                             "[BOORNUMMER] 'B1'\n[KOPGEGEVENS] CONSISTENTIE=1 BNR='B1' XCO=155000\n"
                             "\t[KOLOMGROEP] Lithologie\n\t\t[KOPGEGEVENS] CONSISTENTIE=1 \n"
                             "\t\t[KOLOM] VELD\n\t\t\t[KOPGEGEVENS] CONSISTENTIE=1 LBS=VELD\n"
                             "\t\t\t[LAAG] 0.8\n"
                             "\t\t\t\t[KOPGEGEVENS] CONSISTENTIE=1 LDO=0.8 GS=Z\n"
                             "\t\t\t\t[SUBLAAG] CONSISTENTIE=1 LDO=0.8 GS=K\n"
                             "\t\t\t[EINDE LAAG] 0.8\n"
                             "\t\t[EINDE KOLOM] VELD\n\t[EINDE KOLOMGROEP] Lithologie\n"
                             "[EINDE BOORNUMMER] 'B1'\n");
    // One answer is enough, for the box that counts what was read. The check on the number of
    // boxes at the end shows that opening the XML file raised no second one.
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(instellingen->OpenFile(pad("b2.dlv"), ""));
    ASSERT_EQ(instellingen->m_sFoutCode, "XML:" + pad("b2.xml"));
    ASSERT_TRUE(instellingen->OpenFile(pad("b2.xml"), kMethodeNaam));
    const cBoring* boring = instellingen->GetFile(pad("b2.xml"))->FindBoring("'B1'");
    ASSERT_NE(boring, nullptr);
    // The header data is looked up at three depths (borehole, layer and sublayer), since a text
    // that lost its first character could go wrong at one of them alone.
    EXPECT_NE(boring->GetKopGegevens().find("XCO=155000"), std::string::npos)
        << boring->GetKopGegevens();
    const cKolom* kolom = boring->FindKolomGroep("Lithologie")->FindKolom("VELD", true);
    ASSERT_NE(kolom, nullptr);
    ASSERT_EQ(kolom->GetAantalLagen(), 1);
    EXPECT_NE(kolom->GetLaag(1)->GetKopGegevens().find("GS=Z"), std::string::npos)
        << kolom->GetLaag(1)->GetKopGegevens();
    EXPECT_NE(kolom->GetLaag(1)->GetSubLaagGegevens().find("GS=K"), std::string::npos)
        << kolom->GetLaag(1)->GetSubLaagGegevens();
    EXPECT_EQ(meldingen.boxes().size(), 1u);
}

// The .BAK and .WERK files beside a text file belong to that file's own saving and editing.
// Converting only reads the text file, so both must keep their contents.
TEST_F(SettingsFiles, ConvertingLeavesTheTextFilesOwnCopiesAlone) {
    const std::string tekst = dlv("b1.dlv");
    folder().write("b1.dlv.BAK", "vorige versie");
    folder().write("b1.dlv.WERK", "werkbestand");
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(instellingen->OpenFile(tekst, ""));
    EXPECT_EQ(instellingen->m_sFoutCode, "XML:" + pad("b1.xml"));
    EXPECT_EQ(testsupport::TemporaryFolder::read(folder().file("b1.dlv.BAK")), "vorige versie");
    EXPECT_EQ(testsupport::TemporaryFolder::read(folder().file("b1.dlv.WERK")), "werkbestand");
}

TEST_F(SettingsFiles, ExistingXmlIsReplacedOnlyWhenTheUserSaysSo) {
    folder().write("b1.xml", "<set/>");
    // The first answer declines to replace b1.xml and the second closes the box with the count.
    // The new file then gets the free name "b1 (2).xml".
    meldingen.script(platform::AnswerNo);
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(instellingen->OpenFile(dlv("b1.dlv"), ""));
    EXPECT_EQ(instellingen->m_sFoutCode, "XML:" + pad("b1 (2).xml"));
    EXPECT_EQ(testsupport::TemporaryFolder::read(folder().file("b1.xml")), "<set/>");

    // Cancel stops the conversion altogether, with a code of its own instead of an "XML:" path.
    meldingen.script(platform::AnswerCancel);
    EXPECT_FALSE(instellingen->OpenFile(pad("b1.dlv"), ""));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.26");
    EXPECT_FALSE(fs::exists(folder().file("b1 (3).XML")));
}

// A text file that would grow past the file-size limit (RLIMIT_FSIZE, as
// "ulimit -f" sets it) is reported as such, not as a full disk or a folder
// the user may not write in, and stays as it was. The child tells what it
// saw in its exit status.
TEST_F(SettingsFiles, TextFilePastTheSizeLimitSaysSo) {
    const std::string tekst = dlv("vol.dlv");
    // Read before the file is opened, to compare with what is on disk after the failed save.
    const std::string voor = testsupport::TemporaryFolder::read(tekst);
    // Opens the text file itself without converting it, so that SaveFile writes the text format
    // back to the same path.
    ASSERT_TRUE(instellingen->OpenTextFileAsIs(tekst, tekst));
    cBoring* boring = instellingen->GetFile(tekst)->FindBoring("'B38E0001'");
    ASSERT_NE(boring, nullptr);
    // The 4000 added characters alone exceed the limit of 2048 bytes set below, so the save must
    // run into it whatever the size of the rest.
    boring->SetKopGegevens(boring->GetKopGegevens() + " OPM='" + std::string(4000, 'x') + "'");
    // The values start at 10, so that an ordinary exit status of 0 or 1 cannot pass for one of
    // these answers.
    enum : int { volGemeld = 10, andersGemeld, opgeslagen };
    // A lowered hard limit cannot be raised again by an ordinary process, so it is set in a child
    // and the other tests keep theirs.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // By default this signal ends the process. When it is ignored, the write that passes the
        // limit fails with an error, which the save can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grens{2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &grens);
        meldingen.script(platform::AnswerOk);
        // The child leaves through _exit, which runs no destructors or exit handlers. A normal
        // exit would go through the test framework's clean-up a second time, in a folder that the
        // parent still reads.
        if (instellingen->SaveFile(tekst)) {
            ::_exit(opgeslagen);
        }
        // The text must speak of growing too large and must hold neither the wording for a full
        // disk nor the advice to choose another folder.
        const bool vol = meldingen.boxes().size() == 1 &&
                         meldingen.boxes()[0].text.find("groter worden") != std::string::npos &&
                         meldingen.boxes()[0].text.find("geen ruimte") == std::string::npos &&
                         meldingen.boxes()[0].text.find("kies een map") == std::string::npos;
        ::_exit(vol ? volGemeld : andersGemeld);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // A child ended by a signal has no exit status to read, so this is checked before the status
    // is used.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), volGemeld);
    // The parent compares the file on disk, which the child shared with it; the changed header
    // data existed only in memory.
    EXPECT_EQ(testsupport::TemporaryFolder::read(tekst), voor);
}

TEST_F(SettingsFiles, WhatConversionLosesIsReportedFirst) {
    std::string tekst = testsupport::TemporaryFolder::read(kFixture);
    // A column group with two columns, which the conversion cannot carry over as it stands. The
    // box must name the group and the number of columns.
    const std::string extra =
        "\t[KOLOMGROEP] Monsters\r\n\t\t[KOPGEGEVENS] \r\n\r\n"
        "\t\t[KOLOM] Monstername\r\n\t\t\t[KOPGEGEVENS] \r\n\t\t[EINDE KOLOM] Monstername\r\n\r\n"
        "\t\t[KOLOM] Tweede\r\n\t\t\t[KOPGEGEVENS] \r\n\t\t[EINDE KOLOM] Tweede\r\n\r\n"
        "\t[EINDE KOLOMGROEP] Monsters\r\n\r\n";
    // find gives the first end marker, so the group lands inside the first borehole, after the
    // groups it already has.
    tekst.insert(tekst.find("[EINDE BOORNUMMER]"), extra);
    folder().write("b2.dlv", tekst);
    // Cancelling at the report must leave no XML file behind, which shows that the question comes
    // before anything is written under the final name.
    meldingen.script(platform::AnswerCancel);
    EXPECT_FALSE(instellingen->OpenFile(pad("b2.dlv"), ""));
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_NE(meldingen.boxes()[0].text.find("kolomgroep Monsters heeft 2 kolommen"),
              std::string::npos);
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.26");
    EXPECT_FALSE(fs::exists(folder().file("b2.xml")));
}

TEST_F(SettingsFiles, TextFileOfAnUnknownMethodIsRefused) {
    std::string tekst = testsupport::TemporaryFolder::read(kFixture);
    // Only the first occurrence of the method name is replaced. No answer is scripted in this
    // test, as the refusal is read from the code.
    tekst.replace(tekst.find(kMethodeNaam), kMethodeNaam.size(), "Andere");
    folder().write("b3.dlv", tekst);
    EXPECT_FALSE(instellingen->OpenFile(pad("b3.dlv"), ""));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.10");
    EXPECT_FALSE(fs::exists(folder().file("b3.XML")));
}

TEST_F(SettingsFiles, NewFilesAreXmlWithTheirBinding) {
    // The two refusals have different codes: 1.001.8 for a name ending in .dlv, and 1.001.7 for an
    // .xml name with a method that is not loaded.
    EXPECT_FALSE(instellingen->NewDataFile(pad("n.dlv"), kMethodeNaam));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.8");
    EXPECT_FALSE(instellingen->NewDataFile(pad("n.xml"), "Andere"));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.7");
    ASSERT_TRUE(instellingen->NewDataFile(pad("n.xml"), kMethodeNaam));
    ASSERT_TRUE(instellingen->SaveFile(pad("n.xml")));
    // The method's name is stored in the file as an XML comment, which binds the file to its
    // method.
    EXPECT_NE(testsupport::TemporaryFolder::read(folder().file("n.xml"))
                  .find("<!--Delvo VDT: " + kMethodeNaam + "-->"),
              std::string::npos);
    // The file stays open after saving; only CloseFile takes it off the list.
    EXPECT_FALSE(instellingen->IsFileClosed(pad("n.xml")));
    EXPECT_TRUE(instellingen->CloseFile(pad("n.xml")));
    EXPECT_TRUE(instellingen->IsFileClosed(pad("n.xml")));
    EXPECT_EQ(instellingen->GetOpenFiles(), "");
}

TEST_F(SettingsFiles, WorkCopyOpensUnderItsDataFilesName) {
    // Only the work copy exists at this point; w.xml itself is first made by the save below.
    folder().write("w.xml.WERK",
                   "<?xml version='1.0'?>\n<!--Delvo VDT: " + kMethodeNaam + "-->\n<set/>\n");
    ASSERT_TRUE(instellingen->OpenFile(pad("w.xml.WERK"), kMethodeNaam));
    cBestand* bestand = instellingen->GetFile(pad("w.xml"));
    ASSERT_NE(bestand, nullptr);
    // Counts as changed from the start, since its contents have not yet been saved under the data
    // file's name.
    EXPECT_TRUE(bestand->m_bGewijzigd);
    EXPECT_EQ(instellingen->GetOpenFiles(), "\t" + pad("w.xml") + "\n");
    // The recent list, too, gets the name without .WERK, so that choosing it later leads to the
    // data file.
    EXPECT_EQ(instellingen->GetRecentFile(1), pad("w.xml"));
    EXPECT_TRUE(instellingen->SaveFile(pad("w.xml")));
    EXPECT_TRUE(fs::exists(folder().file("w.xml")));
    EXPECT_TRUE(instellingen->CloseFile(pad("w.xml")));
}

TEST_F(SettingsFiles, OtherExtensionsOpenWithXmlAppended) {
    // Only b1.txt.xml exists. Opening b1.txt finds it because .xml is put behind the whole name
    // and does not replace .txt.
    folder().write("b1.txt.xml", "<set/>");
    EXPECT_TRUE(instellingen->OpenFile(pad("b1.txt"), kMethodeNaam));
    EXPECT_NE(instellingen->GetFile(pad("b1.txt.xml")), nullptr);
}

TEST_F(SettingsFiles, OperationsOnFilesThatAreNotOpen) {
    // Saving and closing a file that is not open fail with different codes, 1.001.5 and 1.001.3.
    // For the save, m_sDetails names the path concerned.
    EXPECT_FALSE(instellingen->SaveFile(pad("a.xml")));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.5");
    EXPECT_EQ(instellingen->m_sDetails, pad("a.xml"));
    EXPECT_FALSE(instellingen->CloseFile(pad("a.xml")));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.3");
    EXPECT_FALSE(instellingen->OpenFile(pad("a.xml"), "Andere"));
    EXPECT_EQ(instellingen->m_sFoutCode, "1.001.2");
}

} // namespace
} // namespace delvo3
