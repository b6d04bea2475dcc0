/*
 * Checks how the wizard's header and footer settings travel between a template, plain values and
 * the page. HeaderInstellingen::Lees turns a template's codes into fields and Schrijf puts them
 * back, while NeemFontOver and Punten convert between a chosen font and a stored one. The page
 * tests go through the same settings with widgets: SetTemplate hands over the template, Activeer
 * fills the page, and StoreSettings writes it back. That order matters, because a page that was
 * not activated stores nothing.
 */
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/wizard/font_keuze.h"
#include "talvenor/dialogs/wizard/header_instellingen.h"
#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/dialogs/wizard/wiz_setup_header.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/doc_ini.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

// The height goes in with the sign it is given and the weight is set to normal, so two calls with
// the same arguments compare equal in the tests.
platform::LogicalFont Font(const std::string& face, std::int32_t height) {
    platform::LogicalFont font;
    font.setFaceName(face);
    font.height = height;
    font.weight = platform::LogicalFont::normalWeight;
    return font;
}

// Returns the font by value, so that an expectation can compare it in one step with a font built
// by Font.
platform::LogicalFont FontCode(const kzlClass_DocIni& instellingen, int code) {
    platform::LogicalFont font;
    instellingen.GetFontParameter(code, &font);
    return font;
}

std::string TekstCode(const kzlClass_DocIni& instellingen, int code) {
    std::string tekst;
    instellingen.GetTekstParameter(code, tekst);
    return tekst;
}

// Fills the codes the page works on with recognisable values. The spaces around the logo name are
// deliberate: the read test expects " orvel " back, so trimming the name on the way would fail it.
void ZetProfielKop(kzlClass_DocIni& instellingen) {
    instellingen.SetParameter(PROFIEL_HEADERFOOTER_MODE, HeaderInstellingen::rondomProfiel);
    instellingen.SetTekstParameter(PROFIEL_HEADER, "Profiel A-A'");
    instellingen.SetTekstParameter(PROFIEL_HEADER_LOGO, " orvel ");
    instellingen.SetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, 300);
    instellingen.SetFontParameter(PROFIEL_HEADER_FONT, Font("Times New Roman", 20));
    instellingen.SetTekstParameter(PROFIEL_FOOTER, "Blad 1");
    instellingen.SetFontParameter(PROFIEL_FOOTER_FONT, Font("Courier New", 12));
}

} // namespace

TEST(HeaderInstellingen, AProfileTemplatesCodesAreReadAsThePageShowsThem) {
    struct Geval {
        std::int32_t opgeslagen;
        std::int32_t modus;
    };
    // Only 1 surrounds the profile; the radios show every other value as 2.
    for (const Geval& geval : std::vector<Geval>{{1, 1}, {2, 2}, {0, 2}, {7, 2}}) {
        kzlClass_DocIni instellingen("test");
        ZetProfielKop(instellingen);
        // Overwrites the mode set by ZetProfielKop with the raw value of this case; 0 and 7 stand
        // for values that match neither radio and must come back as 2.
        instellingen.SetParameter(PROFIEL_HEADERFOOTER_MODE, geval.opgeslagen);
        const HeaderInstellingen waarden = HeaderInstellingen::Lees(instellingen);
        EXPECT_EQ(waarden.modus, geval.modus) << geval.opgeslagen;
        EXPECT_EQ(waarden.kop, "Profiel A-A'");
        EXPECT_EQ(waarden.logo, " orvel ");
        EXPECT_EQ(waarden.logoHoogte, 300);
        EXPECT_EQ(waarden.kopFont, Font("Times New Roman", 20));
        EXPECT_EQ(waarden.voet, "Blad 1");
        EXPECT_EQ(waarden.voetFont, Font("Courier New", 12));
    }
}

TEST(HeaderInstellingen, WritingAProfileTemplateSetsItsCodesAndItsProfileArea) {
    kzlClass_DocIni instellingen("test");
    // Starting from what Lees gives for a fresh template leaves the fields not assigned below at
    // the values they were read with.
    HeaderInstellingen waarden = HeaderInstellingen::Lees(instellingen);
    waarden.modus = HeaderInstellingen::rondomProfiel;
    waarden.kop = "Kop";
    waarden.logo = "logo.bmp";
    // A height of 0 has to be written as 0, not skipped as if nothing had been filled in.
    waarden.logoHoogte = 0;
    waarden.kopFont = Font("Arial", 90);
    waarden.voet = "Voet";
    waarden.voetFont = Font("Arial", 70);
    waarden.kopGrootte = 33;
    waarden.Schrijf(instellingen);

    EXPECT_EQ(TemplateWaarde(instellingen, PROFIEL_HEADERFOOTER_MODE), 1);
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_HEADER), "Kop");
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_HEADER_LOGO), "logo.bmp");
    EXPECT_EQ(TemplateWaarde(instellingen, INI_PROFIEL_HEADERLOGOHEIGHT), 0);
    EXPECT_EQ(FontCode(instellingen, PROFIEL_HEADER_FONT), Font("Arial", 90));
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_FOOTER), "Voet");
    EXPECT_EQ(FontCode(instellingen, PROFIEL_FOOTER_FONT), Font("Arial", 70));

    // The profile's area leaves room for the new header and footer fonts.
    platform::Rect geschreven;
    // The rectangle is read before BerekenRects runs here. If Schrijf had left the old area in
    // place, the recalculation would move it and the two rectangles would differ.
    instellingen.GetRect(INI_PROFILE_INNER_RECT, &geschreven);
    instellingen.BerekenRects(1);
    platform::Rect herberekend;
    instellingen.GetRect(INI_PROFILE_INNER_RECT, &herberekend);
    EXPECT_EQ(geschreven, herberekend);
}

