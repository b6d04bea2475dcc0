/*
 * Runs the same two tests over three restore dialogs, with the dialog class as the type parameter.
 * A Family specialisation supplies what differs per dialog, and the fixture fills a list with two
 * definitions of the type that dialog offers. Each test queues its steps in a ModalScript before
 * it calls DoModal, because that call returns only once the dialog has closed; the steps therefore
 * end by closing it. The result and the chosen definition are checked afterwards.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/edit.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/datadefinitie_herstel.h"
#include "talvenor/dialogs/datainterpretatie_herstel.h"
#include "talvenor/dialogs/rorudoz_herstel.h"

using platform::ui::Edit;
using platform::ui::MultiLineEdit;
using platform::ui::testing::ModalScript;

namespace {

// What each dialog of the family shows of its own.
template <class Dialog> struct Family;

template <> struct Family<dlg_DatadefinitieHerstel> {
    using Definitie = kzlClass_Datadefinitie;
    static constexpr const char* name = "datadefinitie_herstel";
    static constexpr const char* caption = "Datadefinitie keuze (Document herstellen)";
    static constexpr const char* label = "Aangetroffen datadefinitie";
    static constexpr bool annuleerEnabled = false;
    // In dialog units, not pixels; the test converts it with the dialog's own font before
    // comparing.
    static constexpr QSize size{228, 185};
};

template <> struct Family<dlg_DatainterpretatieHerstel> {
    using Definitie = kzlClass_Datainterpretatie;
    static constexpr const char* name = "datainterpretatie_herstel";
    static constexpr const char* caption = "Data interpretatie keuze (Document herstellen)";
    static constexpr const char* label = "Aangetroffen data interpretatie:";
    static constexpr bool annuleerEnabled = false;
    static constexpr QSize size{228, 185};
};

template <> struct Family<dlg_RorudozHerstel> {
    using Definitie = kzlClass_Rorudoz;
    static constexpr const char* name = "rorudoz_herstel";
    static constexpr const char* caption = "Riruriv keuze (Document herstellen)";
    static constexpr const char* label = "Aangetroffen legenda";
    // The one dialog of the three that opens with its cancel button enabled.
    static constexpr bool annuleerEnabled = true;
    static constexpr QSize size{228, 188};
};

// Controls are found by object name, which is the control id written in decimal. A wrong id or a
// wrong widget type both give null, and the failure message then carries the id.
template <class Widget> Widget* familieControl(QWidget* dialog, int id) {
    auto* widget = dialog->findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

} // namespace

template <class Dialog> class HerstelFamilyTest : public platform::ui::testing::WidgetTest {
protected:
    using Definitie = typename Family<Dialog>::Definitie;

    // Definitions as the registry loads them: the name as entered, the key upper case.
    HerstelFamilyTest() {
        // std::pair deduces const char* for both members, so literals of different lengths still
        // form one list type.
        for (const auto& [naam, omschrijving] : {std::pair{"Sondering", "Sondering, elektrisch"},
                                                 std::pair{"boring", "Boring \x96 NEN"}}) {
            auto definitie = std::make_unique<Definitie>();
            definitie->SetNaam(naam);
            definitie->SetOmschrijving(omschrijving);
            keuzes_.Add(std::move(definitie));
        }
    }

    // Index in order of adding: 0 is Sondering, 1 is boring.
    Definitie* keuze(std::size_t i) const { return keuzes_.GetElements().at(i); }

    // Owns the definitions. The dialogs get a pointer to this list, so it has to outlive them,
    // which a fixture member does for a dialog local to the test body.
    kzlClass_ObjectLijst<Definitie> keuzes_{nullptr, Definitie::elementType};
};

using Families =
    ::testing::Types<dlg_DatadefinitieHerstel, dlg_DatainterpretatieHerstel, dlg_RorudozHerstel>;
TYPED_TEST_SUITE(HerstelFamilyTest, Families);

TYPED_TEST(HerstelFamilyTest, ShowsItsOwnCaptionLabelAndButtons) {
    using F = Family<TypeParam>;
    ModalScript script;
    // The lambda captures nothing: F and TypeParam are types, and their members used here are
    // static.
    script.act([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), F::caption);
        auto* label = dialog->findChild<QLabel*>("label");
        EXPECT_EQ(label->text(), F::label);
        EXPECT_GE(label->width(), label->sizeHint().width()) << "label cut off";
        EXPECT_EQ(familieControl<Edit>(dialog, TypeParam::aangetroffenNaamId)->text(), "ZANDIG");
        EXPECT_EQ(familieControl<QPushButton>(dialog, dlg_DocumentHerstel::cancelId)->isEnabled(),
                  F::annuleerEnabled);
        EXPECT_FALSE(familieControl<QPushButton>(dialog, dlg_DocumentHerstel::okId)->isEnabled());
        EXPECT_FALSE(dialog->findChild<QLabel*>("icon")->pixmap().isNull());
        const platform::ui::DialogUnits units(dialog->font());
        EXPECT_EQ(dialog->size(), units.toPixels(F::size));
        platform::ui::testing::WidgetTest::saveScreenshot(*dialog, F::name);
        // Escape has to close the dialog with DialogCancel even where the cancel button is
        // disabled.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    TypeParam dialog;
    dialog.SetAangetroffenNaam("ZANDIG");
    dialog.SetKeuzeLijst(&this->keuzes_);
    EXPECT_EQ(dialog.DoModal(), platform::ui::DialogCancel);
    EXPECT_EQ(dialog.GetKeuze(), nullptr);
}

TYPED_TEST(HerstelFamilyTest, OffersTheKeysAndReturnsTheDefinitionChosen) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        auto* list = familieControl<QListWidget>(dialog, TypeParam::listId);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "BORING");
        EXPECT_EQ(list->item(1)->text(), "SONDERING");
        // Selecting a row must fill the description and enable OK, which starts disabled. The
        // click below does nothing on a disabled button.
        list->setCurrentRow(0);
        EXPECT_EQ(
            familieControl<MultiLineEdit>(dialog, dlg_DocumentHerstel::omschrijvingId)->content(),
            "Boring \x96 NEN");
        familieControl<QPushButton>(dialog, dlg_DocumentHerstel::okId)->click();
    });
    TypeParam dialog;
    dialog.SetAangetroffenNaam("BORING OUD");
    dialog.SetKeuzeLijst(&this->keuzes_);
    EXPECT_EQ(dialog.DoModal(), platform::ui::DialogOk);
    // Row 0 shows BORING, but that definition was added second, so the answer must be element 1.
    // Comparing pointers also proves that the dialog returns the list's own object and not the row
    // number's element.
    EXPECT_EQ(dialog.GetKeuze(), this->keuze(1));
}
