// The link lists of the template-parameter page, edited through their link
// dialogs over the shipped definitions of a SQLite program database.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/qt_text.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/definitie_interpretatie_koppeling.h"
#include "talvenor/dialogs/profiellijn/interpretatie_rorudoz_koppeling.h"
#include "talvenor/dialogs/templates/template_parameters_dlg.h"
#include "talvenor/dialogs/templates/tests/programma_database_fixture.h"

namespace {

using platform::ui::testing::ModalScript;
using Lijst = std::vector<std::string>;

// Definition "Sbb5 lithologie" (A) with the interpretations "Sbb5
// lithologie" (X, width 800) and "NEN 5104 grondsoort" (Z, width 800);
// definition "Sbb5 lithostratigrafie" (B) with "Lithostratigrafie" (Y).
const std::string A = "Sbb5 lithologie";
const std::string B = "Sbb5 lithostratigrafie";
const std::string X = "Sbb5 lithologie";
const std::string Y = "Lithostratigrafie";
const std::string Z = "NEN 5104 grondsoort";

// Selects the first row whose text equals the given one. A text that is not listed records a
// failure and leaves the current row as it was, so the wrong entry is never linked silently.
void Kies(QListWidget& lijst, const std::string& tekst) {
    for (int rij = 0; rij < lijst.count(); ++rij)
        if (platform::ui::fromQString(lijst.item(rij)->text()) == tekst) {
            lijst.setCurrentRow(rij);
            return;
        }
    ADD_FAILURE() << "no entry " << tekst;
}

// Reads one column of the top-level rows from top to bottom. Comparing the result with a list
// therefore checks the order of the links as well as their presence.
Lijst Kolom(const QTreeWidget& lijst, int kolom) {
    Lijst teksten;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i)
        teksten.push_back(platform::ui::fromQString(lijst.topLevelItem(i)->text(kolom)));
    return teksten;
}

// The script receives an open dialog as a plain QWidget. The dynamic_cast gives back its concrete
// type, so that the step can use the dialog's own accessors, and reports a failure when another
// dialog was opened.
template <class Dialoog> Dialoog& Als(QWidget* venster) {
    auto* dialoog = dynamic_cast<Dialoog*>(venster);
    EXPECT_NE(dialoog, nullptr);
    return *dialoog;
}

class TemplateKoppelingTest : public platform::ui::testing::WidgetTest,
                              public ProgrammaDatabaseTest {
protected:
    // MaakDatabase must come first: until it has run, database is a null pointer and the page
    // would be given that instead of the connection.
    void SetUp() override {
        MaakDatabase();
        pagina.SetDatabase(database.get());
        pagina.SetTemplate(&instellingen);
        pagina.SetMeldingen(&meldingen);
    }
    // Opens the page and makes the parameter with this code current. Codes are compared without
    // their sign because the list can hold them as negative numbers. The final check also catches
    // a code that is not in the list, since the page would then still be on another parameter.
    void Open(int code) {
        pagina.OnInitDialog();
        auto& lijst =
            *pagina.findChild<QListWidget*>(QString::number(dlg_TemplateParameters::parametersId));
        for (int rij = 0; rij < lijst.count(); ++rij)
            if (std::abs(lijst.item(rij)->data(Qt::UserRole).toLongLong()) == code)
                lijst.setCurrentRow(rij);
        ASSERT_EQ(std::labs(pagina.GetParameterId()), code);
    }
    // Reads the list from the template itself and not from the page, so it shows what was really
    // stored.
    Lijst LijstVan(int code) const {
        Lijst regels;
        instellingen.GetLijst(code, regels);
        return regels;
    }
    std::string Waarde() const {
        return platform::ui::fromQString(
            pagina.findChild<QLineEdit*>(QString::number(dlg_TemplateParameters::waardeId))
                ->text());
    }

    // Declared before the page, and so destroyed after it, because the page is given a pointer to
    // it.
    kzlClass_DocIni instellingen{"proef"};
    dlg_TemplateParameters pagina;
};

