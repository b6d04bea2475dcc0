// Saving under another name and format, reopening, and what saves leave beside a file.
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Drives the main dialog's file commands against real files in a temporary folder, with no user
// present. Each test first queues in `diensten` what the file and message dialogs will answer,
// then runs the command and looks at the open files, the boxes shown and the bytes on disk. The
// helpers build on each other: Vul fills the current file and returns its records as text,
// SlaOpAls moves it to another name, and Heropen closes everything so that a later comparison is
// with what came from disk. Achtergelaten imitates the remains of an interrupted save.
class FileFormats : public MainDialog {
protected:
    // A borehole as the record commands make it, a sub-layer included.
    std::vector<std::string> Vul(CDelvoDlg& venster) {
        cBestand& bestand = *venster.GetCurrentFile();
        VulBestand(bestand);
        // None of these lookups is checked for null: VulBestand has to have made a "Lithologie"
        // column with a layer at these positions.
        cKolom& kolom = *bestand.m_Kinderen.GetAt(1)->FindKolomGroep("Lithologie")->GetKolom(1);
        kolom.GetLaag(1)->SetSubLaagGegevens("  GS=K");
        venster.UpdateMenuForSelection();
        // Taken after the sub-layer is set, so comparisons with this list also cover the
        // sub-layer.
        return Inhoud(bestand);
    }

    // Returns void because ASSERT_EQ needs that. A failed assertion leaves this helper alone; the
    // calling test runs on.
    void SlaOpAls(CDelvoDlg& venster, const std::string& pad) {
        diensten.m_Opslaan.push_back(pad);
        venster.OnFileSaveAs();
        ASSERT_EQ(venster.GetCurrentFile()->GetBestandsNaam(), pad);
    }

    void Heropen(CDelvoDlg& venster, const std::string& pad) {
        venster.OnFileCloseAll();
        // With the count at 0 first, the file counted below can only be the one opened here.
        ASSERT_EQ(venster.GetOpenFileCount(), 0);
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
        ASSERT_EQ(venster.GetOpenFileCount(), 1) << Meldingen().size();
    }

    // What a save of `doel` killed with the program leaves: its temporary
    // file from before this run.
    fs::path Achtergelaten(const std::string& doel) {
        // Written under a neutral name first, since the temporary name takes the file's inode
        // number, which exists only once the file does. The rename within the same folder keeps
        // that number.
        const fs::path half = map.write("half", "half geschreven");
        struct stat status {};
        ::stat(half.c_str(), &status);
        const fs::path pad = platform::temporaryFilePath(map.path() / doel, status.st_ino);
        fs::rename(half, pad);
        // Dated an hour back so that it counts as older than the running program.
        fs::last_write_time(pad, fs::last_write_time(pad) - std::chrono::hours(1));
        return pad;
    }
};

TEST_F(FileFormats, SaveAsConvertsBetweenTextAndXmlBothWays) {
    auto venster = Start();
    NieuwBestand(*venster, "heen.xml");
    const std::vector<std::string> getypt = Vul(*venster);
    // Guards the comparisons below: two empty lists would be equal as well.
    ASSERT_EQ(getypt.size(), 9U);

    const std::string dlv = (map.path() / "tekst.dlv").string();
    SlaOpAls(*venster, dlv);
    // The extension of the chosen name decides the format, so the first bytes are checked: the
    // text heading for .dlv, the XML declaration for .xml.
    EXPECT_TRUE(testsupport::TemporaryFolder::read(dlv).starts_with("DELVO 3.3 bestand"));
    const std::string xml = (map.path() / "terug.xml").string();
    SlaOpAls(*venster, xml);
    EXPECT_TRUE(testsupport::TemporaryFolder::read(xml).starts_with("<?xml"));
    // Still the records in memory after two saves; the reopening below checks what was written.
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), getypt);

    Heropen(*venster, xml);
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), getypt);
    // The text file opens as the XML file made of it.
    diensten.m_Meldingen.script(platform::AnswerOk);
    Heropen(*venster, dlv);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), (map.path() / "tekst.xml").string());
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), getypt);
    // Only the conversion's count of what it read.
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("1 boring gelezen"), std::string::npos) << Meldingen()[0];
}

