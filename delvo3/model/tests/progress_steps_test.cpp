// Loading tells its progress while the file is read and one borehole at a time,
// saving one borehole at a time and while the file is written; both finish it.
#include "delvo3/description/description_method.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/xml_file.h"

#include "platform/recording_message_sink.h"
#include "platform/recording_progress.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace delvo3 {
namespace {

// Works on a copy of the XML sample, so the save tests can overwrite it.
class ProgressSteps : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(SUITE_TEST_DATA_DIR) + "/boringen.xml",
                                   folder().file("b.xml"));
        ASSERT_TRUE(methode.m_bOk);
    }

    platform::RecordingMessageSink meldingen;
    // Must stay below meldingen: members are initialised in the order declared, and reading the
    // method already needs the sink.
    cBeschrijvingsMethode methode{SUITE_METHODS_DIR "/boorbeschrijving.abm", meldingen};
    platform::RecordingProgress voortgang;
};

// The boreholes read at each step.
class BoringenPerStap : public platform::Progress {
public:
    explicit BoringenPerStap(const cBestand& bestand) : m_Bestand(bestand) {}
    void setSteps(int stappen) override { m_nStappen = stappen; }
    void setAction(const std::string&) override {}
    // Notes how many boreholes the list holds at this moment, which shows where in the load each
    // step falls.
    void step() override { m_Aantallen.push_back(m_Bestand.m_Kinderen.GetCount()); }

    const cBestand& m_Bestand;
    int m_nStappen = 0;
    std::vector<int> m_Aantallen;
};

TEST_F(ProgressSteps, XmlLoadStepsWhileReadingTheFileAndThroughEveryBorehole) {
    cXMLBestand bestand(folder().file("b.xml").string(), &methode, "", meldingen);
    BoringenPerStap stappen(bestand);
    bestand.SetVoortgang(&stappen);
    bestand.Load();
    ASSERT_EQ(bestand.m_Kinderen.GetCount(), 2);
    // The number of steps announced must be the number made, or the bar would stop short or run
    // over.
    ASSERT_EQ(static_cast<int>(stappen.m_Aantallen.size()), stappen.m_nStappen);
    // A count of 0 means that no borehole was in the list yet. With 10 steps, at least 6 would
    // have to show 0.
    EXPECT_GT(std::count(stappen.m_Aantallen.begin(), stappen.m_Aantallen.end(), 0),
              stappen.m_nStappen / 2)
        << "reading the file takes the first half, then the first borehole its share";
    EXPECT_EQ(stappen.m_Aantallen.back(), 1) << "the last step comes before the last borehole";
}

TEST_F(ProgressSteps, XmlSaveStepsThroughEveryBoreholeAndTheWrite) {
    cXMLBestand bestand(folder().file("b.xml").string(), &methode, "", meldingen);
    bestand.Load();
    // Attached after loading, so the recorder sees the steps of the save alone.
    bestand.SetVoortgang(&voortgang);
    ASSERT_EQ(bestand.Save(), 1);
    EXPECT_EQ(voortgang.actions().back(), "Bezig met opslaan...");
    EXPECT_EQ(voortgang.position(), voortgang.steps());
}

TEST_F(ProgressSteps, TextSaveStepsThroughEveryBoreholeAndAFailureFinishes) {
    cXMLBestand xml(folder().file("b.xml").string(), &methode, "", meldingen);
    xml.Load();
    cDLVBestand tekst(folder().file("b.dlv").string(), &methode);
    // Moves the boreholes from one file object to the other. RemoveAt hands back the pointer
    // without deleting it, and the rest shift down, so position 1 is always the next one.
    while (xml.m_Kinderen.GetCount() > 0) {
        cBoring* boring = nullptr;
        xml.m_Kinderen.RemoveAt(boring, 1);
        tekst.AddBoring(boring);
    }
    tekst.SetVoortgang(&voortgang);
    ASSERT_EQ(tekst.Save(), 1);
    // One step for each of the two boreholes moved.
    EXPECT_EQ(voortgang.steps(), 2);
    EXPECT_EQ(voortgang.position(), 2);

    // A folder in the way: the save fails, and its progress still ends.
    cXMLBestand mislukt(folder().file("map").string(), &methode, "", meldingen);
    std::filesystem::create_directory(folder().file("map"));
    mislukt.SetVoortgang(&voortgang);
    // No template to start from, and no file to write.
    meldingen.script(platform::AnswerOk);
    meldingen.script(platform::AnswerOk);
    EXPECT_EQ(mislukt.Save(), 0);
    // Even after a failure the position must reach the end, or a progress display would stay open
    // halfway.
    EXPECT_EQ(voortgang.position(), voortgang.steps());
}

} // namespace
} // namespace delvo3
