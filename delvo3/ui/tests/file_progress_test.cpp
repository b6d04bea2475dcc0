// Opening and saving a file that takes a while: the progress window shows and
// the windows go on being painted.
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// A file of one borehole in a large document.
std::string EenBoringInEenGrootDocument(testsupport::TemporaryFolder& map) {
    std::string overige;
    for (int i = 0; i < 20000; ++i)
        overige += "<bijlage>regel " + std::to_string(i) + "</bijlage>\n";
    return map
        .write("een.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " + kMethodeNaam +
                   "-->\n<set>\n<pointSurvey><borehole><identification>B1"
                   "</identification></borehole>" +
                   overige + "</pointSurvey>\n</set>\n")
        .string();
}

TEST_F(MainDialog, OpeningAndSavingShowProgressAndHandleEvents) {
    std::string boringen;
    for (const char* sleutel : {"B38E0001", "B38E0002", "B38E0003"}) {
        boringen += std::string("<pointSurvey><borehole><identification>") + sleutel +
                    "</identification><lithoDescr kind=\"VELD\"><lithoInterval><baseDepth>1"
                    "</baseDepth><soilType>Z</soilType></lithoInterval></lithoDescr></borehole>"
                    "</pointSurvey>\n";
    }
    const std::string pad =
        map.write("groot.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!--Delvo VDT: " +
                                   kMethodeNaam + "-->\n<set>\n" + boringen + "</set>\n")
            .string();
    auto venster = Start();
    // Every file takes long enough here.
    venster->GetBestandVoortgang().SetToonNa(std::chrono::milliseconds(0));
    const cVoortgangDlg& voortgang = venster->GetBestandVoortgang().Venster();
    // An event posted before the command is handled while it runs.
    std::vector<bool> getoond;
    const auto kijk = [&] {
        QTimer::singleShot(0, venster.get(), [&] { getoond.push_back(voortgang.isVisible()); });
    };

    kijk();
    venster->OpenDataFile(pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_EQ(venster->GetCurrentFile()->m_Kinderen.GetCount(), 3);
    EXPECT_EQ(getoond, std::vector<bool>{true});
    EXPECT_FALSE(voortgang.isVisible());

    kijk();
    venster->OnFileSave();
    EXPECT_EQ(getoond, (std::vector<bool>{true, true}));
    EXPECT_FALSE(voortgang.isVisible());
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(MainDialog, OpeningShowsProgressWhileTheFileIsRead) {
    // One borehole: were the records the only steps, the window would go at
    // once and nothing would be handled before the file is open.
    const std::string pad = EenBoringInEenGrootDocument(map);
    auto venster = Start();
    venster->GetBestandVoortgang().SetToonNa(std::chrono::milliseconds(0));
    const cVoortgangDlg& voortgang = venster->GetBestandVoortgang().Venster();
    std::vector<int> positie;
    QTimer::singleShot(0, venster.get(), [&] {
        if (voortgang.isVisible()) {
            positie.push_back(voortgang.GetPosition());
        }
    });

    venster->OpenDataFile(pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    ASSERT_EQ(positie.size(), 1u) << "handled while the window showed";
    EXPECT_LT(positie[0], voortgang.GetTotal() / 2) << "while the file was read";
    EXPECT_FALSE(voortgang.isVisible());
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(MainDialog, SavingShowsProgressWhileTheDocumentIsWritten) {
    // One borehole in a large document: were the records the only steps, the
    // window would not move while the document goes to the file.
    const std::string pad = EenBoringInEenGrootDocument(map);
    auto venster = Start();
    venster->OpenDataFile(pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    venster->GetBestandVoortgang().SetToonNa(std::chrono::milliseconds(0));
    venster->GetBestandVoortgang().SetBijwerkenNa(std::chrono::milliseconds(0));
    const cVoortgangDlg& voortgang = venster->GetBestandVoortgang().Venster();
    // Each time events are handled, where the window stands.
    std::vector<int> posities;
    std::function<void()> kijk = [&] {
        if (voortgang.isVisible()) {
            posities.push_back(voortgang.GetPosition());
            QTimer::singleShot(0, venster.get(), kijk);
        }
    };
    QTimer::singleShot(0, venster.get(), kijk);

    venster->OnFileSave();
    ASSERT_FALSE(posities.empty());
    EXPECT_GT(posities.back(), voortgang.GetTotal() / 2)
        << "handled while the document was written";
    EXPECT_FALSE(voortgang.isVisible());
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find("regel 19999"), std::string::npos);
}

TEST_F(MainDialog, OpeningAFileWhoseEndIsDamagedTellsItOnce) {
    // The method is named in the head, so the damage is found by the load.
    const std::string pad =
        map.write("kapot.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " +
                                   kMethodeNaam + "-->\n<set>\n<pointSurvey><bore")
            .string();
    auto venster = Start();
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OpenDataFile(pad);
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_TRUE(Meldingen()[0].starts_with("Kon xml-file " + pad + " niet inlezen."))
        << Meldingen()[0];
}

} // namespace
} // namespace delvo3
