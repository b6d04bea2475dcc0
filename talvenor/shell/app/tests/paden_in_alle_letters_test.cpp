#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/ui/recent_files.h"
#include "platform/ui/testing/modal_script.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"

// The windowed start with the arguments as the system gives them (UTF-8),
// naming files whose letters Windows-1252 holds (ó, é) or lacks (Ł, ź); and
// the names the program keeps of them in its settings.
namespace {

namespace fs = std::filesystem;
using platform::ui::testing::ModalScript;

const std::string lodz = "\xC5\x81\xC3\xB3"
                         "d\xC5\xBA";
const std::string e = "\xC3\xA9";

class ProfielTekstTest : public TalvenorVensterTest {
protected:
    // A start whose profile text names the input, a copy of the sample file.
    void StartMetInvoer(const std::string& pad) {
        const fs::path invoer = folder.file(pad);
        fs::create_directories(invoer.parent_path());
        fs::copy_file(cptBestand, invoer);
        ModalScript script;
        script.act([](QWidget*) {}).answer(platform::AnswerOk).answer(platform::AnswerOk);
        Start({"standaard,Sondix.TalvenorTemplate.1," + invoer.string() + ",x"});
    }
};

TEST_F(ProfielTekstTest, AProfileTextNamingAnInputInAnyLettersMakesTheProfile) {
    StartMetInvoer(lodz + "/cpt " + e + ".gef");
    EXPECT_EQ(Frame().GetChildFrames().size(), 1u);
}

// Bytes that are no UTF-8 (a Latin-1 "é") name their file too.
TEST_F(ProfielTekstTest, AProfileTextNamingAnInputThatIsNoUtf8MakesTheProfile) {
    StartMetInvoer("oud \xE9/cpt \xE9.gef");
    EXPECT_EQ(Frame().GetChildFrames().size(), 1u);
}

TEST_F(TalvenorVensterTest, AFileThatIsNoUtf8OpenedWithOIsOpenedByItsBytes) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    fs::create_directories(folder.file("oud \xE9"));
    const fs::path bestand = folder.file("oud \xE9/open \xE9.tlv");
    ASSERT_TRUE(frame->GetDocument().OnSaveDocument(bestand));
    app.reset();

    Start({"-o", bestand.string()});
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bestand);
}

// A file -o names that is not there, in any letters or with a backslash in
// its name: the box names it in the system's letters.
TEST_F(TalvenorVensterTest, AMissingFileOpenedWithOIsNamedInItsOwnLetters) {
    for (const std::string& naam : {lodz + "/weg " + e + ".tlv", std::string("weg\\in.tlv")}) {
        SCOPED_TRACE(naam);
        ModalScript script;
        script.answer(platform::AnswerOk);
        const fs::path bestand = folder.file(naam);
        Start({"-o", bestand.string()});
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_NE(script.shown()[0].find(bestand.string() + "\n"), std::string::npos)
            << script.shown()[0];
        EXPECT_TRUE(Frame().GetChildFrames().empty());
        app.reset();
    }
}

TEST_F(TalvenorVensterTest, AFileInAnyLettersOpenedWithOIsRememberedByItsName) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    fs::create_directories(folder.file(lodz));
    const fs::path bestand = folder.file(lodz + "/open " + e + ".tlv");
    ASSERT_TRUE(frame->GetDocument().OnSaveDocument(bestand));
    app.reset();

    Start({"-o", bestand.string()});
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bestand);
    const platform::ui::RecentFiles recent(instellingen, 4);
    ASSERT_FALSE(recent.files().empty());
    EXPECT_EQ(platform::toNativePath(recent.files().front()), bestand);

    // Closed with it open, the next start opens it again.
    EXPECT_TRUE(Frame().close());
    app.reset();
    Start();
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bestand);
}

// A name chosen in the file dialogs is a name of this system, in which a
// backslash is a letter: the profile is saved and opened under that name.
TEST_F(TalvenorVensterTest, ANameWithABackslashChosenInTheFileDialogsIsKeptAsGiven) {
    Start();
    ASSERT_TRUE(MaakProfiel());
    const auto kies = [](const fs::path& bestand) {
        return [bestand](QWidget* venster) {
            auto* dialoog = qobject_cast<QFileDialog*>(venster);
            ASSERT_TRUE(dialoog);
            dialoog->selectFile(QString::fromStdString(bestand.string()));
            static_cast<QDialog*>(dialoog)->accept();
        };
    };
    const fs::path bewaard = folder.file("profiel\\een.tlv");
    {
        ModalScript script;
        script.act(kies(bewaard));
        Frame().GetCommando(talvenor_commando::opslaanAls)->trigger();
    }
    EXPECT_TRUE(fs::is_regular_file(bewaard));
    EXPECT_FALSE(fs::exists(folder.file("profiel")));
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bewaard);

    const fs::path geopend = folder.file("kopie\\twee.tlv");
    fs::copy_file(bewaard, geopend);
    {
        ModalScript script;
        script.act(kies(geopend));
        Frame().GetCommando(talvenor_commando::openen)->trigger();
    }
    ASSERT_EQ(Frame().GetChildFrames().size(), 2u);
    EXPECT_EQ(Frame().GetChildFrames()[1]->GetDocument().GetBestandsnaam(), geopend);
}

} // namespace