TEST_F(FileFormats, SaveAsRemovesTheOldNamesWorkCopy) {
    auto venster = Start();
    const std::string oud = NieuwBestand(*venster, "oud.xml");
    Vul(*venster);
    venster->OnAutosave();
    // The test clock is moved by hand, so nothing really waits.
    diensten.m_Klok.advance(std::chrono::seconds(3));
    // Without this check the later test for its absence would also pass if no work copy had ever
    // been made.
    ASSERT_TRUE(fs::exists(oud + ".WERK"));
    // Both calls name the same target, but the first file still exists when the second is made, so
    // their inode numbers differ and so do the names built from them.
    const fs::path gedood = Achtergelaten("oud.xml.WERK");
    // A save of another program running now keeps its file (it holds its lock).
    const fs::path lopend = Achtergelaten("oud.xml.WERK");
    // A flock lock belongs to this open descriptor, so a separate open of the file finds it locked
    // even within the same process. That lets the test stand in for another program. Read-only
    // access is enough for an exclusive lock.
    const int slot = ::open(lopend.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(slot, LOCK_EX), 0);

    SlaOpAls(*venster, (map.path() / "nieuw.xml").string());
    EXPECT_FALSE(fs::exists(oud + ".WERK"));
    EXPECT_FALSE(fs::exists(gedood));
    EXPECT_TRUE(fs::exists(lopend));
    // Saving under a new name leaves the file of the old name in place; just its work copy goes.
    EXPECT_TRUE(fs::exists(oud));
    ::close(slot);
}

// Every name the save dialog can be given for a file Delvo already has open
// or reads itself: refused with a box, the dialog again, nothing written.
TEST_F(FileFormats, SaveAsReplacesNoOpenFileAndNoFileDelvoReadsByAnyName) {
    auto venster = Start();
    NieuwBestand(*venster, "ander.xml");
    // Made last, so this is the current file, while ander.xml stays open as the other one.
    const std::string pad = NieuwBestand(*venster, "huidig.xml");
    Vul(*venster);
    const fs::path delvo = map.path() / "Delvo";
    const fs::path link = map.path() / "instellingen.xml";
    fs::create_symlink(iniPad, link);
    // Several targets are spelled indirectly, with "/./", "bin/../bin" or through a symbolic link,
    // so comparing the names as plain text would not recognise them.
    const struct {
        std::string doel;
        std::string melding;
    } cases[] = {
        {(map.path() / "." / "ander.xml").string(), "Er is al een bestand met deze naam geopend"},
        {(delvo / "methods/boorbeschrijving.abm").string(), "beschrijvingsmethode"},
        {(delvo / "bin/../bin/template.xml").string(), "XML template"},
        {link.string(), "initialisatiebestand"},
        {(delvo / "bin/DELVO3.ERR").string(), "foutenbestand"},
    };
    std::map<std::string, std::string> voor;
    for (const auto& c : cases) {
        voor[c.doel] = testsupport::TemporaryFolder::read(c.doel);
    }
    for (const auto& c : cases) {
        const std::size_t eerder = Meldingen().size();
        diensten.m_Opslaan.push_back(c.doel);
        // The second answer cancels. It is used up only if the dialog comes back after the
        // refusal, which the check for an empty queue relies on.
        diensten.m_Opslaan.push_back(std::nullopt);
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnFileSaveAs();
        ASSERT_EQ(Meldingen().size(), eerder + 1) << c.doel;
        EXPECT_NE(Meldingen().back().find(c.melding), std::string::npos) << Meldingen().back();
        EXPECT_TRUE(diensten.m_Opslaan.empty()) << c.doel << ": the dialog is shown again";
        EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), pad);
        // The refused and then cancelled save must not mark the changes as saved.
        EXPECT_TRUE(venster->GetCurrentFile()->m_bGewijzigd);
        // All targets are compared after each case, so a case that damages another one's file is
        // noticed too.
        for (const auto& [doel, inhoud] : voor) {
            EXPECT_EQ(testsupport::TemporaryFolder::read(doel), inhoud) << c.doel << " " << doel;
        }
    }
    // Reading follows the link, so equal contents alone would not show that the link had been
    // replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(venster->GetOpenFileCount(), 2);
    EXPECT_NE(venster->GetInstellingen()->FindMethod(kMethodeNaam), nullptr);
}

