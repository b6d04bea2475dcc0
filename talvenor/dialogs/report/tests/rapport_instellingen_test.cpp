/*
 * Tests the report settings at two levels: the header page and the column order page on their own,
 * and the whole settings dialog that holds such pages. The fixture fills a registry with five data
 * definitions and reads a template from XML with unusual values in it. Each test changes widgets
 * and then checks what reached the template, either through a page's OnOK or through accept and
 * reject of the dialog.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/report/dlg_rapport_kolomvolgorde.h"
#include "talvenor/dialogs/report/rapport_instellingen.h"
#include "talvenor/dialogs/wizard/wiz_setup_header.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"

namespace {

class RapportInstellingenTest : public platform::ui::testing::WidgetTest {
protected:
    RapportInstellingenTest() {
        for (const char* naam : {"Boring", "Sondering", "Sbb5 lithologie", "Filterstellingen",
                                 "SDS 3.2 Sonderingcurve"}) {
            auto definitie = std::make_unique<kzlClass_Datadefinitie>();
            definitie->SetNaam(naam);
            definitie->SetOmschrijving(std::string("Over ") + naam);
            // Only the curve gets orientation 3, which the column order test expects back as the
            // image number of its row.
            definitie->SetOrientatie(std::string(naam) == "SDS 3.2 Sonderingcurve" ? 3 : 1);
            definities.GetDatadefinities().Add(std::move(definitie));
        }
        // The values are chosen for their edge cases: blanks around the logo name, a logo height
        // of 0 and a font size of -1. The report order, Sondering before Boring, is the reverse of
        // the order in the registry.
        templ.FromXML("<boorstaat><weergavelijsten><punt datadefinitie='Boring'/>"
                      "<kolom datadefinitie='Filterstellingen'><kolomgroepkop/><kolomkop/><laag/>"
                      "</kolom></weergavelijsten><layout><header logo=' orvel ' logoheight='0'>"
                      "Boorstaat</header><footer>Voet</footer><kolomgroepen kopfontsize='-1'/>"
                      "</layout><rapporteren><datadefinitie>Sondering</datadefinitie>"
                      "<datadefinitie>Boring</datadefinitie></rapporteren></boorstaat>",
                      nullptr);
    }

    // Collects the first text of each row, which holds the name in capitals.
    static std::vector<std::string> Sleutels(const std::vector<KolomVolgordePagina::Rij>& rijen) {
        std::vector<std::string> sleutels;
        for (const auto& rij : rijen)
            sleutels.push_back(rij.teksten[0]);
        return sleutels;
    }

    kzlClass_Definities definities;
    kzlClass_BoorstaatTemplate templ;
};

TEST_F(RapportInstellingenTest, TheHeaderPageReadsAndWritesTheLayout) {
    wiz_SetupHeader pagina;
    pagina.SetRapportLayout(&templ);
    EXPECT_TRUE(pagina.GetElkePagina().isChecked());
    EXPECT_FALSE(pagina.GetElkePagina().isEnabled());
    // The font size -1 is shown as 10, and the logo height 0 as an empty field.
    EXPECT_EQ(pagina.GetKopGrootte().text(), "10");
    EXPECT_EQ(pagina.GetLogoHoogte().text(), "");
    // The built-in logo, whatever the case and blanks.
    EXPECT_TRUE(pagina.GetVoorbeeld().HeeftLogo());
    pagina.resize(560, 520);
    pagina.show();
    QApplication::processEvents();
    saveScreenshot(pagina, "talvenor_rapport_header");

    pagina.GetLogoHoogte().setText(" 120 ");
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the test sends
    // the signal itself.
    emit pagina.GetLogoHoogte().textEdited(pagina.GetLogoHoogte().text());
    pagina.GetKop().setText("Nieuwe kop");
    emit pagina.GetKop().textEdited(pagina.GetKop().text());
    pagina.GetLogo().setText("bestaat-niet.bmp");
    // For the logo setText alone is enough: the preview drops the picture at once.
    EXPECT_FALSE(pagina.GetVoorbeeld().HeeftLogo());
    pagina.OnOK();
    // The blanks around the number are ignored, so " 120 " is stored as 120.
    EXPECT_EQ(templ.GetLogoHoogte(), 120);
    EXPECT_EQ(templ.GetHeaderText(), "Nieuwe kop");
    EXPECT_EQ(templ.GetLogo(), "bestaat-niet.bmp");
    // The size was never edited, yet OnOK replaces the -1 in the template by the 10 that was
    // shown.
    EXPECT_EQ(templ.GetKolomgroepKopFontSize(), 10);
    EXPECT_EQ(HeaderInstellingen::Getal("  "), 0);
}

TEST_F(RapportInstellingenTest, TheColumnOrderPageKeepsTheReportOrder) {
    dlg_rapport_kolomvolgorde pagina;
    pagina.SetData(&definities, &templ.GetRapporteren());
    EXPECT_EQ(Sleutels(pagina.GetPagina().GetWeergeven()),
              (std::vector<std::string>{"SONDERING", "BORING"}));
    // The definitions outside the report are listed by name, not in the order in which the
    // registry got them.
    EXPECT_EQ(Sleutels(pagina.GetPagina().GetNietWeergeven()),
              (std::vector<std::string>{"FILTERSTELLINGEN", "SBB5 LITHOLOGIE",
                                        "SDS 3.2 SONDERINGCURVE"}));
    EXPECT_EQ(pagina.GetPagina().GetNietWeergeven()[2].beeld, 3);
    pagina.OnOK();
    // Without a change the template keeps its own spelling of the names. After the move below the
    // names come back in capitals, as the rows hold them.
    EXPECT_EQ(templ.GetRapporteren(), (std::vector<std::string>{"Sondering", "Boring"}));
    // Row 1 is BORING; button 2 moves it up past SONDERING.
    pagina.GetWeergeven().topLevelItem(1)->setSelected(true);
    pagina.GetKnop(2).click();
    pagina.OnOK();
    EXPECT_EQ(templ.GetRapporteren(), (std::vector<std::string>{"BORING", "SONDERING"}));
}

TEST_F(RapportInstellingenTest, TheSheetWritesOnlyOnOk) {
    // The header page's OnOK turns the fixture's -1 into 10; a size of 7 keeps that replacement
    // out of the XML comparisons below.
    templ.SetKolomgroepKopFontSize(7);
    const std::string voor = templ.ToXML();
    {
        // Each dialog lives in its own block, so it is gone before the template is compared or the
        // next dialog is opened on it.
        RapportInstellingenDialoog dialoog(templ, definities);
        dialoog.show();
        QApplication::processEvents();
        saveScreenshot(dialoog, "talvenor_rapport_instellingen");
        for (const auto& [titel, tabs] :
             {std::pair{"Filterstellingen", 3}, {"Lithologie", 2}, {"Sonderingcurve", 1}}) {
            // The cast gives null when the page is missing or is no tab widget, and the assertion
            // then stops the test before the pointer is used.
            auto* pagina = dynamic_cast<QTabWidget*>(dialoog.GetPagina(titel));
            ASSERT_NE(pagina, nullptr) << titel;
            EXPECT_EQ(pagina->count(), tabs) << titel;
        }
        dialoog.Toon("Lithologie");
        QApplication::processEvents();
        saveScreenshot(dialoog, "talvenor_rapport_instellingen_lithologie");
        auto* volgorde = dynamic_cast<dlg_rapport_kolomvolgorde*>(
            dialoog.GetPagina("Zichtbaarheid en volgorde"));
        ASSERT_NE(volgorde, nullptr);
        volgorde->GetWeergeven().topLevelItem(0)->setSelected(true);
        // Button 1 takes the selected row out of the report, but reject must drop that change and
        // leave the XML as it was.
        volgorde->GetKnop(1).click();
        dialoog.reject();
    }
    EXPECT_EQ(templ.ToXML(), voor);
    {
        // Viewing pages without a change writes nothing either.
        RapportInstellingenDialoog dialoog(templ, definities);
        dialoog.accept();
    }
    EXPECT_EQ(templ.ToXML(), voor);
    {
        RapportInstellingenDialoog dialoog(templ, definities);
        auto* volgorde = dynamic_cast<dlg_rapport_kolomvolgorde*>(
            dialoog.GetPagina("Zichtbaarheid en volgorde"));
        // The same removal as above, now confirmed: SONDERING goes, and BORING is written in
        // capitals because the list changed.
        volgorde->GetWeergeven().topLevelItem(0)->setSelected(true);
        volgorde->GetKnop(1).click();
        dialoog.accept();
    }
    EXPECT_EQ(templ.GetRapporteren(), std::vector<std::string>{"BORING"});
}

} // namespace
