#include <gtest/gtest.h>

#include <QToolButton>

#include "rorudoz/ui/browser_dialog.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

using PatroviaTest = LegendaTest;

TEST_F(PatroviaTest, OpensTheBrowserOfAButtonFilledFromTheDatabase) {
    CPatroviaDlg main(*context);
    EXPECT_EQ(main.windowTitle().toStdString(), "Talvenor - Patrovia");
    main.show();
    saveScreenshot(main, "legenda_hoofdvenster");
    int listed = -1;
    ModalScript script;
    script.act([&listed](QWidget* modal) {
        auto* browser = qobject_cast<BrowserDialog*>(modal);
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->windowTitle().toStdString(),
                  "Talvenor - Criteria, Riruriv's en weergavepatronen Toevoegen...");
        listed = browser->List(0).count();
        browser->accept();
    });
    main.Button(CPatroviaDlg::Weergavepatronen)->click();
    EXPECT_EQ(listed, 11);
}

TEST_F(PatroviaTest, SaysWhenTheCentralDatabaseIsEdited) {
    context->editMainDatabase = true;
    CPatroviaDlg main(*context);
    EXPECT_EQ(main.windowTitle().toStdString(), "Talvenor - Patrovia (EDIT MAIN DATABASE MODE)");
}

} // namespace
