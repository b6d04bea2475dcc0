// Opening and saving a file that takes a while: the progress window shows and
// the windows go on being painted.
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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

// The share of the window's pixels that the screen shows otherwise than the
// window paints itself: near 0 for a window on top and painted, near 1 for
// one never painted or covered by another.
double AnderOpScherm(QWidget& venster) {
    const QRect plek = venster.frameGeometry();
    const QImage scherm = QGuiApplication::primaryScreen()
                              ->grabWindow(0, plek.x(), plek.y(), plek.width(), plek.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage eigen = venster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (scherm.size() != eigen.size()) {
        return 1.0;
    }

    int anders = 0;
    for (int y = 0; y < eigen.height(); ++y) {
        for (int x = 0; x < eigen.width(); ++x) {
            anders += scherm.pixel(x, y) != eigen.pixel(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(anders) / (eigen.width() * eigen.height());
}

TEST_F(MainDialog, ProgressWindowIsPaintedOnTopAndMovesWhileTheWorkRuns) {
    std::string boringen;
    for (int b = 0; b < 400; ++b) {
        boringen += "<pointSurvey><borehole><identification>B38E" + std::to_string(1000 + b) +
                    "</identification></borehole></pointSurvey>\n";
    }
    const std::string pad =
        map.write("veel.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " +
                                  kMethodeNaam + "-->\n<set>\n" + boringen + "</set>\n")
            .string();
    auto venster = Start();
    // The splash of the start has gone; the main window shows and was raised
    // last, as when the program has started.
    while (venster->GetSplash().isVisible()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    venster->show();
    venster->raise();
    venster->GetBestandVoortgang().SetToonNa(std::chrono::milliseconds(0));
    venster->GetBestandVoortgang().SetBijwerkenNa(std::chrono::milliseconds(0));
    cVoortgangDlg& voortgang = venster->GetBestandVoortgang().Venster();
    // Each eighth of the work, what the screen shows and where the bar stands.
    std::vector<double> anders;
    std::vector<int> posities;
    std::function<void()> kijk = [&] {
        if (!voortgang.isVisible()) {
            return;
        }
        // Showing waits for the window system, handling events meanwhile.
        if (!voortgang.windowHandle()->isExposed()) {
            QTimer::singleShot(0, venster.get(), kijk);
            return;
        }
        if (posities.empty() ||
            voortgang.GetPosition() - posities.back() >= voortgang.GetTotal() / 8) {
            posities.push_back(voortgang.GetPosition());
            anders.push_back(AnderOpScherm(voortgang));
        }
        // The main window's raise after starting may come in the middle of the work.
        if (posities.size() == 1) {
            venster->raise();
        }
        QTimer::singleShot(0, venster.get(), kijk);
    };
    const auto bekijk = [&](const char* werk) {
        ASSERT_GE(posities.size(), 3U) << werk;
        for (std::size_t i = 0; i < anders.size(); ++i) {
            EXPECT_LT(anders[i], 0.05)
                << werk << " at " << posities[i] << " of " << voortgang.GetTotal();
        }
        EXPECT_GT(posities.back(), posities.front()) << werk;
        anders.clear();
        posities.clear();
    };

    QTimer::singleShot(0, venster.get(), kijk);
    venster->OpenDataFile(pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    bekijk("opening");

    venster->GetCurrentFile()->m_bGewijzigd = true;
    QTimer::singleShot(0, venster.get(), [&] {
        saveScreenshot(voortgang, "delvo3_progress_while_saving");
        kijk();
    });
    venster->OnFileSave();
    bekijk("saving");
    EXPECT_TRUE(Meldingen().empty());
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
