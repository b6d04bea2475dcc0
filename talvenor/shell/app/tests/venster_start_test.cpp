#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"

namespace {

using platform::ui::testing::ModalScript;

// A windowed start with a profile text, as the README starts it: the import
// template is the one the text names, by its short name as a silent start
// takes it; only the windows of reading and of the setup wizard follow.
TEST_F(TalvenorVensterTest, AWindowedStartReadsWithTheImportTemplateItsTextNames) {
    struct Geval {
        std::string profielTekst;
        int antwoorden; // windows after the reading window: reports and the wizard
        std::size_t locaties;
    };
    const std::string data = SUITE_TEST_DATA_DIR;
    for (const Geval& geval : {Geval{"standaard,XML," + data + "/boring.xml,x", 1, 1},
                               Geval{"standaard,Sondix," + data + "/cpt.gef,x", 2, 1}}) {
        SCOPED_TRACE(geval.profielTekst);
        ModalScript script;
        script.act([](QWidget*) {});
        for (int i = 0; i < geval.antwoorden; ++i)
            script.answer(platform::AnswerOk);
        Start({geval.profielTekst});
        QApplication::processEvents();
        for (const std::string& venster : script.shown())
            EXPECT_EQ(venster.find("Databron keuze"), std::string::npos) << venster;
        EXPECT_EQ(script.unusedSteps(), 0u);
        const std::vector<CChildFrame*> frames = Frame().GetChildFrames();
        ASSERT_EQ(frames.size(), 1u);
        const kzlClass_LocatieKaart* kaart = frames[0]->GetDocument().GetLocatieKaart();
        ASSERT_TRUE(kaart);
        EXPECT_EQ(kaart->GetLocaties().GetCount(), geval.locaties);
        app.reset();
    }
}

} // namespace
