#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <filesystem>
#include <string>

#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_commandos.h"

// A new profile in the windows taken on as a user goes: every location put
// on the line with "<<", drawn in detail, exported through
// Beeld > "Exporteren als DXF...".
class ProfielExportVensterTest : public TalvenorVensterTest {
protected:
    // The line composed and the profile drawn in detail; a screenshot by name.
    void ZetAllesOpDeLijnInDetail(const std::string& screenshot) {
        {
            using Dlg = dlg_ProfiellijnSamenstellen;
            platform::ui::testing::ModalScript script;
            script.act([](QWidget* venster) {
                auto* dialoog = dynamic_cast<Dlg*>(venster);
                ASSERT_TRUE(dialoog);
                dialoog->GetKnop(Dlg::allesNaarProfielId).click();
                dialoog->GetKnop(Dlg::okId).click();
            });
            KiesCommando(talvenor_doc_command::profiellijnSamenstellen);
            EXPECT_EQ(script.unusedSteps(), 0u);
        }
        TekenInDetail(screenshot);
    }

    // The profile drawn in detail, once the view has taken it up; a screenshot by name.
    void TekenInDetail(const std::string& screenshot) {
        KiesCommando(view_commando::detailModus);
        // The view takes the new profile and its size up on its timers.
        auto* view = qobject_cast<CTalvenorView*>(
            Frame().GetActieveChildFrame()->GetTabWidget(CChildFrame::tabProfiel));
        EXPECT_TRUE(view);
        EXPECT_TRUE(QTest::qWaitFor(
            [view] {
                return view && !view->IsTimerActief(CTalvenorView::timerNieuwProfiel) &&
                       !view->IsTimerActief(CTalvenorView::timerNaResize);
            },
            60000));
        saveScreenshot(Frame(), screenshot);
    }

    // The drawing exported to that file through the menu's file dialog.
    void ExporteerDxf(const std::filesystem::path& dxf) {
        platform::ui::testing::ModalScript script;
        script.act([&dxf](QWidget* venster) {
            auto* dialoog = qobject_cast<QFileDialog*>(venster);
            ASSERT_TRUE(dialoog);
            dialoog->selectFile(QString::fromStdString(dxf.string()));
            static_cast<QDialog*>(dialoog)->accept();
        });
        KiesCommando(view_commando::exporteerDxf);
        EXPECT_EQ(script.unusedSteps(), 0u);
    }
};
