/*
 * Checks the settings functions behind the wizard pages without creating a widget. The tests fill
 * a fresh kzlClass_DocIni, call the functions that prepare, read, check or store page values, and
 * mostly compare what TemplateWaarde then reads back. Sizes and margins are kept in the settings
 * at a hundred times the value in the page structs, depths at a thousand times, and scales as they
 * are. Tests of refused input first store known values, so that a write before the refusal would
 * show up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "talvenor/dialogs/wizard/as_instelling.h"
#include "talvenor/dialogs/wizard/overige_instelling.h"
#include "talvenor/dialogs/wizard/papier_instelling.h"
#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/dialogs/wizard/wizard_paginas.h"
#include "talvenor/document/doc_ini.h"

namespace {

// Input of one case. The rows below fill it by position, so the order of the fields matters. All
// fields but nieuw are written into the settings; nieuw goes to BereidPaginasVoor as an argument.
struct Permissies {
    int startWizard, papier, rorudoz, overige, schaal;
    bool nieuw;
    int papierKeuze;
};

// One table row: permissions in, expected WizardPaginas out. The flags and the range from eerste
// to laatste are checked separately, because a page's flag can be true while the page lies outside
// the range.
struct PaginaGeval {
    const char* naam;
    Permissies permissies;
    bool papier, koppelingen, overige, assen;
    int eerste, laatste, papierKeuze;
};

// Writes all six parameters, zeros included, so that no case leans on a default of the settings
// object. The nieuw field is not written here.
void Zet(kzlClass_DocIni& instellingen, const Permissies& p) {
    instellingen.SetParameter(INI_PV_START_WIZARD, p.startWizard);
    instellingen.SetParameter(INI_PV_MAY_CHANGE_PAPERSIZE, p.papier);
    instellingen.SetParameter(INI_PV_MAY_CHANGE_RORUDOZ, p.rorudoz);
    instellingen.SetParameter(INI_PV_MAY_CHANGE_DIVERS_PROPERTIES, p.overige);
    instellingen.SetParameter(INI_PV_MAY_CHANGE_SCALE, p.schaal);
    instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, p.papierKeuze);
}

} // namespace

// Without the axes the last page is 3, with them it is 6, and a range of 0 to 0 means that no page
// is shown. The first page moves to 2 when the paper page is absent.
TEST(WizardPaginas, PermissionsDecideThePagesAndTheFirstAndLastPage) {
    // Rows that differ in one or two inputs isolate a rule. With paper changes forbidden, a new
    // profile that has printer paper (choice 1) still gets the paper page and starts at 1, while
    // the existing profile with choice 0 loses it and starts at 2. With the wizard off the flags
    // stay true, and only the range narrows: 1 to 1 for printer paper, 0 to 0 for paper from
    // scale.
    const std::vector<PaginaGeval> gevallen = {
        {"everything on an existing profile",
         {1, 1, 1, 1, 1, false, 0},
         true,
         true,
         true,
         true,
         1,
         6,
         0},
        {"a new profile never shows the axes",
         {1, 1, 1, 1, 1, true, 0},
         true,
         true,
         true,
         false,
         1,
         3,
         0},
        {"no scale changes: no axes", {1, 1, 1, 1, 0, false, 0}, true, true, true, false, 1, 3, 0},
        {"printer paper stays on a new profile",
         {1, 0, 1, 1, 1, true, 1},
         true,
         true,
         true,
         false,
         1,
         3,
         1},
        {"no paper changes: no paper page",
         {1, 0, 1, 1, 1, false, 0},
         false,
         true,
         true,
         true,
         2,
         6,
         0},
        {"nothing allowed: nothing shown",
         {1, 0, 0, 0, 0, false, 0},
         false,
         false,
         false,
         false,
         0,
         0,
         0},
        {"no wizard, printer paper: only the paper page",
         {0, 1, 1, 1, 1, true, 1},
         true,
         true,
         true,
         true,
         1,
         1,
         1},
        {"no wizard, paper from scale: nothing shown",
         {0, 1, 1, 1, 1, true, 2},
         true,
         true,
         true,
         true,
         0,
         0,
         2},
    };
    for (const PaginaGeval& geval : gevallen) {
        // The EXPECT checks do not stop the loop, so the row name is attached to each failure to
        // tell which row it came from.
        SCOPED_TRACE(geval.naam);
        // A new object for each row, because BereidPaginasVoor can also write into the settings,
        // as the next test shows; a shared object would carry changes from row to row.
        kzlClass_DocIni instellingen;
        Zet(instellingen, geval.permissies);
        const WizardPaginas paginas = BereidPaginasVoor(instellingen, geval.permissies.nieuw);
        EXPECT_EQ(paginas.papier, geval.papier);
        EXPECT_EQ(paginas.koppelingen, geval.koppelingen);
        EXPECT_EQ(paginas.overige, geval.overige);
        EXPECT_EQ(paginas.assen, geval.assen);
        EXPECT_EQ(paginas.eerste, geval.eerste);
        EXPECT_EQ(paginas.laatste, geval.laatste);
        // In each row the paper choice comes out as it went in, also where no page is shown.
        EXPECT_EQ(paginas.papierKeuze, geval.papierKeuze);
    }
}

// The returned pages are ignored here; the test is about what BereidPaginasVoor changes in the
// settings. Since no page is shown in this case, the settings have to be made consistent without
// the user.
TEST(WizardPaginas, WithoutTheWizardPaperFromScaleTurnsOffAutomaticScalesAndRaisesInnerMargins) {
    kzlClass_DocIni instellingen;
    // The same permissions as the last row of the table above: wizard off, new profile, paper
    // choice 2.
    Zet(instellingen, {0, 1, 1, 1, 1, true, 2});
    instellingen.SetParameter(INI_X_SCALE_AUTOMATIC, 1);
    instellingen.SetParameter(INI_Y_SCALE_AUTOMATIC, 1);
    // The inner margin starts below the outer one, 500 against 1000. It has to rise to 1000, and
    // the outer margin has to stay as it is.
    instellingen.SetParameter(INI_OUTER_TOP_MARGE, 1000);
    instellingen.SetParameter(INI_INNER_TOP_MARGE, 500);
    BereidPaginasVoor(instellingen, true);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SCALE_AUTOMATIC), 0);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_SCALE_AUTOMATIC), 0);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_INNER_TOP_MARGE), 1000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_TOP_MARGE), 1000);
}

// Preparing the pages copies the list of links to a second key, so a later change of the first
// list can be set against the state from before the wizard.
TEST(WizardPaginas, TheWizardKeepsTheLinksAsTheyWereBeforeIt) {
    kzlClass_DocIni instellingen;
    Zet(instellingen, {1, 1, 1, 1, 1, false, 0});
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING, {"BORING\tLITHOLOGIE"});
    BereidPaginasVoor(instellingen, false);
    kzlClass_DocIni::Regels toegepast;
    // The test itself wrote only DEF_INTERPRET_KOPPELING, so whatever is found under this key was
    // put there by BereidPaginasVoor.
    instellingen.GetLijst(DEF_INTERPRET_KOPPELING_TOEGEPAST, toegepast);
    EXPECT_EQ(toegepast, kzlClass_DocIni::Regels{"BORING\tLITHOLOGIE"});
}

TEST(PapierInstelling, OwnSizeWritesPrintableAndPaperSizeWithoutOuterMargins) {
    kzlClass_DocIni instellingen;
    // Starts at a value other than zero, so the 0 expected below proves that the store cleared the
    // margin.
    instellingen.SetParameter(INI_OUTER_LEFT_MARGE, 700);
    PapierInstelling papier;
    // Only the choice is set. The expected sizes come from the struct's default of 297 by 210,
    // times 100: 29700 and 21000, the same for the printable size and the paper size.
    papier.keuze = PapierInstelling::eigenFormaat;
    ASSERT_TRUE(BewaarPapier(instellingen, papier));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SIZE), 29700);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_X_SIZE), 29700);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_SIZE), 21000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_Y_SIZE), 21000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_LEFT_MARGE), 0);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE), 0);
}

// Each case has one bad value and is otherwise valid, so the refusal can only come from that
// value. Choice 0 is judged on width and height, choice 2 on the two scales.
TEST(PapierInstelling, ZeroOrNegativeSizesAndScalesAreRefusedAndWriteNothing) {
    struct Geval {
        int keuze, breedte, hoogte, xSchaal, ySchaal;
    };
    for (const Geval& geval : std::vector<Geval>{{0, 0, 210, 1, 1},
                                                 {0, 297, -5, 1, 1},
                                                 {2, 297, 210, 0, 200},
                                                 {2, 297, 210, 25000, -1}}) {
        kzlClass_DocIni instellingen;
        // Marker values that differ from anything the cases would write: a partial store would
        // replace 12300, 500 or choice 1.
        instellingen.SetParameter(INI_X_SIZE, 12300);
        instellingen.SetParameter(INI_X_AS_SCALE, 500);
        instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, 1);
        const PapierInstelling papier{geval.keuze, geval.breedte, geval.hoogte, geval.xSchaal,
                                      geval.ySchaal};
        // PapierFout gives a message when the input is wrong and nothing when it is right, so a
        // true result means an error. The store has to apply the same check itself, because it can
        // be called without it.
        EXPECT_TRUE(PapierFout(papier));
        EXPECT_FALSE(BewaarPapier(instellingen, papier));
        EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SIZE), 12300);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_X_AS_SCALE), 500);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE), 1);
    }
}

TEST(PapierInstelling, ScaleChoiceWritesBothScales) {
    kzlClass_DocIni instellingen;
    // The scales are stored unchanged, 5000 stays 5000, unlike the sizes, which are multiplied by
    // 100.
    ASSERT_TRUE(BewaarPapier(instellingen, {PapierInstelling::vanSchaal, 297, 210, 5000, 100}));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_X_AS_SCALE), 5000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_AS_SCALE), 100);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE), 2);
}

// A default PapierInstelling holds no choice. Storing it succeeds without writing, so the earlier
// choice 2 survives; the true result matters because the paper page passes it on as permission to
// leave.
TEST(PapierInstelling, NoChoiceWritesNothing) {
    kzlClass_DocIni instellingen;
    instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, 2);
    EXPECT_TRUE(BewaarPapier(instellingen, PapierInstelling{}));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE), 2);
}

// The paper is 29700 wide and 28700 of it is printable, which leaves a strip of 1000, or 500 a
// side. The left margin of 1000 therefore becomes 500. In height the strip is also 1000: the top
// margin of 300 minus 500 stops at 0, and the bottom margin of 600 becomes 100.
TEST(PapierInstelling, PrinterPaperKeepsThePrintableAreaAndShrinksTheMargins) {
    kzlClass_DocIni bron;
    // The source holds the paper the other way round, 21000 by 29700, so the checks on
    // INI_USER_X_SIZE and INI_USER_Y_SIZE show that the paper size is taken from pagina here and
    // not from bron.
    bron.SetParameter(INI_USER_X_SIZE, 21000);
    bron.SetParameter(INI_USER_Y_SIZE, 29700);
    kzlClass_DocIni instellingen;
    PaginaInstelling pagina;
    pagina.papierBreedte = 29700;
    pagina.papierHoogte = 21000;
    pagina.links = pagina.rechts = 1000;
    pagina.boven = 300;
    pagina.onder = 600;
    pagina.bedrukbaarBreedte = 28700;
    pagina.bedrukbaarHoogte = 20000;
    BewaarPaginaInstelling(instellingen, bron, pagina);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SIZE), 28700);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_SIZE), 20000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_X_SIZE), 29700);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_Y_SIZE), 21000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_LEFT_MARGE), 500);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_RIGHT_MARGE), 500);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_TOP_MARGE), 0);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OUTER_BOTTOM_MARGE), 100);
}

// The printable fields of pagina keep their defaults. In that case the paper width of 29700
// becomes the printable width, while the paper size itself is taken from the source, 42000 by
// 29700.
TEST(PapierInstelling, WithoutPrintableAreaThePaperIsThePrintableSizeAndTheSourceKeepsThePaper) {
    kzlClass_DocIni bron;
    bron.SetParameter(INI_USER_X_SIZE, 42000);
    bron.SetParameter(INI_USER_Y_SIZE, 29700);
    kzlClass_DocIni instellingen;
    PaginaInstelling pagina;
    pagina.papierBreedte = 29700;
    pagina.papierHoogte = 21000;
    BewaarPaginaInstelling(instellingen, bron, pagina);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SIZE), 29700);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_X_SIZE), 42000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_USER_Y_SIZE), 29700);
}

// Stored margins are divided by 100 when read, so 500 is shown as 5 and the outer margin of 1000
// gives a minimum of 10.
TEST(OverigeInstelling, AMarginBelowItsOuterMarginIsToldWithTheMinimum) {
    kzlClass_DocIni instellingen;
    instellingen.SetParameter(INI_OUTER_TOP_MARGE, 1000);
    instellingen.SetParameter(INI_INNER_TOP_MARGE, 500);
    OverigeInstelling overige = LeesOverige(instellingen);
    EXPECT_EQ(overige.boven, 5);
    // Raises the value in the struct, from 5 to 10, so a page can show a valid margin before the
    // user edits it.
    MargesTotBuitenmarges(instellingen, overige);
    EXPECT_EQ(overige.boven, 10);
    EXPECT_EQ(MargeFout(instellingen, Marge::boven, 5),
              std::optional<std::string>("Deze marge moet gelijk of groter zijn dan : 10"));
    // The limit is inclusive: a margin equal to the outer margin gives no message.
    EXPECT_FALSE(MargeFout(instellingen, Marge::boven, 10));
}

// The struct holds the orientation as its display text and the settings hold a code. The texts act
// as keys, so changing one on only one side breaks the translation. The codes do not form one
// simple sequence: this test covers 1, 2, 4 and 9.
TEST(OverigeInstelling, OrientationsReadAndWriteByTheirCodes) {
    kzlClass_DocIni instellingen;
    instellingen.SetParameter(INI_KOLOMKOPPEN_ORIENTATIE, 1);
    instellingen.SetParameter(INI_OBJECTNUMMERS_ORIENTATIE, 9);
    OverigeInstelling overige = LeesOverige(instellingen);
    EXPECT_EQ(overige.kolomkopOrientatie, "Verticaal");
    EXPECT_EQ(overige.objectnummerOrientatie, "Diagonaal (links)");
    overige.kolomkopOrientatie = "Horizontaal";
    overige.objectnummerOrientatie = "Diagonaal (rechts)";
    // Stored as 1200, the reverse of the division done on reading.
    overige.boven = 12;
    overige.kolomkop = false;
    BewaarOverige(instellingen, overige);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_KOLOMKOPPEN_ORIENTATIE), 2);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_OBJECTNUMMERS_ORIENTATIE), 4);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_INNER_TOP_MARGE), 1200);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_SHOW_KOLOMKOPPEN), 0);
}

// A stored choice that the paper choice does not allow is replaced on reading. With paper choice 2
// only choice 3 remains, so a stored 1 is shown as 3. With paper choice 0 or 1 the choices 1 and 3
// are open, so a stored 2 or 4 falls back to 1 and a stored 3 stays.
TEST(XAsInstelling, ThePaperChoiceLimitsTheScaleChoices) {
    struct Geval {
        int papier, opgeslagen, getoond;
        // Position 0 stands for choice 1, so {true, false, true, false} allows choices 1 and 3.
        std::array<bool, 4> keuzes;
    };
    for (const Geval& geval : std::vector<Geval>{{2, 1, 3, {false, false, true, false}},
                                                 {1, 2, 1, {true, false, true, false}},
                                                 {0, 3, 3, {true, false, true, false}},
                                                 {0, 4, 1, {true, false, true, false}}}) {
        kzlClass_DocIni instellingen;
        instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, geval.papier);
        instellingen.SetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE, geval.opgeslagen);
        EXPECT_EQ(LeesXAs(instellingen).keuze, geval.getoond);
        EXPECT_EQ(XAsKeuzes(geval.papier), geval.keuzes);
    }
}

// Choices 1 and 2 turn the automatic scale on and leave the stored scale alone; 3 and 4 turn it
// off and write the scale. Only 2 and 4 write the widths. Choice 2, for example, keeps scale 111
// but replaces widths 7 and 8 by 100 and 900.
TEST(XAsInstelling, EachChoiceWritesItsCodes) {
    struct Geval {
        int keuze, automatisch, schaal, minBreedte, maxBreedte;
    };
    for (const Geval& geval : std::vector<Geval>{{1, 1, 111, 7, 8},
                                                 {2, 1, 111, 100, 900},
                                                 {3, 0, 2500, 7, 8},
                                                 {4, 0, 2500, 100, 900}}) {
        kzlClass_DocIni instellingen;
        // Old values that differ from those in the struct below, so a value left alone can be told
        // from a value written.
        instellingen.SetParameter(INI_X_AS_SCALE, 111);
        instellingen.SetParameter(INI_MIN_WIDTH, 7);
        instellingen.SetParameter(INI_MAX_WIDTH, 8);
        XAsInstelling as;
        as.keuze = geval.keuze;
        as.schaal = 2500;
        as.minBreedte = 100;
        as.maxBreedte = 900;
        // The distances are multiplied by 100 on storing, 15 to 1500, while the widths above are
        // stored as they are.
        as.links = 15;
        as.rechts = 25;
        as.onderbreken = true;
        ASSERT_TRUE(BewaarXAs(instellingen, as));
        EXPECT_EQ(TemplateWaarde(instellingen, INI_X_SCALE_AUTOMATIC), geval.automatisch);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_X_AS_SCALE), geval.schaal);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_MIN_WIDTH), geval.minBreedte);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_MAX_WIDTH), geval.maxBreedte);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_XSCHAALINSTELLING_KEUZE), geval.keuze);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_LEFT_X_DISTANCE), 1500);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_RIGHT_X_DISTANCE), 2500);
        EXPECT_EQ(TemplateWaarde(instellingen, INI_X_AS_DISTURBANCE), 1);
    }
}

// Two separate refusals: choice 3 needs a scale of at least 1, and choice 5 is unknown even with a
// valid scale of 100. The stored choice 2 has to outlive both attempts.
TEST(XAsInstelling, AScaleBelowOneOrAnUnknownChoiceIsRefused) {
    kzlClass_DocIni instellingen;
    instellingen.SetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE, 2);
    XAsInstelling as;
    as.keuze = 3;
    as.schaal = 0;
    EXPECT_TRUE(XAsFout(as));
    EXPECT_FALSE(BewaarXAs(instellingen, as));
    as.keuze = 5;
    as.schaal = 100;
    EXPECT_FALSE(BewaarXAs(instellingen, as));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_XSCHAALINSTELLING_KEUZE), 2);
}

// Paper choice 2 leaves only choices 3 and 4, and a stored automatic choice moves to its fixed
// counterpart: 1 becomes 3 and 2 becomes 4. With paper choice 0 a stored 2 is kept, and values
// outside the known choices, 0 and 7, become 1.
TEST(YAsInstelling, ThePaperChoiceLimitsTheScaleChoices) {
    struct Geval {
        int papier, opgeslagen, getoond;
    };
    for (const Geval& geval :
         std::vector<Geval>{{2, 1, 3}, {2, 2, 4}, {2, 4, 4}, {0, 2, 2}, {0, 0, 1}, {0, 7, 1}}) {
        kzlClass_DocIni instellingen;
        instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, geval.papier);
        instellingen.SetParameter(INI_WIZ_YSCHAALINSTELLING_KEUZE, geval.opgeslagen);
        EXPECT_EQ(LeesYAs(instellingen).keuze, geval.getoond);
    }
    EXPECT_EQ(YAsKeuzes(2), (std::array<bool, 4>{false, false, true, true}));
}

// The top must be the higher number, because depths run downwards: 5.0 down to -20.0 is stored as
// 5000 and -20000. INI_MIN_DEPTH thus holds the larger number of the two.
TEST(YAsInstelling, TheDepthRangeIsStoredInThousandthsAndMustRunDownwards) {
    kzlClass_DocIni instellingen;
    YAsInstelling as;
    as.keuze = 2;
    as.boven = 5.0;
    as.onder = -20.0;
    ASSERT_TRUE(BewaarYAs(instellingen, nullptr, as));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_MIN_DEPTH), 5000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_MAX_DEPTH), -20000);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_SCALE_AUTOMATIC), 1);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_WIZ_YSCHAALINSTELLING_KEUZE), 2);

    // Now the top lies below the bottom, -25 against -20, so the store is refused and
    // INI_MIN_DEPTH keeps 5000 from the first store.
    as.boven = -25.0;
    EXPECT_EQ(YAsFout(as), std::optional<std::string>(" De waarde van de maximale diepte moet "
                                                      "kleiner zijn dan de waarde van de "
                                                      "minimale diepte"));
    EXPECT_FALSE(BewaarYAs(instellingen, nullptr, as));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_MIN_DEPTH), 5000);
}

// Choice 3 stores the scale and both forced levels; the level that was not set is written as 0.
// The second attempt, with scale 0, is refused and leaves the 100 in place.
TEST(YAsInstelling, AScaleWritesTheForcedLevels) {
    kzlClass_DocIni instellingen;
    YAsInstelling as;
    as.keuze = 3;
    as.schaal = 100;
    as.nap = true;
    ASSERT_TRUE(BewaarYAs(instellingen, nullptr, as));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_SCALE_AUTOMATIC), 0);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_AS_SCALE), 100);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_FORCE_NAP), 1);
    EXPECT_EQ(TemplateWaarde(instellingen, INI_FORCE_MAAIVELD), 0);
    as.schaal = 0;
    EXPECT_FALSE(BewaarYAs(instellingen, nullptr, as));
    EXPECT_EQ(TemplateWaarde(instellingen, INI_Y_AS_SCALE), 100);
}