TEST(FontKeuze, AChosenFontIsStoredAsItsNegatedCharacterHeightAndReadsBack) {
    struct Geval {
        double dpi;
        double punten;
        std::int32_t hoogte;
    };
    // The expected height is points times dpi divided by 72, rounded: 8 pt at 96 dpi is 10.67 and
    // becomes 11, 10 pt at 120 dpi is 16.67 and becomes 17.
    for (const Geval& geval : std::vector<Geval>{
             {96, 8, 11}, {96, 10, 13}, {96, 12, 16}, {96, 72, 96}, {120, 10, 17}, {144, 9, 18}}) {
        QFont gekozen(QStringLiteral("Courier New"));
        gekozen.setPointSizeF(geval.punten);
        gekozen.setBold(true);
        gekozen.setItalic(true);
        // The target starts with another face, a negative height, a width and a symbol character
        // set, which shows what NeemFontOver replaces and what it leaves alone.
        platform::LogicalFont font = Font("Arial", -40);
        font.width = 7;
        font.charSet = platform::LogicalFont::symbolCharSet;
        NeemFontOver(gekozen, geval.dpi, font);
        EXPECT_EQ(font.height, geval.hoogte) << geval.punten << " pt at " << geval.dpi;
        EXPECT_EQ(font.faceName(), "Courier New");
        EXPECT_EQ(font.weight, platform::LogicalFont::boldWeight);
        EXPECT_EQ(font.italic, 1);
        // What the dialog does not choose stays.
        EXPECT_EQ(font.width, 7);
        EXPECT_EQ(font.charSet, platform::LogicalFont::symbolCharSet);
        // Back in the dialog it is the size chosen, whatever the sign.
        EXPECT_NEAR(Punten(font.height, geval.dpi), geval.punten, 0.5);
        // Rounding to whole units costs a fraction of a point, hence the tolerance of 0.5: a
        // height of 11 at 96 dpi reads back as 8.25 pt, not 8.
        EXPECT_NEAR(Punten(-font.height, geval.dpi), geval.punten, 0.5);
    }
}

// Tests that build the page or depend on the screen's resolution run on this fixture; the others
// are plain tests.
class HeaderPaginaTest : public platform::ui::testing::WidgetTest {};

TEST_F(HeaderPaginaTest, AFontChosenOnThePageSurvivesTheReportTemplateAndTheScreen) {
    kzlClass_BoorstaatTemplate layout;
    HeaderInstellingen waarden = HeaderInstellingen::Lees(layout);
    QFont gekozen(QStringLiteral("Arial"));
    gekozen.setPointSize(14);
    NeemFontOver(gekozen, 96, waarden.kopFont);
    NeemFontOver(gekozen, 96, waarden.voetFont);
    waarden.Schrijf(layout);

    // Goes through XML into a second template, so the heights checked below come from the saved
    // text and not from the object that was written.
    kzlClass_BoorstaatTemplate gelezen;
    gelezen.FromXML(layout.ToXML(), nullptr);
    const HeaderInstellingen terug = HeaderInstellingen::Lees(gelezen);
    // 14 pt at 96 dpi is 18.67, stored as 19. Back on the screen 19 units are 14.25 pt, which is
    // 14 in whole points.
    EXPECT_EQ(terug.kopFont.height, 19);
    EXPECT_EQ(terug.voetFont.height, 19);
    // The screen of these tests has 96 dots per inch.
    EXPECT_EQ(SchermFont(terug.kopFont).pointSize(), 14);
    // A font without a height still has to give a usable size on the screen, here 10 pt.
    EXPECT_EQ(SchermFont(platform::LogicalFont{}).pointSize(), 10);
}

