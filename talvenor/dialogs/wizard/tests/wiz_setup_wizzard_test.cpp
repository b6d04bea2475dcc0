/*
 * Runs the setup wizard as steps over a new profile and as a settings sheet over an existing one,
 * and checks the codes it leaves in the profile's template. A test first puts values in the
 * template, then makes the wizard, calls PreparePages and usually Toon, works the controls by id,
 * and reads the codes back. Printer and message boxes are replaced by a field of functions and a
 * recording sink, so no real dialog is needed for them. The last test compares the sheet with the
 * variant that has no window, by the bytes of the stored settings.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/wizard/printer_toegang.h"
#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg3.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg5.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg6.h"
#include "talvenor/dialogs/wizard/wiz_setup_header.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/talvenor_services.h"

namespace {

class WizardTest : public platform::ui::testing::WidgetTest {
protected:
    // The template allows the wizard and the changes to paper, links, scale and other settings,
    // and starts on own paper. Tests that need another start change the codes before they make the
    // wizard.
    WizardTest() {
        definities.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
        definities.GetDocInis().push_back(std::make_unique<kzlClass_DocIni>("standaard"));
        definities.SetStandaardTemplate("standaard");
        profiel = std::make_unique<kzlClass_Profiel>(&definities, diensten);
        for (int code :
             {INI_PV_START_WIZARD, INI_PV_MAY_CHANGE_PAPERSIZE, INI_PV_MAY_CHANGE_RORUDOZ,
              INI_PV_MAY_CHANGE_DIVERS_PROPERTIES, INI_PV_MAY_CHANGE_SCALE})
            Instellingen().SetParameter(code, 1);
        Instellingen().SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, 0);
    }

    // A reference to the settings inside the profile, the same object the wizard works on, so a
    // test can read what a page stored without closing the wizard.
    kzlClass_DocIni& Instellingen() { return profiel->GetDocIni(); }

    // The printer functions are handed over here, so a test that wants a printer must fill the
    // field before this call.
    std::unique_ptr<wiz_SetupWizzard> Wizard(bool nieuw, const std::string& titel = {}) {
        SetupWizardOpdracht opdracht;
        opdracht.instellingen = &Instellingen();
        opdracht.definities = &definities;
        opdracht.profiel = profiel.get();
        opdracht.nieuwProfiel = nieuw;
        opdracht.titel = titel;
        auto wizard = std::make_unique<wiz_SetupWizzard>(opdracht);
        wizard->SetMeldingen(&meldingen);
        wizard->SetPrinter(printer);
        return wizard;
    }

    // Controls carry their id as object name, so the number is looked up as text. A base class
    // such as QAbstractButton is enough to find a push button, radio button or check box.
    template <class Widget> static Widget& Control(QWidget& ouder, int id) {
        auto* widget = ouder.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return *widget;
    }
    static void Typ(QWidget& ouder, int id, const char* tekst) {
        Control<QLineEdit>(ouder, id).setText(QString::fromUtf8(tekst));
    }
    static void Klik(QWidget& ouder, int id) { Control<QAbstractButton>(ouder, id).click(); }

    kzlClass_Definities definities;
    TalvenorServices diensten;
    std::unique_ptr<kzlClass_Profiel> profiel;
    platform::RecordingMessageSink meldingen;
    // Starts as a machine without a printer: the first function answers no and the other two, page
    // set-up and printable area, are empty.
    PrinterToegang printer{[] { return false; }, {}, {}};
};

TEST_F(WizardTest, ANewProfileGoesThroughPaperAndOtherSettingsAndFinishStoresThem) {
    // An outer margin of 500 and hidden column headings are the opposite of what the test expects
    // at the end, so both have to be changed by the wizard.
    Instellingen().SetParameter(INI_OUTER_LEFT_MARGE, 500);
    Instellingen().SetParameter(INI_SHOW_KOLOMKOPPEN, 0);
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    wizard->resize(620, 460);
    // Paper, links, legends, other settings and the header page.
    ASSERT_EQ(wizard->ZichtbarePaginas().size(), 5u);
    ASSERT_EQ(wizard->HuidigePagina(), &wizard->PapierPagina());
    EXPECT_FALSE(Control<QPushButton>(*wizard, wiz_SetupWizzard::vorigeId).isEnabled());
    saveScreenshot(*wizard, "wizard_papier");

    Klik(wizard->PapierPagina(), wiz_SetupDlg1::eigenFormaatId);
    Typ(wizard->PapierPagina(), wiz_SetupDlg1::breedteId, "420");
    Typ(wizard->PapierPagina(), wiz_SetupDlg1::hoogteId, "297");
    // Three steps lead from paper through links and legends to the other settings. The two pages
    // in between are left as they are.
    ASSERT_TRUE(wizard->OnVolgende());
    ASSERT_TRUE(wizard->OnVolgende());
    ASSERT_TRUE(wizard->OnVolgende());
    ASSERT_EQ(wizard->HuidigePagina(), &wizard->OverigePagina());
    // Finishing is possible here although the header page still follows; that page is not visited
    // in this test.
    EXPECT_TRUE(Control<QPushButton>(*wizard, wiz_SetupWizzard::voltooienId).isEnabled());
    saveScreenshot(*wizard, "wizard_overige");

    // The own size took the outer margins away, so 0 mm is allowed again.
    Typ(wizard->OverigePagina(), wiz_SetupDlg3::linksId, "0");
    Typ(wizard->OverigePagina(), wiz_SetupDlg3::bovenId, "15");
    Klik(wizard->OverigePagina(), wiz_SetupDlg3::kolomkopId);
    ASSERT_TRUE(wizard->OnVoltooien());
    ASSERT_TRUE(wizard->StoreSettings());

    // Millimetres are stored in hundredths, so 15 becomes 1500. The paper sizes are written twice,
    // for the drawing and for the user's paper, and are equal because own paper has no outer
    // margins.
    const std::vector<std::pair<int, int>> verwacht = {
        {INI_X_SIZE, 42000},       {INI_USER_X_SIZE, 42000},    {INI_Y_SIZE, 29700},
        {INI_USER_Y_SIZE, 29700},  {INI_OUTER_LEFT_MARGE, 0},   {INI_WIZ_PAPIERINSTELLING_KEUZE, 0},
        {INI_INNER_LEFT_MARGE, 0}, {INI_INNER_TOP_MARGE, 1500}, {INI_SHOW_KOLOMKOPPEN, 1}};
    for (const auto& [code, waarde] : verwacht)
        EXPECT_EQ(TemplateWaarde(Instellingen(), code), waarde) << code;
    EXPECT_EQ(wizard->GetPapierKeuze(), 0);
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(WizardTest, ZeroPaperWidthKeepsTheUserOnThePaperPage) {
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    Klik(wizard->PapierPagina(), wiz_SetupDlg1::eigenFormaatId);
    Typ(wizard->PapierPagina(), wiz_SetupDlg1::breedteId, "0");
    // The answer is put ready first, because OnVolgende shows the message and waits for its answer
    // before it returns false.
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(wizard->OnVolgende());
    EXPECT_EQ(wizard->HuidigePagina(), &wizard->PapierPagina());
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    // The refused 0 must not have reached the template.
    EXPECT_NE(TemplateWaarde(Instellingen(), INI_X_SIZE), 0);
}

TEST_F(WizardTest, PaperFromScaleIsWhatTheWizardReportsSoTheProfileFitsItsPaper) {
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    Klik(wizard->PapierPagina(), wiz_SetupDlg1::schaalId);
    Typ(wizard->PapierPagina(), wiz_SetupDlg1::xSchaalId, "5000");
    Typ(wizard->PapierPagina(), wiz_SetupDlg1::ySchaalId, "100");
    saveScreenshot(*wizard, "wizard_papier_schaal");
    ASSERT_TRUE(wizard->OnVolgende());
    // Leaving the paper page is enough to store both scales; the wizard is not finished here.
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_X_AS_SCALE), 5000);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_Y_AS_SCALE), 100);
    EXPECT_EQ(wizard->GetPapierKeuze(), SetupWizard::papierVanSchaal);
}

TEST_F(WizardTest, WithoutAPrinterPrinterPaperWarnsAndFallsBackToTheOwnSize) {
    Instellingen().SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, 1);
    auto wizard = Wizard(true);
    // Set before the pages are prepared, because the warning belongs to opening on printer paper
    // and no button has been pressed by then.
    meldingen.script(platform::AnswerOk);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text, "U heeft geen printer geinstalleerd en kunt zodoende "
                                         "deze optie niet selecteren. ");
    // Both the radio and the page's own choice must have switched, otherwise the page would show
    // one kind of paper and store another.
    EXPECT_TRUE(
        Control<QRadioButton>(wizard->PapierPagina(), wiz_SetupDlg1::eigenFormaatId).isChecked());
    EXPECT_EQ(wizard->PapierPagina().GetKeuze(), PapierInstelling::eigenFormaat);
}

TEST_F(WizardTest, PrinterPaperTakesThePageSetUp) {
    // A sheet of 29700 by 21000 with margins of 1000 from the paper's edge, of which the printer
    // can print 28700 by 20000. That leaves a strip of 500 on each side that it cannot reach.
    PaginaInstelling gekozen;
    gekozen.papierBreedte = 29700;
    gekozen.papierHoogte = 21000;
    gekozen.links = gekozen.rechts = gekozen.boven = gekozen.onder = 1000;
    gekozen.bedrukbaarBreedte = 28700;
    gekozen.bedrukbaarHoogte = 20000;
    // Stands in for the page set-up dialog: whatever is proposed, the prepared choice comes back.
    // The printable area function stays empty, so the size has to come from that choice.
    printer = {[] { return true; }, [gekozen](const PaginaInstelling&) { return gekozen; }, {}};
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    Klik(wizard->PapierPagina(), wiz_SetupDlg1::printerId);
    ASSERT_TRUE(wizard->OnVolgende());
    // The drawing gets the printable width and the user's paper the whole height. The margin is
    // stored from the edge of the printable area: 1000 less the 500 that cannot be printed is 500.
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_X_SIZE), 28700);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_USER_Y_SIZE), 21000);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_OUTER_LEFT_MARGE), 500);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_WIZ_PAPIERINSTELLING_KEUZE), 1);
}

// The stored margins lie within the printable area, the page set-up shows
// them from the paper's edge: confirming it unchanged keeps them.
TEST_F(WizardTest, APageSetUpConfirmedUnchangedKeepsTheMargins) {
    Instellingen().SetParameter(INI_USER_X_SIZE, 29700);
    Instellingen().SetParameter(INI_USER_Y_SIZE, 21000);
    for (int code :
         {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE, INI_OUTER_BOTTOM_MARGE})
        Instellingen().SetParameter(code, 1000);
    // A printer that cannot print the outer 5 mm of any paper.
    const auto gebied = [](std::int32_t breedte, std::int32_t hoogte) {
        return std::optional<BedrukbaarGebied>({breedte - 1000, hoogte - 1000});
    };
    std::vector<PaginaInstelling> voorstellen;
    printer.heeftPrinter = [] { return true; };
    printer.bedrukbaar = gebied;
    // Keeps a copy of each proposal and confirms it unchanged, filling in just the printable area
    // that goes with the paper.
    printer.paginaInstellen = [&voorstellen, gebied](const PaginaInstelling& voorstel) {
        voorstellen.push_back(voorstel);
        PaginaInstelling gekozen = voorstel;
        const BedrukbaarGebied bedrukbaar = *gebied(voorstel.papierBreedte, voorstel.papierHoogte);
        gekozen.bedrukbaarBreedte = bedrukbaar.breedte;
        gekozen.bedrukbaarHoogte = bedrukbaar.hoogte;
        return std::optional<PaginaInstelling>(gekozen);
    };
    auto wizard = Wizard(true);
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(true);
    Klik(wizard->PapierPagina(), wiz_SetupDlg1::printerId);
    // Done twice because a conversion error adds up. If the 1500 shown were stored as it is, the
    // second proposal would already say 2000.
    for (int keer = 0; keer < 2; ++keer)
        Klik(wizard->PapierPagina(), wiz_SetupDlg1::paginaInstellenId);
    // Two proposals for two presses of the button: choosing printer paper by itself does not open
    // the page set-up here.
    ASSERT_EQ(voorstellen.size(), 2u);
    for (const PaginaInstelling& voorstel : voorstellen) {
        EXPECT_EQ(voorstel.papierBreedte, 29700);
        // The stored 1000 plus the 500 the printer cannot reach. On the way back the 500 is taken
        // off again, so the template still holds 1000 below.
        EXPECT_EQ(voorstel.links, 1500);
        EXPECT_EQ(voorstel.onder, 1500);
    }
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_X_SIZE), 28700);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_Y_SIZE), 20000);
    for (int code :
         {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE, INI_OUTER_BOTTOM_MARGE})
        EXPECT_EQ(TemplateWaarde(Instellingen(), code), 1000) << code;
}

// Without a system printer the PDF printer prints the whole of any paper.
TEST_F(WizardTest, ThePdfPrinterPrintsTheWholePaper) {
    // The result depends on the machine: with a default printer its own unprintable edge would
    // count, and the sizes below would not hold.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a system printer has margins of its own";
    const PrinterToegang toegang = QtPrinterToegang(nullptr);
    ASSERT_TRUE(toegang.bedrukbaar);
    // Tried lying and standing, since swapping width and height would go unnoticed with one square
    // size.
    for (const auto& [breedte, hoogte] : {std::pair{29700, 21000}, std::pair{21000, 29700}}) {
        const std::optional<BedrukbaarGebied> gebied = toegang.bedrukbaar(breedte, hoogte);
        ASSERT_TRUE(gebied);
        EXPECT_EQ(gebied->breedte, breedte);
        EXPECT_EQ(gebied->hoogte, hoogte);
    }
}

TEST_F(WizardTest, TheSettingsSheetShowsTheAxisPagesAndStoresTheirTables) {
    auto wizard = Wizard(false, "Profielinstellingen");
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);
    wizard->resize(680, 460);
    ASSERT_EQ(wizard->ZichtbarePaginas().size(), 7u);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Profielinstellingen"));

    // The page is activated directly instead of through its tab. It has to be, because a page that
    // was not activated has nothing to store.
    wizard->XAsPagina().Activeer();
    Klik(wizard->XAsPagina(), wiz_SetupDlg5::keuzeIds[2]);
    Typ(wizard->XAsPagina(), wiz_SetupDlg5::schaalId, "2500");
    Typ(wizard->XAsPagina(), wiz_SetupDlg5::linksId, "12");
    EXPECT_FALSE(
        Control<QRadioButton>(wizard->XAsPagina(), wiz_SetupDlg5::keuzeIds[1]).isEnabled());
    // Leaving an axis page stores it at once, so the codes can be checked below without finishing
    // the sheet.
    ASSERT_TRUE(wizard->XAsPagina().OnKillActive());

    wizard->YAsPagina().Activeer();
    Klik(wizard->YAsPagina(), wiz_SetupDlg6::keuzeIds[1]);
    Typ(wizard->YAsPagina(), wiz_SetupDlg6::bovenId, "5");
    // The decimal sign is a comma, and depths are stored times 1000, so -20,5 becomes -20500.
    Typ(wizard->YAsPagina(), wiz_SetupDlg6::onderId, "-20,5");
    ASSERT_TRUE(wizard->YAsPagina().OnKillActive());

    // The stored choice is the position in keuzeIds plus one: the third button on the X page gives
    // 3, the second on the Y page gives 2. The X scale is fixed with choice 3, the Y scale
    // automatic with choice 2.
    const std::vector<std::pair<int, int>> verwacht = {{INI_WIZ_XSCHAALINSTELLING_KEUZE, 3},
                                                       {INI_X_SCALE_AUTOMATIC, 0},
                                                       {INI_X_AS_SCALE, 2500},
                                                       {INI_LEFT_X_DISTANCE, 1200},
                                                       {INI_WIZ_YSCHAALINSTELLING_KEUZE, 2},
                                                       {INI_Y_SCALE_AUTOMATIC, 1},
                                                       {INI_MIN_DEPTH, 5000},
                                                       {INI_MAX_DEPTH, -20500}};
    for (const auto& [code, waarde] : verwacht)
        EXPECT_EQ(TemplateWaarde(Instellingen(), code), waarde) << code;
}

TEST_F(WizardTest, AWrongDepthRangeKeepsTheUserOnTheYPage) {
    auto wizard = Wizard(false, "Profielinstellingen");
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);
    wizard->YAsPagina().Activeer();
    Klik(wizard->YAsPagina(), wiz_SetupDlg6::keuzeIds[1]);
    // The upper limit of -25 lies below the lower limit of -20, so the range is upside down and
    // leaving the page must be refused with one message.
    Typ(wizard->YAsPagina(), wiz_SetupDlg6::bovenId, "-25");
    Typ(wizard->YAsPagina(), wiz_SetupDlg6::onderId, "-20");
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(wizard->YAsPagina().OnKillActive());
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    // Still the value from before the edit: a refused page leaves the template alone.
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_MIN_DEPTH), 0);
}

TEST_F(WizardTest, EveryPageOfTheSettingsSheet) {
    auto wizard = Wizard(false, "Profielinstellingen");
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);
    wizard->resize(680, 460);
    // The names stand in the order of the tabs, because the loop below uses one index for both. A
    // page added or moved needs the same change here.
    const char* namen[] = {"sheet_papier",  "sheet_interpretatie_leeg", "sheet_riruriv_leeg",
                           "sheet_overige", "sheet_kop_voettekst",      "sheet_x_as",
                           "sheet_y_as"};
    const std::vector<wiz_Pagina*> paginas = wizard->ZichtbarePaginas();
    // Stops the test before the loop could read past the seven names.
    ASSERT_EQ(paginas.size(), 7u);
    EXPECT_EQ(paginas[4], &wizard->HeaderPagina());
    // A tab text uses a single & to mark a shortcut letter, so the ampersand of the title is
    // written double to be shown.
    EXPECT_EQ(wizard->findChild<QTabWidget*>()->tabText(4), QStringLiteral("Kop- && voettekst"));
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        wizard->findChild<QTabWidget*>()->setCurrentIndex(static_cast<int>(i));
        EXPECT_EQ(wizard->HuidigePagina(), paginas[i]);
        saveScreenshot(*wizard, namen[i]);
    }
}

TEST_F(WizardTest, APageNeverShownStoresNothing) {
    Instellingen().SetParameter(INI_INNER_TOP_MARGE, 700);
    Instellingen().SetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE, 2);
    // Toon is left out on purpose: the pages are prepared but none is shown, and storing must then
    // succeed without writing the contents of their empty controls over the 700 and the 2.
    auto wizard = Wizard(false, "Profielinstellingen");
    ASSERT_TRUE(wizard->PreparePages());
    EXPECT_TRUE(wizard->StoreSettings());
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_INNER_TOP_MARGE), 700);
    EXPECT_EQ(TemplateWaarde(Instellingen(), INI_WIZ_XSCHAALINSTELLING_KEUZE), 2);
}

TEST_F(WizardTest, TheHeaderPageOfTheSettingsSheetStoresWithTheOtherPages) {
    // Starts on the other mode, so the 1 expected at the end can only come from the click on the
    // page.
    Instellingen().SetParameter(PROFIEL_HEADERFOOTER_MODE, 2);
    auto wizard = Wizard(false, "Profielinstellingen");
    ASSERT_TRUE(wizard->PreparePages());
    wizard->Toon(false);
    wizard->findChild<QTabWidget*>()->setCurrentIndex(4);
    ASSERT_EQ(wizard->HuidigePagina(), &wizard->HeaderPagina());
    Klik(wizard->HeaderPagina(), 1280);
    QLineEdit& kop = Control<QLineEdit>(wizard->HeaderPagina(), 1004);
    kop.setText(QStringLiteral("Profiel B-B'"));
    // Changing the text from code does not count as typing for QLineEdit, so its signal is sent by
    // hand to let the page take note of the edit.
    emit kop.textEdited(kop.text());
    ASSERT_TRUE(wizard->OnVoltooien());
    // The header page writes its codes here and not when the user leaves it.
    ASSERT_TRUE(wizard->StoreSettings());
    std::string tekst;
    Instellingen().GetTekstParameter(PROFIEL_HEADER, tekst);
    EXPECT_EQ(tekst, "Profiel B-B'");
    EXPECT_EQ(TemplateWaarde(Instellingen(), PROFIEL_HEADERFOOTER_MODE), 1);
}

// A run without windows builds no sheet, yet leaves the settings and the
// paper choice as the sheet leaves them when it finishes on pages never shown.
TEST_F(WizardTest, TheSilentWizardBuildsNoWindowAndPreparesTheSettingsAsTheSheet) {
    // Turns the settings into the bytes they would be saved as. Comparing those covers whatever
    // Serialize writes, including codes this test does not name.
    const auto opgeslagen = [this] {
        platform::Archive archief = platform::Archive::storeToBuffer();
        Instellingen().Serialize(archief);
        return archief.buffer();
    };
    // One starting situation: new or existing profile, whether the template starts the wizard, the
    // paper choice and whether the paper may be changed.
    struct Geval {
        bool nieuw;
        int startWizard;
        int papierKeuze;
        int papierWijzigen;
    };
    const Geval gevallen[] = {
        {true, 0, 0, 1},  // own paper: no outer margins
        {true, 0, 1, 1},  // printer paper: only the paper page
        {true, 0, 2, 1},  // paper from the scale: no automatic scales
        {true, 1, 1, 0},  // printer paper the template forces
        {true, 1, 0, 0},  // no paper page
        {false, 1, 0, 1}, // the settings of an existing profile
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << geval.nieuw << geval.startWizard << geval.papierKeuze
                                        << geval.papierWijzigen);
        Instellingen().SetParameter(INI_PV_START_WIZARD, geval.startWizard);
        Instellingen().SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, geval.papierKeuze);
        Instellingen().SetParameter(INI_PV_MAY_CHANGE_PAPERSIZE, geval.papierWijzigen);
        // The margins, the automatic scale and the link line get values that preparing or storing
        // may change. With zeros here, clearing the outer margins for own paper would not show.
        Instellingen().SetParameter(INI_OUTER_LEFT_MARGE, 700);
        Instellingen().SetParameter(INI_INNER_LEFT_MARGE, 300);
        Instellingen().SetParameter(INI_X_SCALE_AUTOMATIC, 1);
        Instellingen().SetLijst(DEF_INTERPRET_KOPPELING, {"sondering\tconus"});
        // A copy from before the sheet runs. The sheet and the silent wizard work on the same
        // settings, so the second needs the start put back.
        kzlClass_DocIni voor;
        voor.KopieerInstellingen(Instellingen());

        auto blad = Wizard(geval.nieuw);
        // The result is kept and not asserted, because the cases need not all have pages to show;
        // what counts is that the silent wizard gives the same answer.
        const bool paginas = blad->PreparePages();
        ASSERT_TRUE(blad->StoreSettings());
        const platform::Archive::Bytes verwacht = opgeslagen();
        const std::int32_t keuze = blad->GetPapierKeuze();
        // The bytes and the paper choice have been taken, so the sheet is removed before its
        // settings are put back and a second wizard uses them.
        blad.reset();

        Instellingen().KopieerInstellingen(voor);
        SetupWizardOpdracht opdracht;
        opdracht.instellingen = &Instellingen();
        opdracht.definities = &definities;
        opdracht.profiel = profiel.get();
        opdracht.nieuwProfiel = geval.nieuw;
        // The last argument asks for the variant without windows. The cast below proves it, since
        // the sheet is a QWidget and this object must not be one.
        const std::unique_ptr<SetupWizard> stil = MaakSetupWizzard(opdracht, nullptr, true);
        EXPECT_EQ(dynamic_cast<QWidget*>(stil.get()), nullptr);
        EXPECT_EQ(stil->PreparePages(), paginas);
        // Returns true straight away as if the user had finished; there is no window to wait for
        // and no script to answer it.
        EXPECT_TRUE(stil->Voer(true));
        EXPECT_TRUE(stil->StoreSettings());
        EXPECT_EQ(opgeslagen(), verwacht);
        EXPECT_EQ(stil->GetPapierKeuze(), keuze);
    }
}

} // namespace
