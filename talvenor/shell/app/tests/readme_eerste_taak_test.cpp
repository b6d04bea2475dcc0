/*
 * Plays a written instruction against the real windows: each text is first looked for in the
 * README and then used to find the menu entry, list row or button it names. MenuItem() and Met()
 * do the finding, Kies() and DrukKnop() act on what was found, and a ModalScript plays the user in
 * the windows that open. The state left by one step is the start of the next, from the new
 * document through the profile line to the detailed drawing, so the steps cannot change places. A
 * renamed button or a reworded README makes the test fail.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "platform/ui/edit.h"
#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using platform::ui::testing::ModalScript;

// The texts of the README's first task, as it names the windows, entries
// and buttons the user meets; the test below finds each by this text.
namespace readme {
constexpr const char* bestand = "Bestand";
constexpr const char* nieuw = "Nieuw...";
constexpr const char* databronKeuze = "Databron keuze";
constexpr const char* gef = "GEF CPT 1.0 (sonderingen)";
constexpr const char* gefUitleg = "Dit component verzorgt het inlezen van een sondering";
// Relative to the source folder and ending in a slash; the test puts SUITE_SOURCE_DIR before it.
constexpr const char* gefMap = "plugins/templates/gef/tests/data/";
constexpr const char* sondering1 = "cpt.gef";
constexpr const char* sondering2 = "cpt2.gef";
constexpr const char* templateKeuze = "Selecteer gebruikerstemplate";
constexpr const char* standaard = "standaard";
// Serves only as the window title expected in the list of windows shown; it is not looked for in
// the README.
constexpr const char* wizard = "SetupWizard";
constexpr const char* papierPagina = "Papier instelling";
constexpr const char* volgende = "Volgende >";
constexpr const char* paginaInstelling = "Pagina-instelling";
constexpr const char* laatstePagina = "Overige instellingen";
constexpr const char* voltooien = "Voltooien";
// Looked for in the README only; the test reaches the panel itself through GetVerkenner().
constexpr const char* verkenner = "Profiel Verkenner";
constexpr const char* overigeLocaties = "Overige locaties";
constexpr const char* profiel = "Profiel";
constexpr const char* samenstellen = "Profiellijn samenstellen...";
// The colon belongs to the label's text, as Met() compares whole texts.
constexpr const char* overigeLijst = "Overige Locaties:";
constexpr const char* allesNaarProfiel = "<<";
constexpr const char* ok = "OK";
constexpr const char* beeld = "Beeld";
constexpr const char* detailmodus = "Detailmodus";
} // namespace readme

// The README's first task: from its heading to the next paragraph.
std::string EersteTaak() {
    const std::string tekst =
        testsupport::TemporaryFolder::read(std::string(SUITE_SOURCE_DIR) + "/README.md");
    const std::size_t begin = tekst.find("**A profile from the sample soundings");
    const std::size_t einde = tekst.find("A profile of one sounding", begin);
    // Without the heading the result is empty, which the test refuses at once. Without the closing
    // paragraph, einde is npos and the count exceeds what is left, so substr gives everything up
    // to the end of the README.
    return begin == std::string::npos ? "" : tekst.substr(begin, einde - begin);
}

// The text as the user reads it, without the mnemonic marks and the shortcut after the tab:
// "&Nieuw...\tCtrl+N" becomes "Nieuw...".
QString Zonder(QString tekst) {
    tekst.remove('&');
    return tekst.section('\t', 0, 0);
}

// Looks at the direct entries of a menu in the menu bar and does not descend into submenus; null
// when the menu or the entry is not there.
QAction* MenuItem(QMainWindow& venster, const char* menu, const char* item) {
    for (QAction* titel : venster.menuBar()->actions())
        if (titel->menu() && Zonder(titel->text()) == QString::fromUtf8(menu))
            for (QAction* actie : titel->menu()->actions())
                if (Zonder(actie->text()) == QString::fromUtf8(item))
                    return actie;
    return nullptr;
}

// Chooses an entry as a user can: it must exist and be enabled, which is why the commands are
// updated first. A failed ASSERT leaves only this function, and the calling test goes on.
// trigger() returns after the modal windows the entry opens have closed.
void Kies(CMainFrame& frame, const char* menu, const char* item) {
    frame.UpdateCommandos();
    QAction* actie = MenuItem(frame, menu, item);
    ASSERT_TRUE(actie) << menu << " > " << item;
    ASSERT_TRUE(actie->isEnabled()) << item;
    actie->trigger();
    QApplication::processEvents();
}

// Only visible widgets count, since a window also holds those of pages not in front. When none
// matches, the failure is recorded here and null returned, so callers need to test the pointer but
// not report it again.
template <class Knop = QAbstractButton> Knop* Met(QWidget& venster, const char* tekst) {
    for (Knop* knop : venster.findChildren<Knop*>())
        if (knop->isVisible() && Zonder(knop->text()) == QString::fromUtf8(tekst))
            return knop;
    ADD_FAILURE() << "no \"" << tekst << "\" in \"" << venster.windowTitle().toStdString() << "\"";
    return nullptr;
}

// click() does nothing on a disabled button, so a caller who needs the effect has to check it, as
// the wizard step does with its page index.
void DrukKnop(QWidget& venster, const char* tekst) {
    if (QAbstractButton* knop = Met(venster, tekst))
        knop->click();
}

// Lines a drawing of the profile makes: the curves are many short ones.
std::size_t Lijnen(CTalvenorView& view) {
    platform::RecordingDeviceContext dc;
    // The height is negative because the drawing's y runs upward, with the sheet below 0.
    view.TekenAfdruk(dc, {0, 0, view.GetPapier().cx, -view.GetPapier().cy});
    return dc.callsOf(platform::DrawingCall::Kind::lineTo).size();
}

// Walks the README's first task as it is written, with its texts, from a
// fresh settings store and data folder, up to the soundings drawn with
// their curves.
TEST_F(TalvenorVensterTest, TheReadmeFirstTaskReachesTheSoundingsDrawnWithTheirCurves) {
    const std::string taak = EersteTaak();
    ASSERT_FALSE(taak.empty());
    for (const char* tekst : {readme::bestand,          readme::nieuw,
                              readme::databronKeuze,    readme::gef,
                              readme::gefUitleg,        readme::gefMap,
                              readme::sondering1,       readme::sondering2,
                              readme::templateKeuze,    readme::standaard,
                              readme::papierPagina,     readme::volgende,
                              readme::paginaInstelling, readme::laatstePagina,
                              readme::voltooien,        readme::verkenner,
                              readme::overigeLocaties,  readme::profiel,
                              readme::samenstellen,     readme::overigeLijst,
                              readme::allesNaarProfiel, readme::beeld,
                              readme::detailmodus})
        EXPECT_NE(taak.find(tekst), std::string::npos) << "the README does not say: " << tekst;

    Start();
    const std::string gefMap = std::string(SUITE_SOURCE_DIR) + "/" + readme::gefMap;
    // The steps are laid down before the entry that sets them off, because choosing "Nieuw..."
    // runs all its windows before it returns. That is why step 1 of the README comes last here.
    ModalScript script;
    // 2. The data source, by its name, with its explanation below it.
    script.act([](QWidget* venster) {
        auto* lijst = venster->findChild<QListWidget*>();
        ASSERT_TRUE(lijst);
        const auto regels = lijst->findItems(QString::fromUtf8(readme::gef), Qt::MatchExactly);
        ASSERT_EQ(regels.size(), 1);
        // The explanation belongs to the current row, so the row is chosen before the text is
        // read.
        lijst->setCurrentItem(regels.front());
        const auto* uitleg = venster->findChild<platform::ui::MultiLineEdit*>();
        ASSERT_TRUE(uitleg);
        EXPECT_NE(uitleg->content().find(readme::gefUitleg), std::string::npos);
        DrukKnop(*venster, readme::ok);
    });
    // 3. Both soundings in the file window.
    script.act([&gefMap](QWidget* venster) {
        auto* dialoog = qobject_cast<QFileDialog*>(venster);
        ASSERT_TRUE(dialoog);
        // The folder comes first, as the names selected next are bare file names. Several files
        // are given in one text, each in quotes: "cpt.gef" "cpt2.gef".
        dialoog->setDirectory(QString::fromStdString(gefMap));
        dialoog->selectFile(
            QStringLiteral("\"%1\" \"%2\"")
                .arg(QString::fromUtf8(readme::sondering1), QString::fromUtf8(readme::sondering2)));
        // QFileDialog declares accept() protected; through QDialog it is public, and the virtual
        // call still reaches the file dialog's own.
        static_cast<QDialog*>(dialoog)->accept();
    });
    // 4. The reading window closes itself; its report is confirmed; the
    // profile template is chosen by name.
    script.act([](QWidget*) {}).answer(platform::AnswerOk);
    script.act([](QWidget* venster) {
        auto* lijst = venster->findChild<QListWidget*>();
        ASSERT_TRUE(lijst);
        const auto regels =
            lijst->findItems(QString::fromUtf8(readme::standaard), Qt::MatchExactly);
        ASSERT_EQ(regels.size(), 1);
        lijst->setCurrentItem(regels.front());
        DrukKnop(*venster, readme::ok);
    });
    // 5. The wizard: its first page, "Volgende >" with the page setup it
    // brings, "Volgende >" up to the last page, "Voltooien" there only.
    script.act([](QWidget* venster) {
        auto* paginas = venster->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        EXPECT_EQ(paginas->tabText(paginas->currentIndex()).toStdString(), readme::papierPagina);
        while (paginas->tabText(paginas->currentIndex()) !=
               QString::fromUtf8(readme::laatstePagina)) {
            QAbstractButton* voltooien = Met(*venster, readme::voltooien);
            ASSERT_TRUE(voltooien);
            EXPECT_FALSE(voltooien->isEnabled());
            const int pagina = paginas->currentIndex();
            DrukKnop(*venster, readme::volgende);
            // Guards the loop: a page that does not give way ends the step here instead of
            // clicking for ever. The page setup opens inside such a click and is handled by the
            // step after this one.
            ASSERT_NE(paginas->currentIndex(), pagina);
        }
        DrukKnop(*venster, readme::voltooien);
    });
    script.act([](QWidget* venster) {
        EXPECT_TRUE(dynamic_cast<dlg_PaginaInstelling*>(venster));
        static_cast<QDialog*>(venster)->accept();
    });
    // 1. Bestand > Nieuw...
    Kies(Frame(), readme::bestand, readme::nieuw);
    EXPECT_EQ(script.unusedSteps(), 0u);
    // Seven titles for the seven steps above, in order; the reading window takes the step that
    // does nothing.
    const std::vector<std::string> vensters = {readme::databronKeuze,
                                               "Kies in te lezen GEF bestand(en)",
                                               "Ophalen gegevens uit database...",
                                               "Verslag inlezen",
                                               readme::templateKeuze,
                                               readme::wizard,
                                               readme::paginaInstelling};
    EXPECT_EQ(script.shown(), vensters);

    // 6. An empty sheet; the soundings under "Overige locaties".
    CChildFrame* frame = Frame().GetActieveChildFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Frame().GetVerkenner()->GetOverigeWortel()->text(0).toStdString(),
              readme::overigeLocaties);
    EXPECT_EQ(Frame().GetVerkenner()->GetOverigeWortel()->childCount(), 2);
    kzlClass_Profiel& profiel = *frame->GetDocument().GetProfielRoot()->GetProfiel();
    // Reading the files places nothing on the line yet, so the 2 expected after the dialog are its
    // work.
    EXPECT_EQ(profiel.GetProfiellijn()->GetProfielLocaties().GetCount(), 0u);

    // 7. Both soundings onto the profile line.
    ModalScript samenstellen;
    samenstellen.act([](QWidget* venster) {
        ASSERT_TRUE(Met<QLabel>(*venster, readme::overigeLijst));
        DrukKnop(*venster, readme::allesNaarProfiel);
        DrukKnop(*venster, readme::ok);
    });
    Kies(Frame(), readme::profiel, readme::samenstellen);
    EXPECT_EQ(profiel.GetProfiellijn()->GetProfielLocaties().GetCount(), 2u);
    // Unlike a plain sleep, qWait keeps the event loop running, so the window can finish its
    // updates before the lines are counted.
    QTest::qWait(300);
    auto* view = qobject_cast<CTalvenorView*>(frame->GetTabWidget(CChildFrame::tabProfiel));
    ASSERT_TRUE(view);
    // The count before the detail mode, as the measure for the one after it.
    const std::size_t klad = Lijnen(*view);

    // 8. Beeld > Detailmodus draws the curves.
    Kies(Frame(), readme::beeld, readme::detailmodus);
    EXPECT_EQ(profiel.GetDetailModus(), 1);
    // A margin of 100 keeps a few extra lines from passing for curves: with 40 lines before, at
    // least 141 are needed.
    EXPECT_GT(Lijnen(*view), klad + 100);
    saveScreenshot(Frame(), "talvenor_readme_eerste_taak");
}

} // namespace