TEST_F(HeaderPaginaTest, InAProfileThePageShowsTheModeAndStoresTheCodes) {
    kzlClass_DocIni instellingen("test");
    ZetProfielKop(instellingen);
    wiz_SetupHeader pagina;
    pagina.SetTemplate(&instellingen);
    // Never shown: nothing is stored.
    instellingen.SetTekstParameter(PROFIEL_HEADER, "Eigen kop");
    // The template is changed behind the page's back. Storing must succeed and keep "Eigen kop",
    // since the page has not yet read anything it could write.
    EXPECT_TRUE(pagina.StoreSettings());
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_HEADER), "Eigen kop");
    instellingen.SetTekstParameter(PROFIEL_HEADER, "Profiel A-A'");

    pagina.Activeer();
    EXPECT_TRUE(pagina.GetRondom().isEnabled());
    EXPECT_TRUE(pagina.GetRondom().isChecked());
    EXPECT_TRUE(pagina.GetKolomgroepKopjes().isHidden());
    EXPECT_EQ(pagina.GetKop().text(), QStringLiteral("Profiel A-A'"));
    EXPECT_EQ(pagina.GetLogoHoogte().text(), QStringLiteral("300"));
    EXPECT_TRUE(pagina.GetVoorbeeld().HeeftLogo());
    EXPECT_EQ(pagina.GetVoetVoorbeeld().toPlainText(), QStringLiteral("Blad 1"));
    pagina.resize(560, 460);
    pagina.show();
    QApplication::processEvents();
    saveScreenshot(pagina, "wizard_kop_voettekst");

    pagina.GetElkePagina().click();
    pagina.GetVoet().setText(QStringLiteral("Blad 2"));
    // QLineEdit::setText does not emit textEdited, the signal for typing by the user, so the test
    // emits it to make the preview follow.
    emit pagina.GetVoet().textEdited(pagina.GetVoet().text());
    EXPECT_EQ(pagina.GetVoetVoorbeeld().toPlainText(), QStringLiteral("Blad 2"));
    // A field holding just spaces counts as no height and is stored as 0 below, in place of the
    // 300 it had.
    pagina.GetLogoHoogte().setText(QStringLiteral("  "));
    emit pagina.GetLogoHoogte().textEdited(pagina.GetLogoHoogte().text());
    // Leaving the page stores nothing; the wizard stores at the end.
    EXPECT_TRUE(pagina.OnKillActive());
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_FOOTER), "Blad 1");

    EXPECT_TRUE(pagina.StoreSettings());
    EXPECT_EQ(TemplateWaarde(instellingen, PROFIEL_HEADERFOOTER_MODE),
              HeaderInstellingen::elkePagina);
    EXPECT_EQ(TekstCode(instellingen, PROFIEL_FOOTER), "Blad 2");
    EXPECT_EQ(TemplateWaarde(instellingen, INI_PROFIEL_HEADERLOGOHEIGHT), 0);
    // The header font was not touched on the page, so storing the other choices must leave it as
    // it was.
    EXPECT_EQ(FontCode(instellingen, PROFIEL_HEADER_FONT), Font("Times New Roman", 20));
}

// A logo chosen with Bladeren is stored by the name chosen, every letter of
// it and a backslash in it kept, as every file dialog of the suite gives it.
TEST_F(HeaderPaginaTest, ALogoChosenIsStoredByItsWholeName) {
    testsupport::TemporaryFolder map;
    // The literal is split before the "d" because a hexadecimal escape takes in every hexadecimal
    // digit that follows it; unsplit, the "d" would become part of \xB3.
    const auto logo = map.write("c\\logo \xC5\x82\xC3\xB3"
                                "d\xC5\xBA.bmp",
                                "geen beeld");
    kzlClass_DocIni instellingen("test");
    ZetProfielKop(instellingen);
    wiz_SetupHeader pagina;
    pagina.SetTemplate(&instellingen);
    pagina.Activeer();
    QPushButton* bladeren = nullptr;
    for (auto* knop : pagina.findChildren<QPushButton*>())
        if (knop->text().startsWith(QStringLiteral("Bladeren")))
            bladeren = knop;
    ASSERT_NE(bladeren, nullptr);
    platform::ui::testing::ModalScript script;
    // The answer is prepared before the click, because the click opens the file dialog and has to
    // find it there.
    script.act([&](QWidget* modal) {
        auto* dialoog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->selectFile(QString::fromStdString(logo.string()));
        // QFileDialog declares accept as protected. Calling it through QDialog is allowed and, as
        // the method is virtual, still runs the file dialog's own version.
        static_cast<QDialog*>(dialoog)->accept();
    });
    bladeren->click();
    EXPECT_TRUE(pagina.StoreSettings());
    EXPECT_EQ(platform::toNativePath(TekstCode(instellingen, PROFIEL_HEADER_LOGO)), logo);
}
