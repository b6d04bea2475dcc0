/*
 * Checks the scale dialog at two levels: the static conversions between a scale and its text, and
 * the dialog as a user drives it. A scale is one number that holds either a percentage or a fit
 * mode, so both directions are tried with both kinds. The dialog tests set m_nSchaal first, let
 * the dialog fill its box from it and read the accepted scale back from the same field.
 */
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/message_sink.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/views/profiel/schaal_dialoog.h"
#include "talvenor/views/profiel/view_schaal.h"

namespace {

using platform::ui::testing::ModalScript;

class ScaleDialogTest : public platform::ui::testing::WidgetTest {};

TEST(ScaleDialogText, StartsWithTheScaleGivenIn) {
    const std::pair<std::int32_t, std::string> gevallen[] = {
        {schaal_modus::helePagina, "Hele pagina"},
        {schaal_modus::paginaBreedte, "Breedte"},
        {schaal_modus::paginaHoogte, "Hoogte"},
        {100, "100%"},
        {57, "57%"},
        {250, "250%"},
    };
    for (const auto& [modus, tekst] : gevallen)
        EXPECT_EQ(CScaleDialog::BeginTekst(modus), tekst);
}

TEST(ScaleDialogText, AcceptsOnlyScalesTheViewCanShow) {
    // Percentages run from 5 to 5000 inclusive, so "5%" passes and "4%" and "5001" do not. Blanks
    // around the number are allowed, trailing letters are not, mode names are case sensitive, and
    // a number too large for 32 bits gives nullopt.
    const std::pair<std::string, std::optional<std::int32_t>> gevallen[] = {
        {"250%", 250},
        {"250", 250},
        {" 75 %", 75},
        {"5%", 5},
        {"5000%", 5000},
        {"Breedte", schaal_modus::paginaBreedte},
        {"Hoogte", 103},
        {"Hele pagina", 101},
        {"0", std::nullopt},
        {"0%", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"4%", std::nullopt},
        {"5001", std::nullopt},
        {"-50", std::nullopt},
        {"12abc", std::nullopt},
        {"breedte", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [tekst, schaal] : gevallen)
        EXPECT_EQ(CScaleDialog::LeesSchaal(tekst), schaal) << tekst;
}

TEST_F(ScaleDialogTest, ShowsAModeOutsideItsListAsPercentage) {
    CScaleDialog dialoog;
    dialoog.m_nSchaal = 57;
    dialoog.OnInitDialog();
    EXPECT_EQ(dialoog.GetSchaalBox().currentText(), QStringLiteral("57%"));
    // The 57 appears as the box's text only; the list keeps its 16 entries.
    EXPECT_EQ(dialoog.GetSchaalBox().count(), 16);
    dialoog.m_nSchaal = schaal_modus::paginaBreedte;
    dialoog.OnInitDialog();
    EXPECT_EQ(dialoog.GetSchaalBox().currentText(), QStringLiteral("Breedte"));
    dialoog.show();
    QApplication::processEvents();
    saveScreenshot(dialoog, "schaal_instellen");
}

TEST_F(ScaleDialogTest, RefusesZeroAndTextAndKeepsTheOldScale) {
    CScaleDialog dialoog;
    dialoog.m_nSchaal = 100;
    ModalScript script;
    // DoModal blocks, so the steps are queued beforehand. The two answers close the boxes raised
    // by "0" and "abc" while the first step is still running.
    script
        .act([](QWidget* venster) {
            auto& box = *venster->findChild<QComboBox*>(QString::number(CScaleDialog::schaalId));
            box.setEditText(QStringLiteral("0"));
            static_cast<CScaleDialog*>(venster)->OnOK();
            box.setEditText(QStringLiteral("abc"));
            static_cast<CScaleDialog*>(venster)->OnOK();
            EXPECT_TRUE(venster->isVisible());
            box.setEditText(QStringLiteral("250%"));
            static_cast<CScaleDialog*>(venster)->OnOK();
        })
        .answer(platform::AnswerOk)
        .answer(platform::AnswerOk);
    EXPECT_EQ(dialoog.DoModal(), 1);
    EXPECT_EQ(dialoog.m_nSchaal, 250);
    // No step left over proves that both refusals raised their box.
    EXPECT_EQ(script.unusedSteps(), 0u);
}

} // namespace
