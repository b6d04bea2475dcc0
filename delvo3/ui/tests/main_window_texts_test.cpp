// What the main window says and shows besides the data: its menus, its
// messages, its header boxes and the titles of its windows.
#include "delvo3/ui/file_progress.h"
#include "delvo3/ui/tests/typed_session.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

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
    // Lines break where the box is too narrow, not inside a sentence.
    EXPECT_NE(tekst.find("opslaan onder de oorspronkelijke naam"), std::string::npos) << tekst;
}

TEST_F(MainWindowTexts, ProgressWindowIsNamedAsTheMainWindow) {
    auto venster = Start();
    cBestandVoortgang voortgang([](bool) {});
    EXPECT_EQ(voortgang.Venster().windowTitle(), venster->windowTitle());
    EXPECT_EQ(venster->windowTitle().toStdString(), "Delvo 2007");
}

// A date another program wrote in part is shown as the file holds it, in
// the header boxes and in the edit, and comes back from there as it was.
TEST_F(MainWindowTexts, DateHeldInPartIsShownAsItStands) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "deel.xml");
    Object(*venster, "b38e0001", "OD=5 DAT=01/01/2004 STRT=01/01/1900-07:30");
    Kolom(*venster, "Lithologie", "veld", "BSD=01/01/2004");
    venster->OnFileSave();
    venster->OnFileClose();
    std::string xml = testsupport::TemporaryFolder::read(pad);
    for (const auto& [heel, deel] :
         {std::pair<std::string, std::string>{R"(Day="1" Month="1" Year="2004")", R"(Year="2004")"},
          {R"(Day="1" Month="1" Year="1900" )", ""}}) {
        for (auto plek = xml.find(heel); plek != std::string::npos; plek = xml.find(heel)) {
            xml.replace(plek, heel.size(), deel);
        }
    }
    ASSERT_NE(xml.find(R"(<start Hour="7" Minute="30"/>)"), std::string::npos) << xml;
    map.write("deel.xml", xml);
    diensten.m_Openen.push_back({pad});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    KiesKolom(*venster, "Lithologie", "VELD");
    const std::vector<std::string> koppen = Kopteksten(*venster);
    EXPECT_NE(koppen[0].find("DAT=dd/mm/2004"), std::string::npos) << koppen[0];
    EXPECT_NE(koppen[0].find("STRT=dd/mm/jjjj-07:30"), std::string::npos) << koppen[0];
    EXPECT_NE(koppen[2].find("BSD=dd/mm/2004"), std::string::npos) << koppen[2];

    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        static_cast<QPushButton*>(dialoog->Control(IDC_KOP_CONTROLEER))->click();
        const std::string getoond = static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST))
                                        ->toPlainText()
                                        .toStdString();
        EXPECT_NE(getoond.find("DAT=dd/mm/2004"), std::string::npos) << getoond;
        EXPECT_NE(getoond.find("STRT=dd/mm/jjjj-07:30"), std::string::npos) << getoond;
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    venster->OnFileSave();
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), xml);
}

} // namespace
} // namespace delvo3
