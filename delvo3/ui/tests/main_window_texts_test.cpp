// What the main window says and shows besides the data: its menus, its
// messages, its header boxes and the titles of its windows.
#include "delvo3/ui/file_progress.h"
#include "delvo3/ui/tests/typed_session.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <set>

namespace delvo3 {
namespace {

using namespace delvo3::test;

class MainWindowTexts : public TypedValues {};

TEST_F(MainWindowTexts, MenuItemsHaveMnemonicsOfTheirOwn) {
    auto venster = Start();
    const auto* balk = venster->findChild<QMenuBar*>();
    ASSERT_NE(balk, nullptr);
    for (const QAction* menuActie : balk->actions()) {
        const QMenu* menu = menuActie->menu();
        ASSERT_NE(menu, nullptr);
        std::set<QChar> letters;
        for (const QAction* actie : menu->actions()) {
            const QString tekst = actie->text().section('\t', 0, 0);
            const int amp = tekst.indexOf('&');
            if (actie->isSeparator() || amp < 0 || amp + 1 >= tekst.size()) {
                continue;
            }
            EXPECT_TRUE(letters.insert(tekst.at(amp + 1).toLower()).second)
                << menu->title().toStdString() << ": " << tekst.toStdString();
        }
    }
}

// Ctrl+T is "&Testen" of the menu, also in the object list that has the
// focus most of the time.
TEST_F(MainWindowTexts, CtrlTInTheObjectListTestsTheFile) {
    auto venster = Start();
    NieuwBestand(*venster, "testen.xml");
    Object(*venster, "b38e0001", "OD=3");
    auto& lijst = *venster->Control(IDC_OBJECT_LIST);
    diensten.m_Meldingen.script(platform::AnswerOk);
    Toets(lijst, Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(Meldingen().empty());
    EXPECT_EQ(Meldingen().back(), "Het bestand is getest; er zijn geen fouten gevonden.");
}

TEST_F(MainWindowTexts, NewEmptyFileShowsNoHeaderTextsOfTheFileBefore) {
    auto venster = Start();
    NieuwBestand(*venster, "vol.xml");
    Object(*venster, "b38e0001", "OD=3");
    Kolom(*venster, "Lithologie", "veld", "BSR='Jansen'");
    KiesKolom(*venster, "Lithologie", "VELD");
    const std::vector<std::string> vol = Kopteksten(*venster);
    ASSERT_NE(vol[0], "");
    ASSERT_NE(vol[2], "");
    NieuwBestand(*venster, "leeg.xml");
    EXPECT_EQ(Kopteksten(*venster), std::vector<std::string>(3)) << Samen(Kopteksten(*venster));
}

// After a run that did not end, the warning says what it keeps in proper Dutch.
TEST_F(MainWindowTexts, RecoveryWarningSpellsReservekopieen) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "werk.xml");
    Object(*venster, "b38e0001", "OD=3");
    venster->OnFileSave();
    // Killed: the list of open files stays as it is now.
    const std::string ini = testsupport::TemporaryFolder::read(iniPad);
    venster.reset();
    map.write("Delvo/bin/DELVO3.INI", ini);
    ScriptedWindowServices tweede;
    tweede.m_Meldingen.script(platform::AnswerOk);
    CDelvoDlg herstart(iniPad, tweede);
    herstart.Startup();
    ASSERT_EQ(tweede.m_Meldingen.boxes().size(), 1U);
    const std::string tekst = tweede.m_Meldingen.boxes()[0].text;
    EXPECT_NE(tekst.find("Er zijn mogelijk reservekopie\xEBn bewaard."), std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("Delvo zal deze reservekopie\xEBn openen."), std::string::npos) << tekst;
}

TEST_F(MainWindowTexts, ProgressWindowIsNamedAsTheMainWindow) {
    auto venster = Start();
    cBestandVoortgang voortgang([](bool) {});
    EXPECT_EQ(voortgang.Venster().windowTitle(), venster->windowTitle());
    EXPECT_EQ(venster->windowTitle().toStdString(), "Delvo 2007");
}

} // namespace
} // namespace delvo3
