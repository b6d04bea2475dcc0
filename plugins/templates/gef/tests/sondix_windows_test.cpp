/*
 * Runs the real Qt windows around the reading of GEF files: the reading window, the report, the
 * cancel question and the definition chooser. A SonderingLezer reads the files, a ReadingFrame
 * ties it to the map and definitions, and runReading shows the window and returns 0 when done or 1
 * when cancelled. ModalScript handles the modal windows in the order they appear, so each script
 * must follow that order.
 */
#include "framework/object_reference_list.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/templates/common/ui/datadefinitie_keuze.h"
#include "plugins/templates/common/ui/leesvenster.h"
#include "plugins/templates/common/ui/qt_template_user_interface.h"
#include "plugins/templates/common/ui/verslag_dialoog.h"
#include "plugins/templates/gef/sondering_lezer.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <string>

namespace {

using platform::ui::testing::ModalScript;

// The order of the definitions matters: SONDERING is element 0 and the curve definition element 1,
// and the chooser tests rely on those positions.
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

    kzlClass_ObjectLijst<kzlClass_Datadefinitie> definitions{nullptr,
                                                             kzlClass_Datadefinitie::elementType};
    kzlClass_LocatieKaart map;
    QtTemplateUserInterface ui;
};

TEST_F(SondixWindowsTest, ReadingWindowReadsEveryFileAndClosesItself) {
    ModalScript script;
    // The first step leaves the reading window alone, so it has to finish and close by itself. The
    // second accepts the report that follows.
    script.act([](QWidget*) {}).answer(platform::ui::DialogOk);
    SonderingLezer reader({sample("cpt2.gef"), sample("cpt.gef")});
    ReadingFrame frame(&map, &definitions, reader);
    EXPECT_EQ(ui.runReading(frame), 0);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0], "Ophalen gegevens uit database...");
    EXPECT_EQ(script.shown()[1], dlg_Verslag::titel);
    EXPECT_EQ(reader.Verslag().rfind(
                  "De volgende GEF bestanden zijn ingelezen met fouten of waarschuwingen:", 0),
              0u);
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
}

TEST_F(SondixWindowsTest, ReadingWindowShowsWhatItRead) {
    SonderingLezer reader({sample("cpt2.gef")});
    ReadingFrame frame(&map, &definitions, reader);
    // Here the test takes the steps of the frame itself instead of calling runReading, so the
    // window is still open when its fields are inspected.
    dlg_LeesVenster window(frame, ui);
    ASSERT_TRUE(frame.Start(ui));
    window.show();
    ASSERT_TRUE(frame.Open());
    // Each call does one part of the reading; false means that nothing is left to do.
    while (frame.Stap()) {
    }
    const auto field = [&](int id) {
        // The edit fields carry their numeric id as object name, which is how they are found.
        return window.findChild<QLineEdit*>(QString::number(id))->text().toStdString();
    };
    EXPECT_EQ(field(ReadingFrame::veldObjectId), "N04-25");
    EXPECT_EQ(field(ReadingFrame::veldDiepte), "10380.000");
    // The action field is empty again once the last step is done.
    EXPECT_EQ(field(ReadingFrame::veldActie), "");
    saveScreenshot(window, "sondix_reading_window");
}

TEST_F(SondixWindowsTest, CancelConfirmedBeforeReadingReadsNothing) {
    ModalScript script;
    // Rejecting the reading window does not stop it at once: a question comes first, and only the
    // Yes scripted here makes runReading return 1.
    script.act([](QWidget* window) { static_cast<QDialog*>(window)->reject(); })
        .answer(platform::AnswerYes);
    SonderingLezer reader({sample("cpt2.gef")});
    ReadingFrame frame(&map, &definitions, reader);
    EXPECT_EQ(ui.runReading(frame), 1);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    ASSERT_EQ(script.shown().size(), 2u);
    // The question has other text before the colon, so the fixed part is searched for anywhere in
    // it.
    EXPECT_NE(script.shown()[1].find(
                  ": Weet u het zeker dat u het inlezen van de gegevens wilt afbreken"),
              std::string::npos);
}

TEST_F(SondixWindowsTest, FilesNotReadAreListedAtTheEnd) {
    ModalScript script;
    script.act([](QWidget*) {}).answer(platform::ui::DialogOk);
    // The file that cannot be read comes first, which shows that the reading goes on to the next
    // one. The result is still 0, with one location in the map and the failure named in the
    // report.
    SonderingLezer reader({sample("cpt_voids.gef"), sample("cpt2.gef")});
    ReadingFrame frame(&map, &definitions, reader);
    EXPECT_EQ(ui.runReading(frame), 0);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1], dlg_Verslag::titel);
    EXPECT_EQ(reader.Verslag().rfind("De volgende GEF bestanden zijn niet ingelezen:", 0), 0u);
}

TEST_F(SondixWindowsTest, DefinitionChooserOffersKeysAndKeepsOnlyAnAcceptedChoice) {
    dlg_DatadefinitieKeuze chooser(definitions, "Kies alternatieve datadefinitie voor 'SONDERING'");
    auto* list = chooser.findChild<QListWidget*>(QString::number(dlg_DatadefinitieKeuze::lijstId));
    auto* description =
        chooser.findChild<QLineEdit*>(QString::number(dlg_DatadefinitieKeuze::omschrijvingId));
    ASSERT_EQ(list->count(), 2);
    // The first row is selected from the start, so there is a choice before the user has clicked.
    EXPECT_EQ(chooser.GetKeuze(), definitions.GetElements()[0]);
    list->setCurrentRow(1);
    EXPECT_EQ(chooser.GetKeuze(), definitions.GetElements()[1]);
    EXPECT_EQ(description->text().toStdString(), "Omschrijving van SDS 3.2 SONDERINGCURVE");

    ModalScript script;
    script.answer(platform::ui::DialogCancel);
    EXPECT_EQ(platform::ui::runModal(chooser), platform::ui::DialogCancel);
    // Row 1 was still chosen when the window closed, yet after a cancel the chooser gives null. A
    // caller must therefore check for null before using the choice.
    EXPECT_EQ(chooser.GetKeuze(), nullptr);
}

TEST_F(SondixWindowsTest, MissingDefinitionIsChosenInTheChooser) {
    // This list refers to a definition that the fixture's list owns. It lacks SONDERING, which the
    // reading asks for by name.
    kzlClass_ObjectVerwijzingLijst<kzlClass_Datadefinitie> onlyCurves;
    onlyCurves.Add(definitions.GetElements()[1]);
    ModalScript script;
    // In order: Yes to the question, OK in the chooser with its first row, nothing in the reading
    // window, and OK on the report.
    script.answer(platform::AnswerYes)
        .answer(platform::ui::DialogOk)
        .act([](QWidget*) {})
        .answer(platform::ui::DialogOk);
    SonderingLezer reader({sample("cpt2.gef")});
    ReadingFrame frame(&map, &onlyCurves, reader);
    EXPECT_EQ(ui.runReading(frame), 0);
    EXPECT_EQ(script.shown()[1], "Kies alternatieve datadefinitie voor 'SONDERING'");
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    // The location points to the very definition that was chosen, not to one of equal content.
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetDataDefinitie(), definitions.GetElements()[1]);
}

} // namespace
