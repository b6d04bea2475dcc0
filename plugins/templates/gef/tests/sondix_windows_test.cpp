#include "platform/ui/dialog_result.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/templates/gef/ui/datadefinitie_keuze.h"
#include "plugins/templates/gef/ui/qt_sondix_user_interface.h"
#include "plugins/templates/gef/ui/sondering_dialog.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <string>

namespace {

using platform::ui::testing::ModalScript;

class SondixWindowsTest : public platform::ui::testing::WidgetTest {
protected:
    SondixWindowsTest() {
        for (const char* name : {"SONDERING", "SDS 3.2 SONDERINGCURVE"}) {
            auto definition = std::make_unique<kzlClass_Datadefinitie>();
            definition->SetNaam(name);
            definition->SetOmschrijving(std::string("Omschrijving van ") + name);
            definitions.Add(std::move(definition));
        }
    }

    static std::string sample(const char* name) {
        return std::string(SUITE_TEST_DATA_DIR) + "/" + name;
    }

    DatadefinitieLijst definitions{true, nullptr, kzlClass_Datadefinitie::elementType};
    kzlClass_LocatieKaart map;
    QtSondixUserInterface ui;
};

TEST_F(SondixWindowsTest, ReadingWindowReadsEveryFileAndClosesItself) {
    ModalScript script;
    script.act([](QWidget*) {}).answer(platform::AnswerOk);
    SonderingLezer reader(&map, &definitions, {sample("cpt2.gef"), sample("cpt.gef")});
    EXPECT_EQ(ui.runReading(reader), 0);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0], "Ophalen gegevens uit database...");
    EXPECT_EQ(
        script.shown()[1].rfind(
            "Sondix: De volgende GEF bestanden zijn ingelezen met fouten of waarschuwingen:", 0),
        0u);
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
}

TEST_F(SondixWindowsTest, ReadingWindowShowsWhatItRead) {
    SonderingLezer reader(&map, &definitions, {sample("cpt2.gef")});
    dlg_GetSonderingData window(reader, ui);
    ASSERT_TRUE(reader.Start(ui));
    window.show();
    reader.LeesBestanden();
    const auto field = [&](int id) {
        return window.findChild<QLineEdit*>(QString::number(id))->text().toStdString();
    };
    EXPECT_EQ(field(SonderingLezer::veldObjectId), "N04-25");
    EXPECT_EQ(field(SonderingLezer::veldDiepte), "10380.000");
    EXPECT_EQ(field(SonderingLezer::veldActie), "");
    saveScreenshot(window, "sondix_reading_window");
}

TEST_F(SondixWindowsTest, CancelConfirmedBeforeReadingReadsNothing) {
    ModalScript script;
    script.act([](QWidget* window) { static_cast<QDialog*>(window)->reject(); })
        .answer(platform::AnswerYes);
    SonderingLezer reader(&map, &definitions, {sample("cpt2.gef")});
    EXPECT_EQ(ui.runReading(reader), 1);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_NE(script.shown()[1].find(
                  ": Weet u het zeker dat u het inlezen van de gegevens wilt afbreken"),
              std::string::npos);
}

TEST_F(SondixWindowsTest, FilesNotReadAreListedAtTheEnd) {
    ModalScript script;
    script.act([](QWidget*) {}).answer(platform::AnswerOk);
    SonderingLezer reader(&map, &definitions, {sample("cpt_voids.gef"), sample("cpt2.gef")});
    EXPECT_EQ(ui.runReading(reader), 0);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].rfind("Sondix: De volgende GEF bestanden zijn niet ingelezen:", 0),
              0u);
}

TEST_F(SondixWindowsTest, DefinitionChooserOffersKeysAndKeepsOnlyAnAcceptedChoice) {
    dlg_DatadefinitieKeuze chooser(definitions, "Kies alternatieve datadefinitie voor 'SONDERING'");
    auto* list = chooser.findChild<QListWidget*>(QString::number(dlg_DatadefinitieKeuze::lijstId));
    auto* description =
        chooser.findChild<QLineEdit*>(QString::number(dlg_DatadefinitieKeuze::omschrijvingId));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(chooser.GetKeuze(), definitions.GetElements()[0]);
    list->setCurrentRow(1);
    EXPECT_EQ(chooser.GetKeuze(), definitions.GetElements()[1]);
    EXPECT_EQ(description->text().toStdString(), "Omschrijving van SDS 3.2 SONDERINGCURVE");

    ModalScript script;
    script.answer(platform::ui::DialogCancel);
    EXPECT_EQ(platform::ui::runModal(chooser), platform::ui::DialogCancel);
    EXPECT_EQ(chooser.GetKeuze(), nullptr);
}

TEST_F(SondixWindowsTest, MissingDefinitionIsChosenInTheChooser) {
    DatadefinitieLijst onlyCurves{false, nullptr, kzlClass_Datadefinitie::elementType};
    onlyCurves.Add(definitions.GetElements()[1]);
    ModalScript script;
    script.answer(platform::AnswerYes)
        .answer(platform::ui::DialogOk)
        .act([](QWidget*) {})
        .answer(platform::AnswerOk);
    SonderingLezer reader(&map, &onlyCurves, {sample("cpt2.gef")});
    EXPECT_EQ(ui.runReading(reader), 0);
    EXPECT_EQ(script.shown()[1], "Kies alternatieve datadefinitie voor 'SONDERING'");
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetDataDefinitie(), definitions.GetElements()[1]);
}

} // namespace
