/*
 * Checks how component default settings move between the in-memory registry, the activex_setting
 * table and the settings dialog. The fixture fills the registry with SetComponentParameter; a test
 * then hands its lists to BewaarComponentInstellingen, or lets dlg_ActiveXSettings edit them, and
 * reads the outcome back with SQL. A per-definition value has two forms: tabs and newlines while
 * it is edited, #TAB# and #ENTER# while it is stored. Message answers and modal actions are queued
 * before the call that needs them.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/templates/activex_settings_dlg.h"
#include "talvenor/dialogs/templates/component_instellingen.h"
#include "talvenor/dialogs/templates/datadefinitie_string_dlg.h"
#include "talvenor/dialogs/templates/tests/programma_database_fixture.h"
#include "talvenor/document/datadefinitie.h"

namespace {

using platform::ui::testing::ModalScript;

// Finds a control by its numeric ID, which the dialogs use as the Qt object name. The ID is added
// to the failure text when there is no such control of the asked type.
template <class Widget> Widget& InstellingControl(QWidget& ouder, int id) {
    auto* widget = ouder.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return *widget;
}

// The registry knows the data definitions BORING and SONDERING and the
// default settings of "Tekst kolom": a text and a per-definition value.
class ComponentInstellingenTest : public platform::ui::testing::WidgetTest,
                                  public ProgrammaDatabaseTest {
protected:
    void SetUp() override {
        MaakDatabase();
        for (const char* naam : {"BORING", "SONDERING"}) {
            auto definitie = std::make_unique<kzlClass_Datadefinitie>();
            definitie->SetNaam(naam);
            definities.GetDatadefinities().Add(std::move(definitie));
        }
        definities.SetComponentParameter("Tekst kolom", 3001, "STRING", "Arial", "Lettertype",
                                         "Het lettertype");
        // The value names OUD, which is not a registered definition, and lacks SONDERING, which
        // is. Normalising it therefore has one entry to drop and one to add.
        definities.SetComponentParameter("Tekst kolom", 3002, "DD_STRING",
                                         "OUD#TAB#x#ENTER#BORING#TAB#BNR", "Kenmerk",
                                         "Kenmerk per definitie");
    }

    // Selects the component by name, so the tests do not depend on the activexID the database gave
    // it.
    std::string Opgeslagen(long code) {
        return Tekst(
            "SELECT waarde FROM activex_setting WHERE parametercode = " + std::to_string(code) +
            " AND activexID = (SELECT activexID FROM activex WHERE naam = 'Tekst kolom')");
    }
};

TEST_F(ComponentInstellingenTest, PerDefinitionValuesFoldAndFollowTheRegistry) {
    EXPECT_EQ(UitgevouwenWaarde("A#TAB#1#ENTER#B#TAB#2"), "A\t1\nB\t2");
    EXPECT_EQ(IngevouwenWaarde("A\t1\nB\t2"), "A#TAB#1#ENTER#B#TAB#2");
    // OUD is dropped as unknown, "boring" matches BORING regardless of case and keeps its own
    // spelling, and SONDERING is added with an empty value.
    const DatadefinitieWaarden waarden =
        NormaliseerDatadefinitieWaarden("OUD\tx\nboring\tBNR", definities);
    EXPECT_EQ(waarden, (DatadefinitieWaarden{{"boring", "BNR"}, {"SONDERING", ""}}));
    // An empty value still gets its tab, so every line keeps two fields.
    EXPECT_EQ(DatadefinitieWaardeTekst(waarden), "boring\tBNR\nSONDERING\t");
}

TEST_F(ComponentInstellingenTest, SavingQuotesValuesAndSkipsUnknownComponents) {
    // The apostrophe would end the SQL text literal early if the save did not quote the value.
    definities.SetComponentParameter("Tekst kolom", 3001, "STRING", "d'Arial", "Lettertype", "");
    // This component is in the registry but not in the activex table. The save skips it with one
    // message and still returns true, and the other component is written.
    definities.SetComponentParameter("Weg kolom", 1, "LONG", "5", "Iets", "");
    meldingen.script(platform::AnswerOk);
    ASSERT_TRUE(BewaarComponentInstellingen(database.get(),
                                            definities.GetComponentParameterLijsten(), meldingen));
    EXPECT_EQ(Opgeslagen(3001), "d'Arial");
    EXPECT_EQ(Opgeslagen(3002), "OUD#TAB#x#ENTER#BORING#TAB#BNR");
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_NE(meldingen.boxes()[0].text.find("Weg kolom"), std::string::npos);
    // The skipped component's setting must not end up under ID 0 either.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM activex_setting WHERE activexID = 0"), 0);
}

TEST_F(ComponentInstellingenTest, AReadOnlyDatabaseRefusesTheSaveWithItsMessage) {
    // A second database object on a file of its own; the fixture's database plays no part in the
    // refusal.
    kzlClass_ProgrammaDatabase weg("talvenor_main", folder.file("weg.db").string(), nullptr, 1, 15,
                                   0, "", 0);
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(
        BewaarComponentInstellingen(&weg, definities.GetComponentParameterLijsten(), meldingen));
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].icon, platform::Icon::Error);
}

TEST_F(ComponentInstellingenTest, TheDialogEditsPerDefinitionValuesAndOkWritesThem) {
    dlg_ActiveXSettings dialoog;
    dialoog.SetDatabase(database.get());
    dialoog.SetDefinities(&definities);
    dialoog.SetMeldingen(&meldingen);
    dialoog.OnInitDialog();
    dialoog.resize(440, 360);
    auto& component = InstellingControl<QComboBox>(dialoog, dlg_ActiveXSettings::componentId);
    component.setCurrentIndex(component.findText("Tekst kolom"));
    auto& parameters = InstellingControl<QListWidget>(dialoog, dlg_ActiveXSettings::parametersId);
    ASSERT_EQ(parameters.count(), 2);
    saveScreenshot(dialoog, "activex_settings");
    parameters.setCurrentRow(1);
    // A DD_STRING parameter cannot be typed in the value field; it is edited in the separate
    // dialog that OnAanpassen opens.
    EXPECT_FALSE(InstellingControl<QLineEdit>(dialoog, dlg_ActiveXSettings::waardeId).isEnabled());

    ModalScript script;
    // OnAanpassen does not return until its modal dialog closes, so the action that fills in and
    // closes that dialog has to be queued first.
    script.act([](QWidget* venster) {
        auto& lijst = InstellingControl<QTreeWidget>(*venster, dlg_DatadefinitieString::lijstId);
        // One row per registered definition: OUD from the stored value is not shown, and SONDERING
        // is, without a value so far.
        EXPECT_EQ(lijst.topLevelItemCount(), 2);
        EXPECT_EQ(lijst.topLevelItem(0)->text(1), QStringLiteral("BNR"));
        lijst.setCurrentItem(lijst.topLevelItem(1));
        InstellingControl<QLineEdit>(*venster, dlg_DatadefinitieString::waardeId).setText("CS");
        venster->resize(360, 240);
        saveScreenshot(*venster, "datadefinitie_string");
        InstellingControl<QPushButton>(*venster, dlg_DatadefinitieString::okId).click();
    });
    dialoog.OnAanpassen();
    ASSERT_TRUE(dialoog.OnOK());
    // The stored text started as OUD#TAB#x#ENTER#BORING#TAB#BNR. OUD is gone, BORING kept its
    // value and SONDERING got the CS typed above.
    EXPECT_EQ(Opgeslagen(3002), "BORING#TAB#BNR#ENTER#SONDERING#TAB#CS");
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(ComponentInstellingenTest, CancelPutsTheListsBackAndOkWithoutChangesWritesNothing) {
    // A copy, because the dialog changes the registry's own lists while it is open.
    const ComponentParameterLijsten voor = definities.GetComponentParameterLijsten();
    {
        dlg_ActiveXSettings dialoog;
        dialoog.SetDatabase(database.get());
        dialoog.SetDefinities(&definities);
        dialoog.OnInitDialog();
        auto& component = InstellingControl<QComboBox>(dialoog, dlg_ActiveXSettings::componentId);
        component.setCurrentIndex(component.findText("Tekst kolom"));
        InstellingControl<QLineEdit>(dialoog, dlg_ActiveXSettings::waardeId).setText("Courier");
        // Called directly in place of the field losing focus. This already puts the text in the
        // registry, before OK, which is why cancelling has something to restore.
        dialoog.OnWaardeVerlaten();
        EXPECT_NE(definities.GetComponentParameterLijsten(), voor);
        dialoog.reject();
    }
    EXPECT_EQ(definities.GetComponentParameterLijsten(), voor);

    dlg_ActiveXSettings dialoog;
    dialoog.SetDatabase(database.get());
    dialoog.SetDefinities(&definities);
    dialoog.OnInitDialog();
    // Read after OnInitDialog, so that only what OnOK does can change the count. Comparing commits
    // as well as rows also catches a save that rewrites the same rows.
    const long commits = database->GetCommits();
    const long rijen = Tel("SELECT COUNT(*) FROM activex_setting");
    EXPECT_TRUE(dialoog.OnOK());
    EXPECT_EQ(database->GetCommits(), commits);
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM activex_setting"), rijen);
}

} // namespace
