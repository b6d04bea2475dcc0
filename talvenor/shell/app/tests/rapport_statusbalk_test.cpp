#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"

namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using platform::ui::testing::ModalScript;

// The profile views redraw a new profile line behind the report tab; the
// status bar keeps the texts of the report shown.
TEST_F(TalvenorVensterTest, TheReportTabKeepsItsScaleTextWhenTheProfileLineChanges) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    KiesCommando(c::tabRapport);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetStatusTekst(0).toStdString(), "Schaal: niet beschikbaar");

    using Dlg = dlg_ProfiellijnSamenstellen;
    ModalScript script;
    script.act([](QWidget* venster) {
        auto* dialoog = dynamic_cast<Dlg*>(venster);
        ASSERT_TRUE(dialoog);
        dialoog->GetKnop(Dlg::allesNaarOverigId).click();
        dialoog->GetKnop(Dlg::allesNaarProfielId).click();
        dialoog->GetKnop(Dlg::okId).click();
    });
    KiesCommando(d::profiellijnSamenstellen);
    // After the views' timers of a new profile and of a resize.
    QTest::qWait(800);
    EXPECT_EQ(frame->GetStatusTekst(0).toStdString(), "Schaal: niet beschikbaar");
    EXPECT_EQ(frame->GetStatusTekst(1).toStdString(), "Mouse position (paper): (--,--) mm");
}

} // namespace
