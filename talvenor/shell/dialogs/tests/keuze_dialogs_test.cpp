/*
 * Fills the two choice dialogs from a definitions object in memory and checks the listed rows, the
 * template they answer and the result of a modal run. A test hands the fixture's definitions to a
 * local dialog by pointer and calls OnInitDialog, which fills the list without an event loop.
 * Where DoModal is used, a ModalScript is prepared first, because that call returns only once the
 * dialog has closed.
 */
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/ui/dialog_result.h"
#include "platform/ui/edit.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/shell/dialogs/databron_keuze.h"
#include "talvenor/shell/dialogs/gebruikers_template_dlg.h"

using platform::ui::testing::ModalScript;

namespace {

// The object name of a control is its id in decimal digits. A control of another widget type is
// not found either and gives the same failure.
template <class Widget> Widget* control(QWidget& dialog, int id) {
    auto* widget = dialog.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

std::string description(QWidget& dialog, int id) {
    return control<platform::ui::MultiLineEdit>(dialog, id)->content();
}

class KeuzeDialogsTest : public platform::ui::testing::WidgetTest {
protected:
    kzlClass_DocIni& addProfileTemplate(const std::string& naam, const std::string& omschrijving) {
        auto docIni = std::make_unique<kzlClass_DocIni>(naam);
        docIni->SetTekstParameter(-1, omschrijving);
        definities.GetDocInis().push_back(std::move(docIni));
        return *definities.GetDocInis().back();
    }

    kzlClass_Definities definities;
};

// Added as standaard, lite, standaard, the rows start with lite, which is chosen at once. Row 1
// must be the standaard added last: its description Tweede and its value 2970 for parameter 1 show
// that two templates of one name are not mixed up.
TEST_F(KeuzeDialogsTest, ProfileTemplatesAreListedSortedAndTheChosenOneCopied) {
    addProfileTemplate("standaard", "Eerste");
    addProfileTemplate("lite", "Klein");
    addProfileTemplate("standaard", "Tweede").SetParameter(1, 2970);
    CGebruikersTemplateDlg dialog;
    dialog.SetDefinities(&definities);
    dialog.OnInitDialog();
    auto* list = control<QListWidget>(dialog, CGebruikersTemplateDlg::listId);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "lite");
    EXPECT_EQ(dialog.GetTemplate()->GetNaam(), "lite");
    EXPECT_EQ(description(dialog, CGebruikersTemplateDlg::omschrijvingId), "Klein");

    list->setCurrentRow(1);
    EXPECT_EQ(dialog.GetTemplate()->GetNaam(), "standaard");
    EXPECT_EQ(description(dialog, CGebruikersTemplateDlg::omschrijvingId), "Tweede");
    std::int32_t breedte = 0;
    dialog.GetTemplate()->GetParameter(1, &breedte);
    EXPECT_EQ(breedte, 2970);
    dialog.show();
    saveScreenshot(dialog, "gebruikers_template");
}

// With no row to copy from, GetTemplate still answers an object, named as a default-constructed
// one is.
TEST_F(KeuzeDialogsTest, WithoutProfileTemplatesTheCopyKeepsItsDefaults) {
    CGebruikersTemplateDlg dialog;
    dialog.SetDefinities(&definities);
    dialog.OnInitDialog();
    EXPECT_EQ(control<QListWidget>(dialog, CGebruikersTemplateDlg::listId)->count(), 0);
    EXPECT_EQ(dialog.GetTemplate()->GetNaam(), kzlClass_DocIni().GetNaam());
}

TEST_F(KeuzeDialogsTest, ADoubleClickConfirmsAProfileTemplate) {
    addProfileTemplate("standaard", "Eerste");
    CGebruikersTemplateDlg dialog;
    dialog.SetDefinities(&definities);
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* list =
            modal->findChild<QListWidget*>(QString::number(CGebruikersTemplateDlg::listId));
        // The signal alone must close the dialog with OK, as no button is pressed here.
        emit list->itemDoubleClicked(list->item(0));
    });
    EXPECT_EQ(dialog.DoModal(), platform::ui::DialogOk);
    EXPECT_EQ(dialog.GetTemplate()->GetNaam(), "standaard");
}

// Templates whose component is missing: they answer no name and cannot add
// locations.
TEST_F(KeuzeDialogsTest, DataSourcesFilteredOnAddingLocationsAndNoneAfterCancel) {
    definities.GetTemplates().Add(std::make_unique<kzlClass_Template>("Onbekend.Template.1"));
    definities.GetTemplates().Add(std::make_unique<kzlClass_Template>("Onbekend.Template.2"));
    struct Case {
        int filter;
        int lines;
    };
    // Filter 0 keeps both templates and answers the first; filter 1 drops both, and the answer is
    // then null.
    for (const Case c : {Case{0, 2}, Case{1, 0}}) {
        dlg_DatabronKeuze dialog;
        dialog.SetDefinities(&definities);
        dialog.SetFilter(c.filter);
        dialog.OnInitDialog();
        EXPECT_EQ(control<QListWidget>(dialog, dlg_DatabronKeuze::listId)->count(), c.lines);
        // Pointers are compared: the dialog answers the object in the definitions itself, not a
        // copy.
        EXPECT_EQ(dialog.GetTemplate(), c.lines ? *definities.GetTemplates().begin() : nullptr);
    }

    dlg_DatabronKeuze dialog;
    dialog.SetDefinities(&definities);
    ModalScript script;
    script.answer(platform::ui::DialogCancel);
    EXPECT_EQ(dialog.DoModal(), platform::ui::DialogCancel);
    EXPECT_EQ(dialog.GetTemplate(), nullptr);
    dialog.OnInitDialog();
    dialog.show();
    saveScreenshot(dialog, "databron_keuze");
}

} // namespace
