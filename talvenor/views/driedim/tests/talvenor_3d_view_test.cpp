// The 3D view's own menu on an empty document, offscreen.
#include "talvenor/views/driedim/talvenor_3d_view.h"

#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"
#include "talvenor/views/profiel/view_commandos.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

namespace vc = view_commando;

// Test frame that records what it is sent and displays nothing: a later status text replaces an
// earlier one for the same pane, while hints pile up in order of arrival.
class Frame : public TalvenorViewFrame {
public:
    void SetStatusTekst(int pane, const std::string& tekst) override { panes[pane] = tekst; }
    bool IsStil() const override { return false; }
    std::string GetStilleUitvoer() const override { return {}; }
    void UpdateAllViews(std::intptr_t hint, kzlClass_Object*) override { hints.push_back(hint); }
    void StilleExportKlaar(const std::string&, bool, const std::string&) override {}

    std::map<int, std::string> panes;
    std::vector<std::intptr_t> hints;
};

// Member order matters: the document is constructed from the services, so these are declared first
// and destroyed last.
class Talvenor3DViewTest : public platform::ui::testing::WidgetTest {
protected:
    TalvenorServices services;
    CTalvenorDoc document{services};
    Frame frame;
};

TEST_F(Talvenor3DViewTest, PropertiesInTheViewsMenuIsEnabledAndDoesNothing) {
    CTalvenor3DView view(document, frame);
    const auto status = view.GetCommandoStatus(vc::eigenschappen);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->enabled);
    EXPECT_FALSE(status->checked);

    // A right click anywhere offers the view's own menu; the entry is chosen.
    std::map<std::string, bool> entries;
    // The chooser decides in place of a user: the action it returns counts as the chosen entry.
    // The pointer stays null when no entry carries the command number, and then nothing is chosen.
    view.SetMenuKiezer([&](QMenu& menu, const QPoint&) -> QAction* {
        QAction* eigenschappen = nullptr;
        for (QAction* action : menu.actions()) {
            entries[action->text().toStdString()] = action->isEnabled();
            if (action->data().toInt() == vc::eigenschappen)
                eigenschappen = action;
        }
        return eigenschappen;
    });
    // Read before the click, so that the comparison at the end covers both the menu choice and the
    // direct command.
    const std::int32_t schaal = view.GetSchaalModus();
    view.RechtsKlik({40, 40});
    // The count comes first because operator[] would insert a missing text as false, and a missing
    // entry would then look like a disabled one.
    ASSERT_EQ(entries.count("&Eigenschappen..."), 1u);
    EXPECT_TRUE(entries["&Eigenschappen..."]);
    // Nothing happened: no window (the widget test fails on one), no hint,
    // no change to the document or the scale.
    EXPECT_TRUE(view.OnCommand(vc::eigenschappen));
    EXPECT_TRUE(frame.hints.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(view.GetSchaalModus(), schaal);
}

} // namespace
