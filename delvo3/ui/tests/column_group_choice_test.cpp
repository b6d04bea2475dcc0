// The column-group choice of "Toevoegen kolom" as the user works it.
#include "delvo3/ui/column_group_choice_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;
using platform::ui::testing::ModalScript;

// The prompt must follow the selection both ways, so Filters is chosen again after Lithologie.
TEST_F(MainDialog, ColumnPromptFollowsTheChosenGroup) {
    auto venster = Start();
    NieuwBestand(*venster, "kolommen.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->UpdateMenuForSelection();
    ASSERT_NE(venster->GetCurrentObject(), nullptr);

    std::vector<std::string> prompts;
    ModalScript script;
    // Registered before OnAddColumn, which does not return until its dialog closes. A failed
    // ASSERT here leaves just this function, not the test.
    script.act([&prompts](QWidget* modal) {
        auto* dialoog = qobject_cast<cKolomgroepKeuzeDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        for (const char* groep : {"Filters", "Lithologie", "Filters"}) {
            dialoog->Lijst()->setCurrentIndex(dialoog->Lijst()->findText(groep));
            prompts.push_back(dialoog->Prompt()->text().toStdString());
        }
        // Closes the dialog without adding a column, so that OnAddColumn returns and the prompts
        // can be compared.
        dialoog->reject();
    });
    venster->OnAddColumn();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Voer het filternummer in :",
                                                 "Voer de soort beschrijving (VELD of LAB) in :",
                                                 "Voer het filternummer in :"}));
}

} // namespace
} // namespace delvo3
