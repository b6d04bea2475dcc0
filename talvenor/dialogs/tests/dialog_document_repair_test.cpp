/*
 * Checks that a name which a document uses but the registry does not know is put to the user in
 * the dialog for its kind, and that the choice comes back as the definition object itself. The
 * first test calls DialogDocumentRepair directly, and the second reaches it through the lookups of
 * kzlClass_Definities, which remember an answer. The dialogs are modal, so their steps are put in
 * a ModalScript beforehand and are used in the order in which the lookups open them.
 */
#include "talvenor/dialogs/dialog_document_repair.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/ui/edit.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/datadefinitie_herstel.h"
#include "talvenor/dialogs/datainterpretatie_herstel.h"
#include "talvenor/dialogs/rorudoz_herstel.h"
#include "talvenor/document/definities.h"

using platform::ui::testing::ModalScript;

namespace {

// Hands the new definition over to the list. The tests find it again by its position in
// GetElements, which follows the order of adding.
template <class Definitie> void add(kzlClass_ObjectLijst<Definitie>& lijst, const char* naam) {
    auto definitie = std::make_unique<Definitie>();
    definitie->SetNaam(naam);
    lijst.Add(std::move(definitie));
}

// Picks `entry` in the dialog's list and confirms it, after checking which
// dialog asks and for what.
template <class Dialog>
ModalScript::Action kies(const char* caption, const char* aangetroffen, const char* entry) {
    // Captures by value, because the step runs when the dialog opens, long after kies has
    // returned.
    return [=](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), caption);
        auto* naam =
            dialog->findChild<platform::ui::Edit*>(QString::number(Dialog::aangetroffenNaamId));
        ASSERT_NE(naam, nullptr);
        EXPECT_EQ(naam->text(), aangetroffen);
        auto* list = dialog->findChild<QListWidget*>(QString::number(Dialog::listId));
        ASSERT_NE(list, nullptr);
        // The match is case sensitive and the dialogs list the names in capitals, so a definition
        // added as "Sondering" has to be looked for as "SONDERING". Exactly one hit is required
        // before it is chosen.
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        dialog->findChild<QPushButton*>(QString::number(dlg_DocumentHerstel::okId))->click();
    };
}

} // namespace

class DialogDocumentRepairTest : public platform::ui::testing::WidgetTest {};

TEST_F(DialogDocumentRepairTest, EachKindIsAskedWithItsOwnDialog) {
    kzlClass_ObjectLijst<kzlClass_Datadefinitie> definities{true, nullptr,
                                                            kzlClass_Datadefinitie::elementType};
    add(definities, "Boring");
    add(definities, "Sondering");
    kzlClass_ObjectLijst<kzlClass_Datainterpretatie> interpretaties{
        true, nullptr, kzlClass_Datainterpretatie::elementType};
    add(interpretaties, "Lithologie");
    kzlClass_ObjectLijst<kzlClass_Rorudoz> legendas{true, nullptr, kzlClass_Rorudoz::elementType};
    add(legendas, "NEN 5104");
    add(legendas, "SBB5");

    DialogDocumentRepair dialogs;
    ModalScript script;
    script.act(kies<dlg_DatadefinitieHerstel>("Datadefinitie keuze (Document herstellen)",
                                              "BORING OUD", "SONDERING"));
    script.act(kies<dlg_DatainterpretatieHerstel>("Data interpretatie keuze (Document herstellen)",
                                                  "LITHO", "LITHOLOGIE"));
    script.act(kies<dlg_RorudozHerstel>("Riruriv keuze (Document herstellen)", "NEN5104", "SBB5"));
    // The fourth step cancels. It belongs to the second legend question below, which then has to
    // return null.
    script.act([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QString::number(dlg_DocumentHerstel::cancelId))->click();
    });

    // The calls go through the interface, in the way the registry makes them.
    DocumentRepair* repair = &dialogs;
    // Position 1 is "Sondering", the second definition added. The result is compared by address,
    // so a copy with the same name would not do.
    EXPECT_EQ(repair->KiesDatadefinitie("BORING OUD", definities), definities.GetElements()[1]);
    EXPECT_EQ(repair->KiesDatainterpretatie("LITHO", interpretaties),
              interpretaties.GetElements()[0]);
    EXPECT_EQ(repair->KiesRorudoz("NEN5104", legendas), legendas.GetElements()[1]);
    EXPECT_EQ(repair->KiesRorudoz("NEN5104", legendas), nullptr);
    // A step that is left over would mean that one of the four questions never opened a dialog.
    EXPECT_EQ(script.unusedSteps(), 0u);
}

TEST_F(DialogDocumentRepairTest, RegistryAsksOnceForANameTheUserReplaced) {
    kzlClass_Definities registry;
    add(registry.GetDatadefinities(), "Boring");
    add(registry.GetDatadefinities(), "Sondering");
    add(registry.GetRorudozLijst(), "NEN 5104");
    DialogDocumentRepair dialogs;
    registry.SetDocumentRepair(&dialogs);

    // A cancelled question is asked again for the next document.
    ModalScript script;
    // The first dialog is closed with the cancel result and no choice. The steps after it answer
    // the same legend question again and then the one for the definition, in the order of the
    // lookups below.
    script.answer(2);
    script.act(
        kies<dlg_RorudozHerstel>("Riruriv keuze (Document herstellen)", "NEN5104", "NEN 5104"));
    script.act(kies<dlg_DatadefinitieHerstel>("Datadefinitie keuze (Document herstellen)",
                                              "BORING OUD", "SONDERING"));
    EXPECT_EQ(registry.ZoekRorudozOfHerstel("NEN5104"), nullptr);
    // The same name again: the cancelled question left nothing to remember, so the dialog opens a
    // second time and is now answered.
    kzlClass_Rorudoz* legenda = registry.ZoekRorudozOfHerstel("NEN5104");
    EXPECT_EQ(legenda, registry.GetRorudozLijst().GetElements()[0]);
    kzlClass_Datadefinitie* sondering = registry.GetDatadefinities().GetElements()[1];
    EXPECT_EQ(registry.ZoekDatadefinitieOfHerstel("BORING OUD"), sondering);
    EXPECT_EQ(script.unusedSteps(), 0u);

    // No further dialog: an unanswered one would fail the test.
    EXPECT_EQ(registry.ZoekDatadefinitieOfHerstel("BORING OUD"), sondering);
    EXPECT_EQ(registry.ZoekRorudozOfHerstel("NEN5104"), legenda);
    // Five lookups opened three dialogs: the cancelled one and the two that were answered.
    EXPECT_EQ(script.shown().size(), 3u);
}
