// The location property dialogs: a location with its column data, and a
// location record's show flag.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "framework/attribuut_waarde.h"
#include "framework/kolom_data.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/locatie_eigenschappen.h"
#include "talvenor/dialogs/profiellijn/locatie_record_eigenschappen.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_locatie.h"

namespace {

using platform::ui::fromQString;

class LocatieEigenschappenTest : public platform::ui::testing::WidgetTest {
protected:
    // The numbers all differ, so a value shown under the wrong caption changes the expected text.
    LocatieEigenschappenTest() {
        locatie.SetId("B1");
        locatie.SetX(12);
        locatie.SetY(34);
        locatie.SetMaaiveld(1500, false);
        locatie.SetGeprojecteerdMaaiveld(1400, false);
        locatie.SetOnderdiepte(-8000);
        locatie.SetZichtbareOnderdiepte(-7000);
        locatie.SetKopgegevens("CS=RD");
        // Each code is the end of a layer, which begins where the previous one ended, the first at
        // 0: 10, 20 and 35 give "0 - 10", "10 - 20" and "20 - 35".
        Kolom("LITHO", {{10, "zand"}, {20, std::int32_t(7)}, {35, "klei"}});
        // The second column data has the same name but a single layer, so the number of layers
        // tells which of the two is shown.
        Kolom("LITHO", {{5, "veen"}});
        Kolom("LEEG", {});
    }
    void Kolom(const std::string& naam,
               std::vector<std::pair<std::int32_t, kzlClass_AttribuutWaarde::Waarde>> waarden) {
        auto kolom = std::make_unique<kzlClass_KolomData>();
        kolom->SetNaam(naam);
        kolom->SetKolomKopTekst("kop " + naam);
        for (auto& [code, waarde] : waarden) {
            auto attribuut = std::make_unique<kzlClass_AttribuutWaarde>(code, waarde);
            // Anything that is not a string is labelled I4, so besides strings only std::int32_t
            // values should be passed in.
            attribuut->SetDataType(std::holds_alternative<std::string>(waarde) ? "BSTR" : "I4");
            kolom->AddAttribuut(std::move(attribuut));
        }
        // The location takes ownership of the column data; nothing here may use the pointer
        // afterwards.
        locatie.AddKolomGroepTekst(std::move(kolom), "");
    }
    static std::vector<std::string> Teksten(const QListWidget& lijst) {
        std::vector<std::string> teksten;
        for (int i = 0; i < lijst.count(); ++i)
            teksten.push_back(fromQString(lijst.item(i)->text()));
        return teksten;
    }

