// A borehole entered through Delvo3's windows and saved is drawn by Talvenor's
// silent start as the same borehole written with points.
#include "delvo3/ui/tests/readme_borehole.h"

#include "tools/testsupport/temporary_folder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

// Per kind of entity how many, then every distinct text, as ezdxf reads them.
const char* const tekeningScript =
    "import sys, ezdxf, collections\n"
    "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
    "print(len(m), sorted(collections.Counter(e.dxftype() for e in m).items()))\n"
    "print(sorted({e.dxf.text for e in m.query('TEXT')}))\n";

struct Tekening {
    int status = -1;
    std::string fouten;
    std::string inhoud;
};

// Draws the file with "talvenor -s" as a user would, from a home folder of its
// own, and reads the drawing back with ezdxf.
Tekening TekenStil(const std::string& xml) {
    TemporaryFolder home;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char* weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        omgeving.remove(weg);
    const auto zet = [&](const char* naam, const fs::path& pad) {
        omgeving.insert(naam, QString::fromStdString(pad.string()));
    };
    zet("HOME", home.path());
    zet("XDG_CONFIG_HOME", home.file("config"));
    zet("XDG_DATA_HOME", home.file("data"));
    zet("XDG_STATE_HOME", home.file("state"));
    zet("VARNHOLT_PLUGIN_REGISTRY", SUITE_PLUGIN_REGISTRY);
    const QString dxf = QString::fromStdString(home.file("boring.dxf").string());

    QProcess talvenor;
    talvenor.setProcessEnvironment(omgeving);
    talvenor.start(TALVENOR_PROGRAM,
                   {"-s", dxf, QString::fromStdString("standaard,XML," + xml + ",x")});
    EXPECT_TRUE(talvenor.waitForFinished(240000));
    Tekening tekening;
    tekening.status = talvenor.exitStatus() == QProcess::NormalExit ? talvenor.exitCode() : -1;
    tekening.fouten = talvenor.readAllStandardError().toStdString();
    if (tekening.status != 0)
        return tekening;

    QProcess ezdxf;
    ezdxf.start("/usr/bin/python3", {"-c", tekeningScript, dxf});
    EXPECT_TRUE(ezdxf.waitForFinished(120000));
    EXPECT_EQ(ezdxf.exitCode(), 0) << ezdxf.readAllStandardError().toStdString();
    tekening.inhoud = ezdxf.readAllStandardOutput().toStdString();
    return tekening;
}

class Delvo3Tekening : public delvo3::test::ReadmeBorehole {};

TEST_F(Delvo3Tekening, ABoreholeEnteredThroughTheWindowsDrawsAsTheSameWrittenWithPoints) {
    const std::string pad = TypEnBewaar();
    const std::string puntPad = MetPunten(pad);
    ASSERT_FALSE(HasFailure());

    const Tekening zoalsGeschreven = TekenStil(pad);
    const Tekening metPunten = TekenStil(puntPad);
    ASSERT_EQ(zoalsGeschreven.status, 0) << zoalsGeschreven.fouten;
    ASSERT_EQ(metPunten.status, 0) << metPunten.fouten;
    EXPECT_EQ(zoalsGeschreven.fouten, "");
    EXPECT_EQ(zoalsGeschreven.inhoud, metPunten.inhoud);
    // The level scale runs from the ground level at 1.25 m down to the end
    // depth at 2.5 m below the datum.
    EXPECT_NE(zoalsGeschreven.inhoud.find("'-1', '0', '1', '2'"), std::string::npos)
        << zoalsGeschreven.inhoud;
}

} // namespace
