/*
 * Drives the pages of the profile template dialog over a freshly created program database and
 * checks what ends up in the template settings. A page first gets its pointers to the template,
 * the message sink and the like, and then OnInitDialog fills its controls from them. A typed value
 * reaches the template when OnWaardeVerlaten is called, while fonts and lists are changed through
 * OnAanpassen. The last test runs the complete dialog and reads the saved template back with SQL.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/templates/edit_list_ctrl.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/templates/profiel_template_dlg.h"
#include "talvenor/dialogs/templates/property_dialog.h"
#include "talvenor/dialogs/templates/template_parameters_dlg.h"
#include "talvenor/dialogs/templates/tests/programma_database_fixture.h"
#include "talvenor/document/kolom_weergave.h"

namespace {

using platform::ui::testing::ModalScript;

// The controls carry their numeric id, written as text, as object name. A failed lookup reports
// that id.
template <class Widget> Widget& Control(QWidget& ouder, int id) {
    auto* widget = ouder.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return *widget;
}

class TemplatePaginaTest : public platform::ui::testing::WidgetTest, public ProgrammaDatabaseTest {
protected:
    void SetUp() override { MaakDatabase(); }

    // Runs one statement in a transaction of its own. A failed commit ends this helper and marks
    // the test as failed, but the calling test goes on.
    void Voer(const std::string& sql) {
        database->NewTransaction(sql);
        ASSERT_TRUE(database->CommitTransaction(0, 1));
    }
    // Selects the parameter with that code in the page's list.
    static void KiesParameter(QWidget& pagina, long code) {
        auto& lijst = Control<QListWidget>(pagina, dlg_TemplateParameters::parametersId);
        // The sign is dropped before comparing, so that one positive code finds the parameter in a
        // local as well as in a central database.
        for (int rij = 0; rij < lijst.count(); ++rij)
            if (std::abs(lijst.item(rij)->data(Qt::UserRole).toLongLong()) == code) {
                lijst.setCurrentRow(rij);
                return;
            }
        ADD_FAILURE() << "no parameter " << code;
    }
    // Fills the field without storing anything. The caller has to follow it with OnWaardeVerlaten,
    // which stands for the user leaving the field.
    static void Typ(QWidget& pagina, const char* tekst) {
        Control<QLineEdit>(pagina, dlg_TemplateParameters::waardeId).setText(tekst);
    }
    static QString Waarde(QWidget& pagina) {
        return Control<QLineEdit>(pagina, dlg_TemplateParameters::waardeId).text();
    }

    // The pages write straight into these settings, so a test can read the effect of an edit here
    // without saving anything to the database.
    kzlClass_DocIni instellingen{"proef"};
};

TEST_F(TemplatePaginaTest, TheParameterPageShowsScaledValuesAndRefusesZero) {
    dlg_TemplateParameters pagina;
    pagina.SetDatabase(database.get());
    pagina.SetTemplate(&instellingen);
    pagina.SetMeldingen(&meldingen);
    // The page shows this value multiplied by 0.01: the stored 2500 appears as 25, and 30 typed
    // below is stored as 3000.
    instellingen.SetParameter(INI_RIGHT_X_DISTANCE, 2500);
    // Both settings are made before OnInitDialog, so the page finds them when it is opened.
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING, {"BORING\tLITHO", "SONDERING\tCONUS"});
    pagina.OnInitDialog();
    pagina.resize(420, 380);
    auto& lijst = Control<QListWidget>(pagina, dlg_TemplateParameters::parametersId);
    ASSERT_GT(lijst.count(), 10);

    KiesParameter(pagina, INI_RIGHT_X_DISTANCE);
    EXPECT_EQ(Waarde(pagina), QStringLiteral("25"));
    EXPECT_EQ(Control<QLabel>(pagina, dlg_TemplateParameters::hintId).text(),
              QStringLiteral("Vul een nummer in zonder decimalen"));
    saveScreenshot(pagina, "template_parameters");
    Typ(pagina, "30");
    pagina.OnWaardeVerlaten();
    std::int32_t waarde = 0;
    instellingen.GetParameter(INI_RIGHT_X_DISTANCE, &waarde);
    EXPECT_EQ(waarde, 3000);

    // The answer has to be ready before the field is left, because the refusal raises a message
    // box at that moment. After it the field shows 30 again and the stored value is still 3000, so
    // a refused text changes neither.
    meldingen.script(platform::AnswerOk);
    Typ(pagina, "0");
    pagina.OnWaardeVerlaten();
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text, "De ingevoerde waarde is ongeldig.");
    EXPECT_EQ(Waarde(pagina), QStringLiteral("30"));
    instellingen.GetParameter(INI_RIGHT_X_DISTANCE, &waarde);
    EXPECT_EQ(waarde, 3000);

    // A link list shows its first line and cannot be typed over, so the field is disabled and the
    // button that opens its dialog is offered.
    KiesParameter(pagina, DEF_INTERPRET_KOPPELING);
    EXPECT_EQ(Waarde(pagina), QStringLiteral("BORING\tLITHO"));
    EXPECT_FALSE(Control<QLineEdit>(pagina, dlg_TemplateParameters::waardeId).isEnabled());
    EXPECT_FALSE(Control<QPushButton>(pagina, dlg_TemplateParameters::aanpassenId).isHidden());

    KiesParameter(pagina, PROFIEL_HEADER_FONT);
    EXPECT_FALSE(Control<QLineEdit>(pagina, dlg_TemplateParameters::waardeId).isEnabled());
    // Takes the place of the font dialog: it fills in the font and returns true for a confirmed
    // choice. The height of 12 it sets is stored as -12.
    pagina.SetFontKiezer([](platform::LogicalFont& font) {
        font.setFaceName("Courier");
        font.height = 12;
        return true;
    });
    pagina.OnAanpassen();
    platform::LogicalFont font;
    instellingen.GetFontParameter(PROFIEL_HEADER_FONT, &font);
    EXPECT_EQ(font.faceName(), "Courier");
    EXPECT_EQ(font.height, -12);
    saveScreenshot(pagina, "template_parameters_font");
}

// The local program database numbers its parameters negatively, a central
// one positively; both write the positive codes.
TEST_F(TemplatePaginaTest, ParametersAreListedFromCodeOneInEitherNumbering) {
    // The first round uses the database as it was created, with negative numbers. The second turns
    // the same database into one with positive numbers, so the order of the two rounds matters.
    for (const long eerste : {-1L, 1L}) {
        if (eerste > 0) {
            // Stored parameter values are removed before the reference numbers change sign, so no
            // row is left that still uses a negative number.
            Voer("DELETE FROM parameter");
            Voer("UPDATE ref_parameter SET parameterID = -parameterID");
        }
        kzlClass_DocIni nieuw("proef");
        dlg_TemplateParameters pagina;
        pagina.SetDatabase(database.get());
        pagina.SetTemplate(&nieuw);
        pagina.OnInitDialog();
        auto& lijst = Control<QListWidget>(pagina, dlg_TemplateParameters::parametersId);
        ASSERT_GT(lijst.count(), 1);
        // The list keeps the sign of the database: the first two entries are -1 and -2 in the
        // first round, and 1 and 2 in the second.
        EXPECT_EQ(lijst.item(0)->data(Qt::UserRole).toLongLong(), eerste);
        EXPECT_EQ(lijst.item(1)->data(Qt::UserRole).toLongLong(), 2 * eerste);
        // No parameter has been picked, so the text goes to the entry that is current after
        // opening. It has to arrive under the positive code INI_X_SIZE in both rounds.
        Typ(pagina, "42000");
        pagina.OnWaardeVerlaten();
        std::int32_t breedte = 0;
        nieuw.GetParameter(INI_X_SIZE, &breedte);
        EXPECT_EQ(breedte, 42000);
    }
}

TEST_F(TemplatePaginaTest, TheColumnPageListsStoredLinesOfAComponentWithoutSettingsTable) {
    auto kolom = std::make_unique<kzlClass_KolomWeergave>();
    kolom->SetNaam("Analoog");
    definities.GetKolomWeergaven().Add(std::move(kolom));
    // The first line holds a plain number. The second holds a table: \r separates the column
    // types, the titles and the cells of a row, and \f separates the rows, so "1\ra\f2\rb" is the
    // rows (1, a) and (2, b). The first title, "Curven", names the parameter and the other two
    // head the columns.
    instellingen.SetComponentParameter("Analoog", 2001, "LONG", "5", "Dikte", "Dikte van de lijn");
    instellingen.SetComponentParameter("Analoog", 2002, "LIST\rLONG\rSTRING", "1\ra\f2\rb",
                                       "Curven\rKolom\rNaam", "De curven");
    dlg_KolomSpecifiekeParameters pagina;
    pagina.SetTemplate(&instellingen);
    pagina.SetDefinities(&definities);
    pagina.SetMeldingen(&meldingen);
    pagina.OnInitDialog();
    pagina.resize(460, 320);
    // Choosing the component fills the parameter list and shows the value of its first parameter,
    // here the 5 of 2001.
    Control<QListWidget>(pagina, dlg_KolomSpecifiekeParameters::componentenId).setCurrentRow(0);
    auto& parameters = Control<QListWidget>(pagina, dlg_KolomSpecifiekeParameters::parametersId);
    ASSERT_EQ(parameters.count(), 2);
    EXPECT_EQ(parameters.item(1)->text(), QStringLiteral("Curven"));
    auto& waarde = Control<QLineEdit>(pagina, dlg_KolomSpecifiekeParameters::waardeId);
    EXPECT_EQ(waarde.text(), QStringLiteral("5"));
    waarde.setText("7");
    pagina.OnWaardeVerlaten();
    // The stored line is a tab-separated record. Leaving the field replaces the value in it and
    // keeps the code, type, title and description.
    EXPECT_EQ(instellingen.ZoekComponentParameterLijst("Analoog")->front(),
              "Analoog\t2001\tLONG\t7\tDikte\tDikte van de lijn");
    saveScreenshot(pagina, "kolom_specifieke_parameters");

    parameters.setCurrentRow(1);
    // A table cannot be typed into the field, so it is edited in the property dialog that
    // OnAanpassen opens.
    EXPECT_FALSE(waarde.isEnabled());
    ModalScript script;
    script.act([](QWidget* venster) {
        auto& tabel = Control<cEditListCtrl>(*venster, CPropertyDialog::lijstId);
        EXPECT_EQ(tabel.rowCount(), 2);
        EXPECT_EQ(tabel.columnCount(), 2);
        // Row and column count from zero, so this is the name in the second row. The LIST type
        // itself takes no column, which leaves two for the three parts of the type.
        EXPECT_EQ(tabel.GetItemText(1, 1), "b");
        tabel.SetItemText(1, 1, "c");
        Control<QPushButton>(*venster, CPropertyDialog::toevoegenId).click();
        venster->resize(300, 220);
        saveScreenshot(*venster, "property_dialog");
        Control<QPushButton>(*venster, CPropertyDialog::okId).click();
    });
    pagina.OnAanpassen();
    // The changed cell gives "2\rc". The added row follows after \f with "Nieuw" in its first cell
    // and an empty second cell, which explains the \r directly before the tab.
    EXPECT_EQ(instellingen.ZoekComponentParameterLijst("Analoog")->back(),
              "Analoog\t2002\tLIST\rLONG\rSTRING\t1\ra\f2\rc\fNieuw\r\tCurven\rKolom\rNaam\tDe "
              "curven");
    EXPECT_TRUE(meldingen.boxes().empty());
}

// Goes through the complete dialog: an edit on the parameter page first reaches the template
// settings, and OnOK then writes those to the database under the template id that is queried
// below.
TEST_F(TemplatePaginaTest, ANewTemplateKeepsTheValuesEditedOnItsPages) {
    dlg_ProfielTemplate dialoog;
    dialoog.SetDatabase(database.get());
    dialoog.SetDefinities(&definities);
    dialoog.SetTemplate(&instellingen);
    dialoog.SetMeldingen(&meldingen);
    dialoog.OnInitDialog();
    dialoog.resize(520, 520);
    auto& tabs = Control<QTabWidget>(dialoog, dlg_ProfielTemplate::tabsId);
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Kolom Specifieke Parameters"));
    const char* namen[] = {"profiel_template_parameters", "profiel_template_kolommen",
                           "profiel_template_rapport"};
    // Makes the tabs current one by one, so that the screenshots cover the three pages. The names
    // in namen follow the order of the tabs.
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        saveScreenshot(dialoog, namen[tab]);
    }
    auto& rapporten = Control<QListWidget>(dialoog, dlg_ProfielTemplate::rapportLijstId);
    // Nothing has been chosen here, so the report template added by the fixture must already be
    // the current one.
    ASSERT_NE(rapporten.currentItem(), nullptr);
    EXPECT_EQ(rapporten.currentItem()->text(), QStringLiteral("Standaard"));

    QWidget& parameters = dialoog.ParameterPagina();
    KiesParameter(parameters, INI_RIGHT_X_DISTANCE);
    Typ(parameters, "30");
    dialoog.ParameterPagina().OnWaardeVerlaten();
    ASSERT_TRUE(dialoog.OnOK());
    // The number is compared without its sign because the local database stores it as a negative
    // one. The value is the scaled 3000 and not the 30 that was typed.
    EXPECT_EQ(Tekst("SELECT waarde1 FROM parameter WHERE abs(parameterID) = 612 AND templateID = " +
                    std::to_string(dialoog.GetTemplateId())),
              "3000");
    // Looks the report's id up by name instead of expecting a fixed number, so the check does not
    // depend on how the database numbers its rows.
    EXPECT_EQ(Tel("SELECT boorstaattemplateID FROM template WHERE templateID = " +
                  std::to_string(dialoog.GetTemplateId())),
              Tel("SELECT boorstaattemplateID FROM boorstaattemplate WHERE naam = 'Standaard'"));
}

} // namespace
