// The data file that tools/bench/make-delvo3 writes for the benchmark is a
// sound file of the sample description method: every borehole checks clean.
#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/xml_file.h"

#include "platform/process.h"
#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace delvo3 {
namespace {

class GeneratedBenchFile : public testsupport::TemporaryFolderTest {};

// Runs the generator once for both formats and checks its two outputs through the common base
// class, so both have to meet the same demands.
TEST_F(GeneratedBenchFile, EveryBoreholeChecksCleanInBothFormats) {
    const std::string dlv = folder().file("b.dlv").string();
    const std::string xml = folder().file("b.xml").string();
    // Fatal, because without the generated files the remaining checks mean nothing.
    ASSERT_EQ(
        platform::run({SUITE_SOURCE_DIR "/tools/bench/make-delvo3", {"3", "10", dlv, xml}, {}}), 0);
    platform::RecordingMessageSink meldingen{platform::AnswerOk};
    cBeschrijvingsMethode methode(SUITE_METHODS_DIR "/boorbeschrijving.abm", meldingen);
    ASSERT_TRUE(methode.m_bOk);
    // Declared after the method and the sink, and so destroyed before them; the files keep using
    // both.
    std::unique_ptr<cBestand> bestanden[] = {
        std::make_unique<cDLVBestand>(dlv, &methode),
        std::make_unique<cXMLBestand>(xml, &methode, "", meldingen)};
    for (const auto& bestand : bestanden) {
        bestand->Load();
        ASSERT_EQ(bestand->m_Kinderen.GetCount(), 3) << bestand->GetBestandsNaam();
        for (int k = 1; k <= 3; ++k) {
            cBoring& boring = *bestand->m_Kinderen.GetAt(k);
            // Both checks return their complaints as text, so an empty sum means that neither
            // found any.
            EXPECT_EQ(boring.CheckKopGegevens() + boring.CheckGeheel(), "")
                << bestand->GetBestandsNaam();
        }
    }
    // Covers the reading of the method as well as both files, since all messages go to this one
    // sink.
    EXPECT_TRUE(meldingen.boxes().empty());
}

} // namespace
} // namespace delvo3