TEST_F(TemplateKoppelingTest, AanpassenLinksAndUnlinksInterpretationsAndCancelKeepsTheList) {
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING, {A + "\t" + X});
    Open(DEF_INTERPRET_KOPPELING);

    // The script has to be filled before OnAanpassen: that call opens the modal dialog and returns
    // after the script has closed it.
    ModalScript script;
    script.act([](QWidget* venster) {
        auto& dialoog = Als<dlg_DefinitieInterpretatieKoppeling>(venster);
        Kies(dialoog.GetDefinities(), A);
        Kies(dialoog.GetInterpretaties(), Z);
        dialoog.GetKoppel().click();
        Kies(dialoog.GetDefinities(), B);
        Kies(dialoog.GetInterpretaties(), Y);
        dialoog.GetKoppel().click();
        EXPECT_EQ(Kolom(dialoog.GetKoppelLijst(), 0), (Lijst{X, Z, Y}));
        // Row 0 is the original link to X. Removing it leaves Z and Y, the two links added above.
        dialoog.GetKoppelLijst().setCurrentItem(dialoog.GetKoppelLijst().topLevelItem(0));
        dialoog.GetOntkoppel().click();
        dialoog.resize(640, 480);
        platform::ui::testing::WidgetTest::saveScreenshot(dialoog, "template_koppelingen_198");
        dialoog.OnOK();
    });
    pagina.OnAanpassen();
    ASSERT_EQ(script.shown(), Lijst{"Datadefinitie / datainterpretatie koppelingen aanpassen"});
    EXPECT_EQ(LijstVan(DEF_INTERPRET_KOPPELING), (Lijst{A + "\t" + Z, B + "\t" + Y}));
    EXPECT_EQ(Waarde(), A + "\t" + Z) << "the field shows the first link";

    // The second round starts with two links, so two clicks empty the dialog's list without a row
    // being picked in between. Rejecting then has to leave the template's list as the first round
    // stored it, which shows that the dialog edits a copy.
    ModalScript annuleren;
    annuleren.act([](QWidget* venster) {
        auto& dialoog = Als<dlg_DefinitieInterpretatieKoppeling>(venster);
        dialoog.GetOntkoppel().click();
        dialoog.GetOntkoppel().click();
        EXPECT_TRUE(dialoog.GetLijst().empty());
        dialoog.reject();
    });
    pagina.OnAanpassen();
    EXPECT_EQ(LijstVan(DEF_INTERPRET_KOPPELING), (Lijst{A + "\t" + Z, B + "\t" + Y}));
}

// Legend links come back grouped by the definition of their interpretation:
// X (A), Y (B) and a new Z (A) are returned as X, Z, Y.
TEST_F(TemplateKoppelingTest, AanpassenGivesLegendsInDefinitionOrderAndCancelKeepsTheList) {
    // Z stands last among the interpretation links and has no legend yet. It is linked to A, as X
    // is, so its new legend line has to move in front of Y.
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING, {A + "\t" + X, B + "\t" + Y, A + "\t" + Z});
    const Lijst legendas = {X + "\tSbb5 lithologie\t800", Y + "\tLithostratigrafie\t600"};
    instellingen.SetLijst(INTERPRET_RORUDOZ_KOPPELING, legendas);
    Open(INTERPRET_RORUDOZ_KOPPELING);

    ModalScript script;
    script.act([](QWidget* venster) {
        auto& dialoog = Als<dlg_InterpretatieRorudozKoppeling>(venster);
        // No row has been picked yet, so this is the state the dialog opens in, with X current.
        EXPECT_FALSE(dialoog.GetKoppel().isEnabled()) << "X has its legend";
        // Row 2 is Z, the third link of the list set above. One legend is offered for it, and
        // linking that legend disables the button again.
        dialoog.GetKoppelingen().setCurrentRow(2);
        ASSERT_EQ(dialoog.GetLegendas().count(), 1);
        EXPECT_EQ(platform::ui::fromQString(dialoog.GetLegendas().item(0)->text()), "NEN 5104");
        dialoog.GetKoppel().click();
        EXPECT_FALSE(dialoog.GetKoppel().isEnabled());
        EXPECT_EQ(Kolom(dialoog.GetKolommen(), 0), (Lijst{X, Z, Y}));
        dialoog.resize(640, 480);
        platform::ui::testing::WidgetTest::saveScreenshot(dialoog, "template_koppelingen_199");
        dialoog.OnOK();
    });
    pagina.OnAanpassen();
    ASSERT_EQ(script.shown(), Lijst{"Datainterpretatie / legenda koppelingen aanpassen"});
    // The two existing lines return unchanged, and the new one is placed between them with 800 as
    // its width, the width of interpretation Z.
    const Lijst verwacht = {legendas[0], Z + "\tNEN 5104\t800", legendas[1]};
    EXPECT_EQ(LijstVan(INTERPRET_RORUDOZ_KOPPELING), verwacht);
    EXPECT_EQ(LijstVan(DEF_INTERPRET_KOPPELING).size(), 3u) << "list 1000 is only read";

    ModalScript annuleren;
    annuleren.act([](QWidget* venster) {
        auto& dialoog = Als<dlg_InterpretatieRorudozKoppeling>(venster);
        // One click brings the three links down to two in the dialog. The template must still hold
        // the three of verwacht after the reject.
        dialoog.GetOntkoppel().click();
        EXPECT_EQ(dialoog.GetLijst().size(), 2u);
        dialoog.reject();
    });
    pagina.OnAanpassen();
    EXPECT_EQ(LijstVan(INTERPRET_RORUDOZ_KOPPELING), verwacht);
}

} // namespace
