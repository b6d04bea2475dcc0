/*
 * Runs readings through the real Qt windows, with a ModalScript acting as the user on each modal
 * window in the order in which they open. QtTemplateUserInterface gets a ReadingFrame over
 * FakeSteps and returns its status, after which the tests compare the status, the map and the
 * texts of the windows shown. The first scripted action belongs to the reading window itself and
 * the second to the box or report that follows. The last test shows the windows without a modal
 * loop and saves pictures of them.
 */
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/templates/common/tests/support/fake_steps.h"
#include "plugins/templates/common/tests/support/scripted_template_ui.h"
#include "plugins/templates/common/ui/datadefinitie_keuze.h"
#include "plugins/templates/common/ui/leesvenster.h"
#include "plugins/templates/common/ui/qt_template_user_interface.h"
#include "plugins/templates/common/ui/verslag_dialoog.h"
#include "talvenor/document/locatie_kaart.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

#include <string>

namespace {

using platform::ui::testing::ModalScript;
using templatetest::FakeSteps;

class ReadingWindowsTest : public platform::ui::testing::WidgetTest {
protected:
    ReadingWindowsTest() {
        for (kzlClass_Datadefinitie* definition : definitions.list)
            definition->SetOmschrijving("Omschrijving van " + definition->GetNaam());
    }

    templatetest::Definitions definitions{"BORING", "BOORGATMETING"};
    kzlClass_LocatieKaart map;
    QtTemplateUserInterface ui;
};

TEST_F(ReadingWindowsTest, CancelIsHonouredBetweenTwoObjects) {
    FakeSteps steps({"B1", "B2", "B3", "B4"});
    // The user clicks Annuleer while the second object is read.
    steps.afterEachObject = [](int index) {
        // Index 1 is the second object. The zero timer only queues the call: it runs once control
        // is back in the event loop, thus after this object is finished. With the window as its
        // context, the call is dropped if the window is gone by then.
        if (index == 1)
            QTimer::singleShot(0, QApplication::activeModalWidget(), [] {
                static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
            });
    };
    ModalScript script;
    // The first action leaves the reading window alone so that the reading can run; the answer is
    // for the question that the rejected window raises.
    script.act([](QWidget*) {}).answer(platform::AnswerYes);
    ReadingFrame frame(&map, &definitions.list, steps);
    EXPECT_EQ(ui.runReading(frame), template_status::cancelled);
    // B1 and B2 were read before the queued cancel was handled; B3 and B4 never were.
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_NE(script.shown()[1].find("Weet u het zeker dat u het inlezen van de gegevens wilt "
                                     "afbreken"),
              std::string::npos);
}

TEST_F(ReadingWindowsTest, ObjectsThatCannotBeHadCloseTheWindowWithTheError) {
    FakeSteps steps({"B1"});
    steps.openError = "De objecten kunnen niet worden opgevraagd";
    ModalScript script;
    // The reading window again needs an action that does nothing, since the error box is the
    // second window shown.
    script.act([](QWidget*) {}).answer(platform::AnswerOk);
    ReadingFrame frame(&map, &definitions.list, steps);
    EXPECT_EQ(ui.runReading(frame), ReadingFrame::statusFout);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_NE(script.shown()[1].find("De objecten kunnen niet worden opgevraagd"),
              std::string::npos);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
}

TEST_F(ReadingWindowsTest, TheReportOfObjectsNotReadIsShownAtTheEnd) {
    FakeSteps steps({"!kapot.las", "B1"});
    steps.report = "De volgende bestanden zijn niet ingelezen:\r\n";
    ModalScript script;
    std::string shownText;
    // The text field is found by its object name, which is its numeric id written as text. The
    // text is copied before accept, because the window may not outlive the call, and without
    // accept the modal loop would keep waiting.
    script.act([](QWidget*) {}).act([&](QWidget* window) {
        shownText = window->findChild<QPlainTextEdit*>(QString::number(dlg_Verslag::tekstId))
                        ->toPlainText()
                        .toStdString();
        static_cast<QDialog*>(window)->accept();
    });
    ReadingFrame frame(&map, &definitions.list, steps);
    // B1 was read, so the status is 0 although the other object failed.
    EXPECT_EQ(ui.runReading(frame), 0);
    EXPECT_EQ(script.shown()[1], dlg_Verslag::titel);
    // FakeSteps appended its "!kapot.las" line to the heading set above. The text field gives line
    // ends back as a single "\n", hence no "\r\n" here.
    EXPECT_EQ(shownText, "De volgende bestanden zijn niet ingelezen:\n!kapot.las\n");
}

TEST_F(ReadingWindowsTest, Screenshots) {
    FakeSteps steps({"B1"});
    ReadingFrame frame(&map, &definitions.list, steps);
    dlg_LeesVenster window(frame, ui);
    templatetest::ScriptedUi scripted;
    // The frame is started with the scripted user instead of the Qt one, so that no modal box can
    // hold up the test. The texts set below then fill the window's fields with sample values.
    ASSERT_TRUE(frame.Start(scripted));
    ASSERT_TRUE(frame.Open());
    frame.ZetTekst(ReadingFrame::veldBron, "/data/boringen/B1.las");
    frame.ZetTekst(ReadingFrame::veldObjectId, "B1");
    frame.ZetTekst(ReadingFrame::veldDiepte, "12345");
    frame.ZetTekst(ReadingFrame::veldActie, "Lezen boorgatmetingen...");
    window.show();
    // The maximum of the progress bar equals the number of objects, here one.
    EXPECT_EQ(
        window.findChild<QProgressBar*>(QString::number(dlg_LeesVenster::voortgangId))->maximum(),
        1);
    saveScreenshot(window, "template_reading_window");

    dlg_DatadefinitieKeuze chooser(definitions.list,
                                   "Kies alternatieve datadefinitie voor 'BOORMETHODE'");
    chooser.show();
    saveScreenshot(chooser, "template_definition_chooser");

    dlg_Verslag report("De volgende LAS bestanden zijn niet ingelezen:\r\n"
                       "/data/kapot.las: het bestand is geen LAS bestand\r\n");
    report.show();
    saveScreenshot(report, "template_reading_report");
}

} // namespace
