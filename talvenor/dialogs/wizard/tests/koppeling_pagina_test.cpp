/*
 * Tests how interpretations are linked to a data definition in the template's list, and how linked
 * interpretations become columns with a legend in the profile. The first tests call the functions
 * directly; the later ones press the buttons of the interpretation and legend pages, which work on
 * the same list and columns at once. So the tests look at the template and the profile after a
 * click, not just at the widgets. Cancelling the sheet has to undo those direct changes, while the
 * wizard over a new profile is run to its end and stored.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "framework/kolom_data.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/wizard/koppeling_instelling.h"
#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg2.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg21.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg3.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/talvenor_services.h"

namespace {

// A profile with one location whose column data is a "Boring": its
// interpretations "Litho" and "Strat" share the criterion of the legends
// "NEN" and "SBB".
class KoppelingTest : public platform::ui::testing::WidgetTest {
protected:
    // Builds the definitions before the profile, because the profile is constructed on them, and
    // hangs the location in last. The column data of that location ties the profile to "Boring",
    // which is how ProfielDefinities comes to find it.
    KoppelingTest() {
        definities.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
        definities.GetDocInis().push_back(std::make_unique<kzlClass_DocIni>("standaard"));
        definities.SetStandaardTemplate("standaard");
        criterium.SetNaam("Lithologie");
        auto nieuweDefinitie = std::make_unique<kzlClass_Datadefinitie>();
        nieuweDefinitie->SetNaam("Boring");
        // The plain pointer is taken before the definition moves into the list; after the move the
        // unique_ptr is empty.
        boring = nieuweDefinitie.get();
        definities.GetDatadefinities().Add(std::move(nieuweDefinitie));
        for (const char* naam : {"Litho", "Strat"}) {
            auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
            interpretatie->SetNaam(naam);
            interpretatie->SetCriterium(&criterium);
            // The definition takes the unique_ptr and hands back a plain pointer. The general list
            // of interpretations and this fixture both use that pointer without owning the object.
            interpretaties.push_back(boring->AddDataInterpretatie(std::move(interpretatie)));
            definities.GetDataInterpretaties().Add(interpretaties.back());
        }
        // Added in reverse alphabetical order, so that finding "NEN" first shows that Legendas
        // puts them in order itself.
        for (const char* naam : {"SBB", "NEN"}) {
            auto legenda = std::make_unique<kzlClass_Rorudoz>();
            legenda->SetNaam(naam);
            legenda->SetCriterium(&criterium);
            definities.GetRorudozLijst().Add(std::move(legenda));
        }
        profiel = std::make_unique<kzlClass_Profiel>(&definities, diensten);
        auto kolom = std::make_unique<kzlClass_KolomData>();
        kolom->SetDatadefinitie(boring);
        locatie.GetKolomDataLijst().Add(std::move(kolom));
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        // The profile's point is given the address of the fixture's own location, which therefore
        // has to outlive the profile.
        punt->AddLocatie(&locatie);
        profiel->GetProfiellijn()->AddProfielLocatie(std::move(punt));
        // Switches on the wizard and the permissions to change things, on which the pages shown
        // depend.
        for (int code :
             {INI_PV_START_WIZARD, INI_PV_MAY_CHANGE_PAPERSIZE, INI_PV_MAY_CHANGE_RORUDOZ,
              INI_PV_MAY_CHANGE_DIVERS_PROPERTIES, INI_PV_MAY_CHANGE_SCALE})
            profiel->GetDocIni().SetParameter(code, 1);
        profiel->GetDocIni().SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, 0);
    }

    // Hands out a copy of the link lines as they are now; call it again after a change. A line is
    // the definition, a tab and the interpretation.
    kzlClass_DocIni::Regels Lijst() {
        kzlClass_DocIni::Regels regels;
        profiel->GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, regels);
        return regels;
    }
    // Gives null as long as the profile has no entry for "Boring". The tests that add columns by
    // hand call ProfielDefinities first, which makes that entry.
    kzlClass_DefinitieKoppeling* BoringKoppeling() {
        for (kzlClass_DefinitieKoppeling* koppeling : profiel->GetKoppelingen())
            if (koppeling->GetDataDefinitie() == boring)
                return koppeling;
        return nullptr;
    }
    // The "Profielinstellingen" sheet, or the wizard over a new profile.
    std::unique_ptr<wiz_SetupWizzard> Wizard(bool nieuwProfiel = false) {
        SetupWizardOpdracht opdracht;
        opdracht.instellingen = &profiel->GetDocIni();
        opdracht.definities = &definities;
        opdracht.profiel = profiel.get();
        opdracht.nieuwProfiel = nieuwProfiel;
        if (!nieuwProfiel)
            opdracht.titel = "Profielinstellingen";
        auto wizard = std::make_unique<wiz_SetupWizzard>(opdracht);
        wizard->SetMeldingen(&meldingen);
        // Reports that there is no printer and leaves the other two functions empty, so the pages
        // do not depend on the machine the test runs on.
        wizard->SetPrinter({[] { return false; }, {}, {}});
        return wizard;
    }
    // The pages give their controls the number of the id as object name, so the id is turned into
    // text to look one up. findChild also accepts derived classes: asking for QAbstractButton
    // finds a radio button as well as a push button.
    template <class Widget> static Widget& Control(QWidget& ouder, int id) {
        auto* widget = ouder.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return *widget;
    }

    // Members are destroyed in reverse order of declaration, so the profile goes before the
    // location, criterion, services and definitions it was built with. Keep it declared after
    // them.
    kzlClass_Definities definities;
    TalvenorServices diensten;
    kzlClass_Criterium criterium;
    kzlClass_Datadefinitie* boring = nullptr;
    std::vector<kzlClass_Datainterpretatie*> interpretaties;
    kzlClass_Locatie locatie;
    std::unique_ptr<kzlClass_Profiel> profiel;
    platform::RecordingMessageSink meldingen;
};

TEST_F(KoppelingTest, LinkingListsTheLineOnceUnderItsDefinitionAndUnlinkIgnoresCase) {
    profiel->GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING, {"BORING\tLITHO", "SONDERING\tCONUS"});
    EXPECT_EQ(ProfielDefinities(*profiel), std::vector<kzlClass_Datadefinitie*>{boring});
    ASSERT_NE(BoringKoppeling(), nullptr);

    // The result tells whether the link was there already: false for "Strat", which is added now,
    // and true for "Litho" below. The new line lands after the other "BORING" line and before
    // "SONDERING", in capitals.
    EXPECT_FALSE(KoppelInterpretatie(profiel->GetDocIni(), *boring, *interpretaties[1]));
    EXPECT_EQ(Lijst(),
              (kzlClass_DocIni::Regels{"BORING\tLITHO", "BORING\tSTRAT", "SONDERING\tCONUS"}));
    EXPECT_TRUE(KoppelInterpretatie(profiel->GetDocIni(), *boring, *interpretaties[0]));

    // Gives "Litho" a column of 800 wide without a legend, so that unlinking has something to
    // remove from the profile besides the line in the list.
    BoringKoppeling()->GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(interpretaties[0], nullptr, 800));
    // The names are in lower case while the list has capitals and the definitions mixed case; both
    // the line and the column must still be found. The same call further on returns false because
    // nothing is left to unlink.
    EXPECT_TRUE(OntkoppelInterpretatie(*profiel, "boring", "litho"));
    EXPECT_EQ(Lijst(), (kzlClass_DocIni::Regels{"BORING\tSTRAT", "SONDERING\tCONUS"}));
    EXPECT_TRUE(BoringKoppeling()->GetInterpretatieKoppelingen().IsEmpty());
    EXPECT_FALSE(OntkoppelInterpretatie(*profiel, "boring", "litho"));
}

TEST_F(KoppelingTest, LegendsFollowTheCriterionAndColumnsMoveWithinTheirDefinition) {
    // Called for its side effect: it makes the profile's entry for "Boring" that the columns are
    // added to.
    ProfielDefinities(*profiel);
    const std::vector<kzlClass_Rorudoz*> legendas = Legendas(definities, *interpretaties[0]);
    ASSERT_EQ(legendas.size(), 2u);
    EXPECT_EQ(legendas[0]->GetNaam(), "NEN");
    auto& delen = BoringKoppeling()->GetInterpretatieKoppelingen();
    // The widths 800 and 900 differ, so a column can be recognised by its width after the move.
    delen.Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(interpretaties[0], legendas[0], 800));
    delen.Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(interpretaties[1], legendas[1], 900));
    std::vector<KoppelingKolom> kolommen = Kolommen(*profiel);
    ASSERT_EQ(kolommen.size(), 2u);
    // True moves a column forward and false moves it back. The first cannot go further forward nor
    // the last further back, and both refusals return false.
    EXPECT_FALSE(VerplaatsKolom(kolommen[0], true));
    EXPECT_FALSE(VerplaatsKolom(kolommen[1], false));
    EXPECT_TRUE(VerplaatsKolom(kolommen[1], true));
    // Read again to see the new order. "Strat" is now first and "Litho", with its width of 800,
    // second.
    kolommen = Kolommen(*profiel);
    EXPECT_EQ(kolommen[0].koppeling->GetDatainterpretatie(), interpretaties[1]);
    EXPECT_EQ(kolommen[1].koppeling->GetKolomBreedte(), 800);
}

TEST_F(KoppelingTest, ThePagesLinkAndCancelPutsTheLinksBack) {
    profiel->GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING, {"BORING\tLITHO"});
    auto wizard = Wizard();
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);
    wizard->resize(680, 480);
    ASSERT_EQ(wizard->ZichtbarePaginas().size(), 7u);

    wiz_SetupDlg2& interpretatie = wizard->InterpretatiePagina();
    // Activated directly, so that the page fills its lists before the test looks for "Strat" in
    // them.
    interpretatie.Activeer();
    auto& keuzes = Control<QListWidget>(interpretatie, wiz_SetupDlg2::interpretatiesId);
    const QList<QListWidgetItem*> strat = keuzes.findItems("Strat", Qt::MatchExactly);
    ASSERT_EQ(strat.size(), 1);
    keuzes.setCurrentItem(strat.front());
    Control<QPushButton>(interpretatie, wiz_SetupDlg2::koppelId).click();
    // The link is in the template as soon as the button is pressed, before the sheet is closed.
    // That is why cancelling has work to do.
    EXPECT_EQ(Lijst(), (kzlClass_DocIni::Regels{"BORING\tLITHO", "BORING\tSTRAT"}));
    EXPECT_EQ(Control<QTreeWidget>(interpretatie, wiz_SetupDlg2::koppelingenId).topLevelItemCount(),
              2);
    wizard->findChild<QTabWidget*>()->setCurrentWidget(&interpretatie);
    saveScreenshot(*wizard, "sheet_datainterpretatie");

    wiz_SetupDlg21& legenda = wizard->LegendaPagina();
    wizard->findChild<QTabWidget*>()->setCurrentWidget(&legenda);
    // Nothing is chosen on the legend page first: the button works with the selection the page
    // starts with, which gives one column with the legend "NEN".
    Control<QPushButton>(legenda, wiz_SetupDlg21::koppelId).click();
    ASSERT_EQ(Kolommen(*profiel).size(), 1u);
    EXPECT_EQ(Kolommen(*profiel)[0].koppeling->GetRorudoz()->GetNaam(), "NEN");
    saveScreenshot(*wizard, "sheet_riruriv");

    // Cancelling takes back three things: the "STRAT" line, the column, and the profile's entry
    // for "Boring", which was not there before the sheet opened.
    wizard->reject();
    EXPECT_EQ(Lijst(), (kzlClass_DocIni::Regels{"BORING\tLITHO"}));
    EXPECT_TRUE(Kolommen(*profiel).empty());
    EXPECT_EQ(BoringKoppeling(), nullptr);
}

TEST_F(KoppelingTest, ThePagesUnlinkALowerCaseRowAndMoveColumnsWithinTheirEnds) {
    profiel->GetDocIni().SetLijst(DEF_INTERPRET_KOPPELING, {"BORING\tLITHO", "BORING\tSTRAT"});
    ProfielDefinities(*profiel);
    const std::vector<kzlClass_Rorudoz*> legendas = Legendas(definities, *interpretaties[0]);
    // Both columns exist before the sheet opens, "Litho" first, so the page has an order to
    // change.
    for (kzlClass_Datainterpretatie* interpretatie : interpretaties)
        BoringKoppeling()->GetInterpretatieKoppelingen().Add(
            std::make_unique<kzlClass_InterpretatieKoppeling>(interpretatie, legendas[0], 800));
    auto wizard = Wizard();
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);

    wiz_SetupDlg21& legenda = wizard->LegendaPagina();
    wizard->findChild<QTabWidget*>()->setCurrentWidget(&legenda);
    auto& koppelingen = Control<QListWidget>(legenda, wiz_SetupDlg21::koppelingenId);
    ASSERT_EQ(koppelingen.count(), 2);
    // The row shows the names in lower case, whereas the list holds capitals and the profile
    // "Litho". The buttons have to match the three without regard to case.
    EXPECT_EQ(koppelingen.item(0)->text(), QStringLiteral("litho\t( boring )"));
    auto& kolommen = Control<QTreeWidget>(legenda, wiz_SetupDlg21::kolommenId);
    ASSERT_EQ(kolommen.topLevelItemCount(), 2);
    kolommen.setCurrentItem(kolommen.topLevelItem(0));
    // The first column is current, so moving it forward changes nothing. Moving it back swaps the
    // two, and the selection goes with the column to row 1, which lets a user press the button
    // again.
    legenda.OnVerplaats(true);
    EXPECT_EQ(Kolommen(*profiel)[0].koppeling->GetDatainterpretatie(), interpretaties[0]);
    legenda.OnVerplaats(false);
    EXPECT_EQ(Kolommen(*profiel)[0].koppeling->GetDatainterpretatie(), interpretaties[1]);
    EXPECT_EQ(kolommen.currentItem(), kolommen.topLevelItem(1));
    // "Litho" is now last, so this second move back leaves the order as it is.
    legenda.OnVerplaats(false);
    EXPECT_EQ(Kolommen(*profiel)[1].koppeling->GetDatainterpretatie(), interpretaties[0]);

    wiz_SetupDlg2& interpretatie = wizard->InterpretatiePagina();
    wizard->findChild<QTabWidget*>()->setCurrentWidget(&interpretatie);
    auto& rijen = Control<QTreeWidget>(interpretatie, wiz_SetupDlg2::koppelingenId);
    ASSERT_EQ(rijen.topLevelItemCount(), 2);
    EXPECT_EQ(rijen.topLevelItem(0)->text(0), QStringLiteral("litho"));
    rijen.setCurrentItem(rijen.topLevelItem(0));
    // Unlinking on this page also removes the column that the legend page showed; "Strat" stays,
    // and the selection falls on the row that is left.
    Control<QPushButton>(interpretatie, wiz_SetupDlg2::ontkoppelId).click();
    EXPECT_EQ(Lijst(), (kzlClass_DocIni::Regels{"BORING\tSTRAT"}));
    ASSERT_EQ(Kolommen(*profiel).size(), 1u);
    EXPECT_EQ(Kolommen(*profiel)[0].koppeling->GetDatainterpretatie(), interpretaties[1]);
    EXPECT_EQ(rijen.currentItem(), rijen.topLevelItem(0));
}

// The wizard over a new profile, answered as a user would with its buttons:
// own paper, two links of which one is undone, a legend, a top margin.
TEST_F(KoppelingTest, AScriptedWizardOverANewProfileStoresEveryChoice) {
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    platform::ui::testing::ModalScript script;
    // The script is set up before Voer, which opens the wizard and returns when it closes. An
    // ASSERT in here leaves just this function, not the test, so the results are checked again
    // afterwards.
    script.act([&wizard](QWidget*) {
        wiz_SetupWizzard& w = *wizard;
        w.resize(680, 480);
        const auto knop = [&w](int id) { Control<QPushButton>(w, id).click(); };
        const auto typ = [](QWidget& pagina, int id, const char* tekst) {
            Control<QLineEdit>(pagina, id).setText(QString::fromUtf8(tekst));
        };
        ASSERT_EQ(w.HuidigePagina(), &w.PapierPagina());
        Control<QAbstractButton>(w.PapierPagina(), wiz_SetupDlg1::eigenFormaatId).click();
        typ(w.PapierPagina(), wiz_SetupDlg1::breedteId, "420");
        typ(w.PapierPagina(), wiz_SetupDlg1::hoogteId, "297");
        knop(wiz_SetupWizzard::volgendeId);

        wiz_SetupDlg2& interpretatie = w.InterpretatiePagina();
        ASSERT_EQ(w.HuidigePagina(), &interpretatie);
        auto& keuzes = Control<QListWidget>(interpretatie, wiz_SetupDlg2::interpretatiesId);
        // Links both interpretations, then unlinks the first row. One "STRAT" line and one column
        // should remain at the end.
        for (int rij : {0, 1}) {
            keuzes.setCurrentRow(rij);
            Control<QPushButton>(interpretatie, wiz_SetupDlg2::koppelId).click();
        }
        auto& rijen = Control<QTreeWidget>(interpretatie, wiz_SetupDlg2::koppelingenId);
        rijen.setCurrentItem(rijen.topLevelItem(0));
        Control<QPushButton>(interpretatie, wiz_SetupDlg2::ontkoppelId).click();
        saveScreenshot(w, "wizard_datainterpretatie");
        knop(wiz_SetupWizzard::volgendeId);

        ASSERT_EQ(w.HuidigePagina(), &w.LegendaPagina());
        Control<QPushButton>(w.LegendaPagina(), wiz_SetupDlg21::koppelId).click();
        saveScreenshot(w, "wizard_riruriv");
        knop(wiz_SetupWizzard::volgendeId);

        ASSERT_EQ(w.HuidigePagina(), &w.OverigePagina());
        typ(w.OverigePagina(), wiz_SetupDlg3::bovenId, "15");
        // Finishing closes the wizard and lets Voer return; the test calls StoreSettings itself
        // after that.
        knop(wiz_SetupWizzard::voltooienId);
    });
    ASSERT_TRUE(wizard->Voer(true));
    ASSERT_TRUE(wizard->StoreSettings());

    // Lengths typed in millimetres are stored in hundredths: 420 becomes 42000 and the top margin
    // of 15 becomes 1500. Own paper sets the outer margins to 0.
    const std::vector<std::pair<int, int>> verwacht = {
        {INI_X_SIZE, 42000},         {INI_USER_X_SIZE, 42000},           {INI_Y_SIZE, 29700},
        {INI_USER_Y_SIZE, 29700},    {INI_OUTER_LEFT_MARGE, 0},          {INI_OUTER_TOP_MARGE, 0},
        {INI_INNER_TOP_MARGE, 1500}, {INI_WIZ_PAPIERINSTELLING_KEUZE, 0}};
    for (const auto& [code, waarde] : verwacht)
        EXPECT_EQ(TemplateWaarde(profiel->GetDocIni(), code), waarde) << code;
    EXPECT_EQ(wizard->GetPapierKeuze(), 0);
    EXPECT_EQ(Lijst(), (kzlClass_DocIni::Regels{"BORING\tSTRAT"}));
    const std::vector<KoppelingKolom> kolommen = Kolommen(*profiel);
    ASSERT_EQ(kolommen.size(), 1u);
    EXPECT_EQ(kolommen[0].koppeling->GetDatainterpretatie(), interpretaties[1]);
    EXPECT_EQ(kolommen[0].koppeling->GetRorudoz()->GetNaam(), "NEN");
    EXPECT_TRUE(meldingen.boxes().empty());
}

} // namespace