    // Dialogs and profile points get only the address of this location, and the fixture outlives
    // them all.
    kzlClass_Locatie locatie;
};

TEST_F(LocatieEigenschappenTest, ShowsTheLocationInThousandths) {
    dlg_LocatieEigenschappen dlg;
    dlg.SetLocatie(&locatie);
    dlg.OnInitDialog();
    EXPECT_EQ(fromQString(dlg.GetStatic(dlg_LocatieEigenschappen::locatieTekstId).text()),
              "Identificatienummer:\tB1\t\tCoordinaten:\t\t(12,34)\nAbsolute onderdiepte:\t-8000"
              "\t\tZichtbare onderdiepte:\t-7000\nHoogte Maaiveld: 1500\t\t\tGeprojecteerd "
              "Maaiveld:\t1400\nKopgegevens:\n\"CS=RD\"");
    // The names keep the order in which they were added, and a repeated name is listed twice.
    EXPECT_EQ(Teksten(dlg.GetKolommen()), (std::vector<std::string>{"LITHO", "LITHO", "LEEG"}));
    EXPECT_EQ(Teksten(dlg.GetLagen()), (std::vector<std::string>{"0 - 10", "10 - 20", "20 - 35"}));
    // The first column and its first layer are chosen on opening, without a click.
    EXPECT_EQ(dlg.GetStatic(dlg_LocatieEigenschappen::laagTekstId).text(), "\"zand\"");
    EXPECT_NE(dlg.GetStatic(dlg_LocatieEigenschappen::kolomTekstId)
                  .text()
                  .indexOf("Aantal elementen:\t\t3"),
              -1);

    struct Keuze {
        int laag;
        const char* tekst;
    };
    // Layer 1 holds the number 7, and a value that is not a string shows as a pair of empty
    // quotes.
    for (const Keuze& keuze : {Keuze{1, "\"\""}, Keuze{2, "\"klei\""}}) {
        dlg.GetLagen().setCurrentRow(keuze.laag);
        EXPECT_EQ(dlg.GetStatic(dlg_LocatieEigenschappen::laagTekstId).text(), keuze.tekst);
    }
    // Either entry of one name shows the first column data of that name.
    dlg.GetKolommen().setCurrentRow(1);
    // Row 1 is the LITHO with one layer, yet three appear: the column data is looked up by name,
    // and the first match wins.
    EXPECT_EQ(dlg.GetLagen().count(), 3);
    dlg.GetKolommen().setCurrentRow(2);
    EXPECT_EQ(dlg.GetLagen().count(), 0);
    // Without layers the text is cleared entirely, without even the quotes, so nothing of the
    // previous column remains.
    EXPECT_EQ(dlg.GetStatic(dlg_LocatieEigenschappen::laagTekstId).text(), "");
    // Back to the filled column, so that the screenshot shows layers.
    dlg.GetKolommen().setCurrentRow(0);
    dlg.show();
    saveScreenshot(dlg, "locatie_eigenschappen");
}

TEST_F(LocatieEigenschappenTest, StaysEmptyWithoutALocation) {
    dlg_LocatieEigenschappen dlg;
    // SetLocatie is left out on purpose: opening without a location must work and leave the lists
    // empty.
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.GetKolommen().count(), 0);
    EXPECT_TRUE(dlg.GetStatic(dlg_LocatieEigenschappen::locatieTekstId).text().isEmpty());
}

TEST_F(LocatieEigenschappenTest, RecordDialogStoresTheFlagOnlyOnOk) {
    kzlClass_ProfielLocatie punt;
    // The order matters: the point needs its location and the record its point before
    // BouwObjectnummer can arrive at the "B1" checked below.
    punt.AddLocatie(&locatie);
    kzlClass_LocatieRecord record(&punt, nullptr, {0, 0, 10, 10});
    record.BouwObjectnummer();
    ASSERT_TRUE(record.GetWeergeven());

    // Cancel has to come before OK, because OK turns the flag off for good. The second pass also
    // starts by expecting a ticked box, which confirms that the cancelled click left the record
    // alone.
    for (bool ok : {false, true}) {
        // A new dialog for each pass reads the flag from the record again instead of keeping the
        // state of the previous click.
        dlg_LocatieRecordEigenschappen dlg;
        dlg.SetLocatieRecord(&record);
        dlg.OnInitDialog();
        EXPECT_TRUE(dlg.GetWeergeven().isChecked());
        EXPECT_EQ(fromQString(dlg.GetObjectnummer().text()), "B1");
        // The text is the object number, a dashed line and the header data, each ended by CR LF,
        // with an empty line to close the block.
        EXPECT_EQ(dlg_LocatieRecordEigenschappen::KopgegevensTekst(record),
                  "B1\r\n---------------------------------\r\nCS=RD\r\n\r\n");
        // The click changes only the check box; the record follows in OnOK.
        dlg.GetWeergeven().click();
        if (!ok) {
            dlg.show();
            saveScreenshot(dlg, "locatie_record_eigenschappen");
            dlg.reject();
            EXPECT_TRUE(record.GetWeergeven()) << "Annuleer keeps the flag";
        } else {
            dlg.OnOK();
            EXPECT_FALSE(record.GetWeergeven());
        }
    }
}

} // namespace
