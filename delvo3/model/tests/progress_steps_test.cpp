// Loading and saving tell their progress one borehole at a time, and finish it.
#include "delvo3/description/description_method.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/xml_file.h"

#include "platform/recording_message_sink.h"
#include "platform/recording_progress.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace delvo3 {
namespace {

class ProgressSteps : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(SUITE_TEST_DATA_DIR) + "/boringen.xml",
                                   folder().file("b.xml"));
        ASSERT_TRUE(methode.m_bOk);
    }

    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode{SUITE_METHODS_DIR "/boorbeschrijving.abm", meldingen};
    platform::RecordingProgress voortgang;
};

TEST_F(ProgressSteps, XmlLoadAndSaveStepThroughEveryBorehole) {
    cXMLBestand bestand(folder().file("b.xml").string(), &methode, "", meldingen);
    bestand.SetVoortgang(&voortgang);
    bestand.Load();
    ASSERT_EQ(bestand.m_Kinderen.GetCount(), 2);
    EXPECT_EQ(voortgang.trace(),
              (std::vector<std::string>{"action Bezig met laden...", "steps 2", "step", "step"}));
    ASSERT_EQ(bestand.Save(), 1);
    EXPECT_EQ(voortgang.actions().back(), "Bezig met opslaan...");
    EXPECT_EQ(voortgang.steps(), 3);
    EXPECT_EQ(voortgang.position(), 3);
}

TEST_F(ProgressSteps, TextSaveStepsThroughEveryBoreholeAndAFailureFinishes) {
    cXMLBestand xml(folder().file("b.xml").string(), &methode, "", meldingen);
    xml.Load();
    cDLVBestand tekst(folder().file("b.dlv").string(), &methode);
    while (xml.m_Kinderen.GetCount() > 0) {
        cBoring* boring = nullptr;
        xml.m_Kinderen.RemoveAt(boring, 1);
        tekst.AddBoring(boring);
    }
    tekst.SetVoortgang(&voortgang);
    ASSERT_EQ(tekst.Save(), 1);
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
    EXPECT_EQ(voortgang.position(), voortgang.steps());
}

} // namespace
} // namespace delvo3