TEST_F(FileFormats, ANewFileIsNotMadeOverTheTemplateItStartsFrom) {
    auto venster = Start();
    const fs::path templatePad = map.path() / "Delvo/bin/template.xml";
    const std::string template_ = testsupport::TemporaryFolder::read(templatePad);
    diensten.m_Methoden.push_back(kMethodeNaam);
    diensten.m_Opslaan.push_back(templatePad.string());
    // Cancels when the name is asked for again, so the command ends without a new file.
    diensten.m_Opslaan.push_back(std::nullopt);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileNew();
    ASSERT_EQ(Meldingen().size(), 1U);
    EXPECT_NE(Meldingen()[0].find("XML template"), std::string::npos) << Meldingen()[0];
    EXPECT_TRUE(diensten.m_Opslaan.empty()) << "the dialog is shown again";
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    EXPECT_EQ(testsupport::TemporaryFolder::read(templatePad), template_);
}

// Opening a text file writes its XML form beside it; that name may be an open
// file's, which is then not offered for replacing: the next free name is used.
TEST_F(FileFormats, ConvertingATextFileReplacesNoOpenFile) {
    auto venster = Start();
    NieuwBestand(*venster, "tekst.xml");
    const std::vector<std::string> getypt = Vul(*venster);
    const std::string dlv = (map.path() / "tekst.dlv").string();
    // Going through tekst.dlv and back to tekst.xml leaves the text file on disk while the XML
    // name it would convert to is open.
    SlaOpAls(*venster, dlv);
    const std::string xml = (map.path() / "tekst.xml").string();
    SlaOpAls(*venster, xml);
    const std::string opgeslagen = testsupport::TemporaryFolder::read(xml);

    // Were the question asked, it could not be answered with OK: only the
    // conversion's count is shown.
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Openen.push_back({dlv});
    venster->OnFileOpen();
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("gelezen"), std::string::npos) << Meldingen()[0];
    EXPECT_EQ(testsupport::TemporaryFolder::read(xml), opgeslagen);
    // The earlier tekst.xml stays open beside the converted file, which gets the name "tekst
    // (2).xml".
    ASSERT_EQ(venster->GetOpenFileCount(), 2);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(),
              (map.path() / "tekst (2).xml").string());
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), getypt);
}

TEST_F(FileFormats, OpeningRemovesWhatAKilledWorkCopySaveLeft) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "gedood.xml");
    Vul(*venster);
    venster->OnFileSave();
    venster->OnFileClose();
    // Both remains are made after the file is closed, so it is the opening that has to clear them,
    // for the work copy and for its .BAK alike.
    const fs::path werk = Achtergelaten("gedood.xml.WERK");
    const fs::path reserve = Achtergelaten("gedood.xml.WERK.BAK");
    Heropen(*venster, pad);
    EXPECT_FALSE(fs::exists(werk));
    EXPECT_FALSE(fs::exists(reserve));
}

TEST_F(FileFormats, BoreholeWithoutIdentificationIsReportedOnce) {
    auto venster = Start();
    const std::string pad =
        map.write("zonder_id.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<!--Delvo VDT: " +
                                       kMethodeNaam +
                                       "-->\n"
                                       "<set><pointSurvey><borehole><baseDepth>2</baseDepth>"
                                       "</borehole></pointSurvey></set>\n")
            .string();
    diensten.m_Meldingen.script(platform::AnswerOk);
    // Opened by path, so no answer for the open dialog is queued.
    venster->OpenDataFile(pad);
    ASSERT_EQ(Meldingen().size(), 1U) << Meldingen().back();
    EXPECT_NE(Meldingen()[0].find("identification"), std::string::npos) << Meldingen()[0];
    // The one incomplete borehole keeps the whole file from opening.
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
}

} // namespace
} // namespace delvo3
