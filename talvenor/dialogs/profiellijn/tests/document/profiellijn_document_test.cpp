// The composition dialog on a document whose profile the GEF template built:
// OK re-points the location records at the new points, and locations
// removed from the document leave nothing pointing at them.
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/recording_device_context.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"

namespace {

// Each test changes the document: it gets a world of its own.
class ProfiellijnDocumentTest : public platform::ui::testing::WidgetTest {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests may follow the pointers to
    // the document, its root and its profile without checking them.
    void SetUp() override {
        wereld = std::make_unique<ProfielWereld>();
        ASSERT_TRUE(wereld->gemaakt) << wereld->laadFouten;
    }

    // Profiel() and Lijn() walk down from the document on each call instead of keeping a pointer.
    // They dereference every step unchecked, so they may be used only after SetUp has succeeded.
    kzlClass_Profiel& Profiel() { return *wereld->document->GetProfielRoot()->GetProfiel(); }
    kzlClass_Profiellijn& Lijn() { return *Profiel().GetProfiellijn(); }

    // Every record shows a point of the line, every point only locations of the map.
    void ControleerVerwijzingen() {
        const auto& kaart = wereld->document->GetLocatieKaart()->GetLocaties();
        for (const kzlClass_LocatieRecord* record : Profiel().GetLocatieRecords())
            EXPECT_TRUE(Lijn().GetProfielLocaties().Contains(record->GetLocatie()));
        // A location that was removed from the map but still hangs on a point is found here,
        // because each pointer held by a point must also occur in the map's own list.
        for (const kzlClass_ProfielLocatie* punt : Lijn().GetProfielLocaties()) {
            for (const kzlClass_Locatie* locatie : punt->GetLocaties())
                EXPECT_TRUE(kaart.Contains(locatie));
        }
        // No selection is a valid state; only a selection that exists has to be a point of the
        // line.
        if (const kzlClass_ProfielLocatie* geselecteerd = Profiel().GetGeselecteerdeLocatie()) {
            EXPECT_TRUE(Lijn().GetProfielLocaties().Contains(geselecteerd));
        }
        // Nothing is asserted about the recorded calls. Drawing makes the profile use its own
        // pointers once more, after the lists have been compared.
        platform::RecordingDeviceContext dc;
        Profiel().Draw(&dc, nullptr);
    }

    // The world is declared last and so destroyed first. The dialogs are locals of the test bodies
    // and are gone before either member.
    platform::RecordingMessageSink meldingen;
    std::unique_ptr<ProfielWereld> wereld;
};

TEST_F(ProfiellijnDocumentTest, LinkSourceReadsTheShippedDefinitions) {
    SetManagerKoppelingBron bron(*wereld->database);
    const std::vector<std::string> definities = bron.Definities();
    ASSERT_FALSE(definities.empty());
    // An unknown name has to give an empty optional, not a description with default values.
    EXPECT_FALSE(bron.Definitie("geen definitie van deze naam").has_value());
    // Some definition has interpretations whose criterion has legends.
    bool legendas = false;
    for (const std::string& naam : definities) {
        const auto definitie = bron.Definitie(naam);
        // This has to be a fatal check, since the next line reads the id through the optional.
        ASSERT_TRUE(definitie.has_value()) << naam;
        for (const std::string& interpretatie : bron.Interpretaties(definitie->id)) {
            const KoppelingBron::Criterium criterium = bron.InterpretatieCriterium(interpretatie);
            // One interpretation with legends is enough. After the first hit the short circuit
            // skips further Legendas calls, while the criterion of every interpretation is still
            // read.
            legendas = legendas || !bron.Legendas(criterium.criteriumId).empty();
        }
    }
    EXPECT_TRUE(legendas);
}

TEST_F(ProfiellijnDocumentTest, OkPointsTheRecordsAtTheNewPoints) {
    // The next line dereferences begin(), so an empty list must stop the test here.
    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 1u);
    kzlClass_LocatieRecord* record = *Profiel().GetLocatieRecords().begin();
    // A new record starts with the flag on. Turning it off marks this record, so a fresh one put
    // in its place by OnOK would fail the flag check below.
    record->SetWeergeven(false);
    // With a point selected before OnOK, ControleerVerwijzingen also tests that the selection does
    // not stay behind on a point that left the line.
    Profiel().SelecteerLocatie(Lijn().GetProfielLocaties().GetAt(0), false);
    // The number is copied now, because the point object itself need not outlive OnOK.
    const std::uint32_t id = Lijn().GetProfielLocaties().GetAt(0)->GetObjectId();

    dlg_ProfiellijnSamenstellen dlg;
    // The document and the sink go in before OnInitDialog. The lists must be filled by then, as
    // topLevelItem(0) of an empty list is null.
    dlg.SetDocument(wereld->document.get());
    dlg.SetMeldingen(&meldingen);
    dlg.OnInitDialog();
    dlg.GetProfielLijst().topLevelItem(0)->setSelected(true);
    dlg.OnOK();

    ASSERT_EQ(Lijn().GetProfielLocaties().GetCount(), 1u);
    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 1u);
    // The record is compared by address, the point further down only by its number: the record
    // must be the same object, the point need not be.
    EXPECT_EQ(*Profiel().GetLocatieRecords().begin(), record) << "the record was kept";
    EXPECT_FALSE(record->GetWeergeven());
    EXPECT_EQ(record->GetLocatie(), Lijn().GetProfielLocaties().GetAt(0));
    EXPECT_EQ(Lijn().GetProfielLocaties().GetAt(0)->GetObjectId(), id)
        << "the point put back keeps its number";
    ControleerVerwijzingen();
}

TEST_F(ProfiellijnDocumentTest, RemovedLocationsLeaveNothingPointingAtThem) {
    dlg_ProfiellijnSamenstellen dlg;
    dlg.SetDocument(wereld->document.get());
    dlg.SetMeldingen(&meldingen);
    dlg.OnInitDialog();
    dlg.GetProfielLijst().topLevelItem(0)->setSelected(true);
    // The location has to stand in the other list before it can be removed from the document, and
    // it is selected again there.
    dlg.OnNaarOverig();
    dlg.GetOverigeLijst().topLevelItem(0)->setSelected(true);
    // The answer must be ready beforehand, because the question is asked while
    // OnVerwijderUitBestand runs.
    meldingen.script(platform::AnswerYes);
    dlg.OnVerwijderUitBestand();

    // The map changes at once, but the line does not: its one point stays, now with zero
    // locations, until OnOK drops the point and its record.
    EXPECT_TRUE(wereld->document->GetLocatieKaart()->GetLocaties().IsEmpty());
    ASSERT_EQ(Lijn().GetProfielLocaties().GetCount(), 1u) << "the line waits for OK";
    EXPECT_EQ(Lijn().GetProfielLocaties().GetAt(0)->GetAantalLocaties(), 0u);
    // The state between removal and OK must hold as well, including the drawing of a point without
    // locations.
    ControleerVerwijzingen();

    dlg.OnOK();
    EXPECT_TRUE(Lijn().GetProfielLocaties().IsEmpty());
    EXPECT_TRUE(Profiel().GetLocatieRecords().IsEmpty());
    ControleerVerwijzingen();
}

} // namespace
