/*
 * Checks how a template setting is turned into text for the value field and how a typed text is
 * turned back, without opening a dialog or a database. ToonWaarde gives the text and SchrijfWaarde
 * stores one and returns a Resultaat that tells whether it was accepted. Both take the parameter's
 * code, type and factor, and the tests read the settings back after writing.
 */
#include <gtest/gtest.h>

#include "talvenor/dialogs/templates/template_parameter_waarde.h"
#include "talvenor/document/doc_ini.h"

namespace {

using namespace template_parameter;

TEST(TemplateParameterWaarde, AFactorScalesTheShownAndTheStoredNumber) {
    kzlClass_DocIni instellingen("proef");
    instellingen.SetParameter(INI_RIGHT_X_DISTANCE, 2500);
    EXPECT_EQ(ToonWaarde(instellingen, INI_RIGHT_X_DISTANCE, geheelGetal, "0.01").tekst, "25");
    ASSERT_EQ(SchrijfWaarde(instellingen, INI_RIGHT_X_DISTANCE, geheelGetal, "0.01", "30"),
              Resultaat::opgeslagen);
    std::int32_t waarde = 0;
    instellingen.GetParameter(INI_RIGHT_X_DISTANCE, &waarde);
    EXPECT_EQ(waarde, 3000);
    // A decimal comma is accepted, and the factor is applied before the number becomes whole: 12,5
    // divided by 0.01 is 1250.
    ASSERT_EQ(SchrijfWaarde(instellingen, INI_RIGHT_X_DISTANCE, geheelGetal, "0.01", "12,5"),
              Resultaat::opgeslagen);
    instellingen.GetParameter(INI_RIGHT_X_DISTANCE, &waarde);
    EXPECT_EQ(waarde, 1250);
}

TEST(TemplateParameterWaarde, InvalidTextsAreRefusedAndStoreNothing) {
    struct Geval {
        int code;
        long type;
        const char* tekst;
        Resultaat verwacht;
    };
    // A text that does not fit the type is ongeldig. With nietVeranderbaar the text does not
    // matter: "2.5" is a proper decimal number, but that type cannot be changed by typing, and
    // neither can a font or a link list.
    const Geval gevallen[] = {
        {INI_X_AS_SCALE, geheelGetal, "0", Resultaat::ongeldig},
        {INI_X_AS_SCALE, geheelGetal, "geen getal", Resultaat::ongeldig},
        {INI_SHOW_KOLOMKOPPEN, jaNee, "ja", Resultaat::ongeldig},
        {INI_X_AS_SCALE, decimaalGetal, "2.5", Resultaat::nietVeranderbaar},
        {PROFIEL_HEADER_FONT, lettertype, "Arial", Resultaat::nietVeranderbaar},
        {DEF_INTERPRET_KOPPELING, woord, "BORING\tLITHO", Resultaat::nietVeranderbaar},
    };
    for (const Geval& geval : gevallen) {
        kzlClass_DocIni instellingen("proef");
        instellingen.SetParameter(geval.code, 7);
        instellingen.SetLijst(DEF_INTERPRET_KOPPELING, {"A\tB"});
        // The copy is made before the attempt. Comparing the shown texts afterwards proves that
        // nothing was stored, without an expected text for each case.
        kzlClass_DocIni voor("proef");
        voor.Kopieer(instellingen);
        EXPECT_EQ(SchrijfWaarde(instellingen, geval.code, geval.type, "", geval.tekst),
                  geval.verwacht)
            << geval.tekst;
        EXPECT_EQ(ToonWaarde(instellingen, geval.code, geval.type, "").tekst,
                  ToonWaarde(voor, geval.code, geval.type, "").tekst)
            << geval.tekst;
    }
}

TEST(TemplateParameterWaarde, TrueFalseAcceptsWordsAndDigits) {
    const std::pair<const char*, std::int32_t> gevallen[] = {
        {"true", 1}, {"1", 1}, {"FALSE", 0}, {"0", 0}};
    for (const auto& [tekst, verwacht] : gevallen) {
        kzlClass_DocIni instellingen("proef");
        // Starts from the opposite value, so that a write that does nothing is noticed: for "true"
        // the setting is first 0.
        instellingen.SetParameter(INI_SHOW_KOLOMKOPPEN, 1 - verwacht);
        ASSERT_EQ(SchrijfWaarde(instellingen, INI_SHOW_KOLOMKOPPEN, jaNee, "", tekst),
                  Resultaat::opgeslagen);
        EXPECT_EQ(ToonWaarde(instellingen, INI_SHOW_KOLOMKOPPEN, jaNee, "").tekst,
                  verwacht ? "TRUE" : "FALSE");
    }
}

TEST(TemplateParameterWaarde, ALinkListShowsItsFirstLineAndHasItsOwnHint) {
    kzlClass_DocIni instellingen("proef");
    instellingen.SetLijst(INTERPRET_RORUDOZ_KOPPELING, {"LITHO\tNEN\t800", "STRAT\tSBB\t"});
    EXPECT_EQ(ToonWaarde(instellingen, INTERPRET_RORUDOZ_KOPPELING, woord, "").tekst,
              "LITHO\tNEN\t800");
    // The type is woord in both calls, so it is the code that decides: a link list refers to the
    // button, an ordinary word to the field.
    EXPECT_EQ(InvoerHint(woord, INTERPRET_RORUDOZ_KOPPELING), "Druk op de \"Aanpassen\" knop.");
    EXPECT_EQ(InvoerHint(woord, PROFIEL_HEADER), "Vul een woord in.");
}

} // namespace
