/*
 * Checks the step from stored parameter lines to a list widget and back. VulParameterLijst makes
 * one entry per tab-separated line and keeps the parameter code in the entry's user data;
 * KiesParameter takes the code of the current entry and looks for its line again. The lines may
 * have changed or gone in between, and that case must give a message.
 */
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/recording_message_sink.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/templates/kolom_parameter_lijst.h"

namespace {

// A plain parameter and a table parameter of "Analoog".
const ComponentParameterRegels regels = {
    "Analoog\t2001\tLONG\t7\tDikte\tDikte van de lijn",
    "Analoog\t2002\tLIST\rLONG\t1\r2\tCurven\rKolom\tDe curven",
};

class KolomParameterLijstTest : public platform::ui::testing::WidgetTest {
protected:
    QListWidget lijst;
    // Both fields start with text, so that the test can see them being cleared.
    QLineEdit waarde{"oud"};
    QLineEdit omschrijving{"oud"};
};

TEST_F(KolomParameterLijstTest, ListsEveryLineByItsNameWithItsCodeAndSelectsTheFirst) {
    VulParameterLijst(lijst, &regels, &KolomParameter::WeergaveNaam, waarde, omschrijving);
    ASSERT_EQ(lijst.count(), 2);
    EXPECT_EQ(lijst.item(0)->text(), "Dikte");
    EXPECT_EQ(lijst.item(1)->text(), "Curven");
    // The name field of this line is "Curven\rKolom": only the part before the \r is shown, the
    // rest being column headings.
    EXPECT_EQ(lijst.item(1)->data(Qt::UserRole).toLongLong(), 2002);
    EXPECT_EQ(lijst.currentRow(), 0);
    EXPECT_TRUE(waarde.text().isEmpty());
    EXPECT_TRUE(omschrijving.text().isEmpty());

    // Without lines the old entries are removed too, and no row is current.
    VulParameterLijst(lijst, nullptr, &KolomParameter::WeergaveNaam, waarde, omschrijving);
    EXPECT_EQ(lijst.count(), 0);
    EXPECT_EQ(lijst.currentRow(), -1);
}

TEST_F(KolomParameterLijstTest, AChosenEntryWithoutItsLineIsToldAndNoChoiceIsSilent) {
    const ComponentParameterRegels zonderDikte = {regels[1]};
    const std::vector<std::string> onbekend = {"Parameter niet gevonden in component!"};
    struct Geval {
        const char* naam;
        int rij;
        const ComponentParameterRegels* regels;
        long code;
        std::string regel;
        std::vector<std::string> meldingen;
    };
    for (const Geval& geval : {
             Geval{"found", 1, &regels, 2002, regels[1], {}},
             Geval{"line gone", 0, &zonderDikte, 2001, "", onbekend},
             Geval{"no lines", 0, nullptr, 2001, "", onbekend},
             Geval{"nothing chosen", -1, &regels, 0, "", {}},
         }) {
        SCOPED_TRACE(geval.naam);
        // The widget is filled from both lines in each case, while KiesParameter gets the case's
        // own lines. That is how a chosen entry can lack its line; its code is still returned,
        // with no parameter.
        VulParameterLijst(lijst, &regels, &KolomParameter::WeergaveNaam, waarde, omschrijving);
        lijst.setCurrentRow(geval.rij);
        platform::RecordingMessageSink meldingen{1};
        const GekozenParameter gekozen = KiesParameter(lijst, geval.regels, meldingen);
        EXPECT_EQ(gekozen.code, geval.code);
        EXPECT_EQ(gekozen.parameter ? gekozen.parameter->Regel() : std::string(), geval.regel);
        std::vector<std::string> teksten;
        for (const platform::MessageBox& box : meldingen.boxes())
            teksten.push_back(box.text);
        EXPECT_EQ(teksten, geval.meldingen);
    }
}

} // namespace
