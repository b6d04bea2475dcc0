/*
 * Checks which help page the program hands to the desktop, using a fake xdg-open on PATH instead
 * of a real browser. Each test writes that script with Opener before it triggers a help command.
 * The script appends its argument to a text file, which Geopend polls until enough lines have come
 * in. PATH belongs to the whole process, so the fixture saves it in SetUp and restores it in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"

namespace {

namespace c = talvenor_commando;
namespace fs = std::filesystem;
using platform::ui::testing::ModalScript;

// The help pages, and a desktop opener in front of PATH that notes what it
// was asked to open and ends with the given exit status.
class HelpVensterTest : public TalvenorVensterTest {
protected:
    void SetUp() override {
        TalvenorVensterTest::SetUp();
        for (const char* pagina : {"index.html", "bestand.html", "profiel.html", "rapport.html"})
            std::ofstream(folder.file(pagina)) << "<html></html>\n";
        // Read before setenv replaces it: the new value is built from this copy and TearDown needs
        // it.
        pad = std::getenv("PATH");
        const fs::path bin = folder.file("bin");
        fs::create_directories(bin);
        ::setenv("PATH", (bin.string() + ":" + pad).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", pad.c_str(), 1); }

    void Opener(int exitStatus) {
        const fs::path script = folder.file("bin") / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable. With Opener(3) it notes its argument and ends with "exit
        // 3".
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << geopend.string() << "'\nexit "
                              << exitStatus << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // The file names the opener was given, in name order, once it ran that often.
    std::string Geopend(std::size_t aantal) {
        std::vector<std::string> namen;
        // What came in by then is compared, whether or not all came.
        static_cast<void>(QTest::qWaitFor([&] {
            // Each poll reads the file again from the start; without the clear, earlier names
            // would count twice.
            namen.clear();
            std::ifstream regels(geopend);
            for (std::string regel; std::getline(regels, regel);)
                namen.push_back(fs::path(regel).filename().string());
            return namen.size() >= aantal;
        }));
        // The openers are separate processes and may write in any order, so sorting makes the
        // result repeatable.
        std::sort(namen.begin(), namen.end());
        std::string tekst;
        // A space follows each name, the last one too, so expected strings end in a space.
        for (const std::string& naam : namen)
            tekst += naam + " ";
        return tekst;
    }

    std::string pad;
    fs::path geopend = folder.file("geopend.txt");
};

TEST_F(HelpVensterTest, F1OpensTheHelpOfTheWindowShown) {
    Opener(0);
    Start();
    QAction* help = Frame().GetCommando(c::help);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    help->trigger();
    Frame().GetCommando(c::tabRapport)->trigger();
    help->trigger();
    EXPECT_EQ(Geopend(3), "index.html profiel.html rapport.html ");
}

// Shift+F1, then a menu command: its help, and the command is not carried out.
TEST_F(HelpVensterTest, ShiftF1ThenAMenuCommandOpensTheHelpOfThatCommand) {
    Opener(0);
    Start();
    QAction* contextHelp = Frame().GetCommando(c::contextHelp);
    ASSERT_TRUE(contextHelp);
    EXPECT_EQ(contextHelp->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    contextHelp->trigger();
    QMenu* bestand = Frame().menuBar()->actions().front()->menu();
    ASSERT_TRUE(bestand);
    bestand->popup(Frame().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bestand));
    QAction* openen = Frame().GetCommando(c::openen);
    // A real click at the entry's place in the open menu, as triggering the action directly would
    // bypass the menu.
    QTest::mouseClick(bestand, Qt::LeftButton, {}, bestand->actionGeometry(openen).center());
    EXPECT_EQ(Geopend(1), "bestand.html ");
    EXPECT_FALSE(bestand->isVisible());
}

TEST_F(HelpVensterTest, APageTheDesktopCannotOpenIsToldInABox) {
    Opener(3);
    Start();
    ModalScript script;
    script.answer(platform::AnswerOk);
    Frame().GetCommando(c::helpOnderwerpen)->trigger();
    // The opener's exit status arrives later, so the event loop must run until the box has been
    // shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !script.shown().empty(); }));
    EXPECT_NE(script.shown()[0].find("Kan index.html niet openen"), std::string::npos)
        << script.shown()[0];
}

} // namespace
