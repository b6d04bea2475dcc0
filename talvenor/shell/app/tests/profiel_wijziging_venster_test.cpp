#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/ui/testing/modal_script.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/bitmap_tree_ctrl.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using Samenstellen = dlg_ProfiellijnSamenstellen;
using platform::ui::testing::ModalScript;

// What goes to std::clog while it lives.
class LogOpvang {
public:
    LogOpvang() : m_pOud(std::clog.rdbuf(m_Tekst.rdbuf())) {}
    ~LogOpvang() { std::clog.rdbuf(m_pOud); }
    LogOpvang(const LogOpvang&) = delete;
    LogOpvang& operator=(const LogOpvang&) = delete;
    std::string Tekst() const { return m_Tekst.str(); }

private:
    std::ostringstream m_Tekst;
    std::streambuf* m_pOud;
};

// Dialogs that change the profile's objects, driven from the menus: what
// the windows and the profile still hold stays valid.
class ProfielWijzigingTest : public TalvenorVensterTest {
protected:
    void Kies(QTreeWidget& lijst, int rij) {
        lijst.clearSelection();
        lijst.topLevelItem(rij)->setSelected(true);
        lijst.setCurrentItem(lijst.topLevelItem(rij));
    }
    void Klik(Samenstellen& dialoog, int id) {
        dialoog.findChild<QPushButton*>(QString::number(id))->click();
    }
    // Profiel > "Profiellijn samenstellen...", the action run on the dialog.
    void StelProfiellijnSamen(const std::function<void(Samenstellen&)>& actie, int ja = 0) {
        ModalScript script;
        script.act([&](QWidget* venster) {
            auto* dialoog = dynamic_cast<Samenstellen*>(venster);
            ASSERT_TRUE(dialoog);
            actie(*dialoog);
        });
        for (int i = 0; i < ja; ++i)
            script.answer(platform::AnswerYes);
        Frame().UpdateCommandos();
        QAction* samenstellen = Frame().GetCommando(d::profiellijnSamenstellen);
        ASSERT_TRUE(samenstellen->isEnabled());
        samenstellen->trigger();
        QApplication::processEvents();
        EXPECT_EQ(script.unusedSteps(), 0u);
    }
    void Opslaan() {
        Frame().UpdateCommandos();
        Frame().GetCommando(c::opslaan)->trigger();
        QApplication::processEvents();
    }
};

// A profile from the sounding on its line, saved and opened again: the
// settings cancelled at once leave it as it was, so the next save writes
// the same file.
TEST_F(ProfielWijzigingTest, CancelledProfileSettingsLeaveTheSavedProfileAsItWas) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    StelProfiellijnSamen([this](Samenstellen& dialoog) {
        ASSERT_EQ(dialoog.GetOverigeLijst().topLevelItemCount(), 1);
        Kies(dialoog.GetOverigeLijst(), 0);
        Klik(dialoog, Samenstellen::naarProfielId);
        Klik(dialoog, Samenstellen::okId);
    });
    const kzlClass_Profiel& gemaakt = *nieuw->GetDocument().GetProfielRoot()->GetProfiel();
    ASSERT_EQ(gemaakt.GetProfiellijn()->GetProfielLocaties().GetCount(), 1u);
    const fs::path bestand = folder.file("sondering.tlv");
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    app.reset();

    {
        // Drawing problems go to the log; the records read draw with the
        // profile's pattern.
        const LogOpvang log;
        Start({"-o", bestand.string()});
        ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
        QTest::qWait(300);
        EXPECT_EQ(log.Tekst().find("weergavepatroon == NULL"), std::string::npos) << log.Tekst();
    }
    Opslaan();
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    ModalScript script;
    script.act([](QWidget* venster) {
        EXPECT_EQ(venster->windowTitle(), "Profielinstellingen");
        venster->findChild<QPushButton*>(QString::number(wiz_SetupWizzard::annulerenId))->click();
    });
    Frame().UpdateCommandos();
    Frame().GetCommando(d::profielInstellingen)->trigger();
    EXPECT_EQ(script.unusedSteps(), 0u);
    QTest::qWait(300);
    Opslaan();
    EXPECT_TRUE(testsupport::TemporaryFolder::read(bestand) == voor);
}

// The sounding under "Overige locaties", selected in the explorer, removed
// from the file on the Rapport tab: every tab shown after forgets it.
TEST_F(ProfielWijzigingTest, ALocationRemovedWhileSelectedIsForgottenByEveryTab) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    dlg_ProfielVerkenner& verkenner = Frame().GetVerkenner();
    ASSERT_EQ(verkenner.GetOverigeWortel()->childCount(), 1);
    verkenner.GetBoom().setCurrentItem(verkenner.GetOverigeWortel()->child(0));
    QApplication::processEvents();
    const kzlClass_Profiel& profiel = *frame->GetDocument().GetProfielRoot()->GetProfiel();
    ASSERT_TRUE(profiel.GetGeselecteerdObject());

    frame->ActivateTab(CChildFrame::tabRapport);
    StelProfiellijnSamen(
        [this](Samenstellen& dialoog) {
            Kies(dialoog.GetOverigeLijst(), 0);
            Klik(dialoog, Samenstellen::verwijderId);
            Klik(dialoog, Samenstellen::okId);
        },
        1);
    EXPECT_EQ(frame->GetDocument().GetLocatieKaart()->GetLocaties().GetCount(), 0u);
    EXPECT_EQ(profiel.GetGeselecteerdObject(), nullptr);
    EXPECT_EQ(verkenner.GetOverigeWortel()->childCount(), 0);
    for (const int tab :
         {CChildFrame::tabProfiel, CChildFrame::tabLocatiekaart, CChildFrame::tabEnkeleLocatie}) {
        frame->ActivateTab(tab);
        QTest::qWait(200);
    }
    EXPECT_EQ(frame->GetActiveTab(), CChildFrame::tabEnkeleLocatie);
}

} // namespace
