#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

// A well log from 100 to 300 m, one reading every half metre of each curve
// named, smooth between 20 and 160; GR reads -2324 at three depths.
std::string WellLog(const std::vector<std::string>& curven) {
    std::ostringstream las;
    las << "~VERSION INFORMATION\n VERS.  2.0 :\n WRAP.  NO :\n"
        << "~WELL INFORMATION\n STRT.M 100.0 :\n STOP.M 300.0 :\n STEP.M 0.5 :\n"
        << " NULL. -999.25 :\n WELL. PUT-7 : WELL\n~CURVE INFORMATION\n DEPT.M : DEPTH\n";
    for (const std::string& curve : curven)
        las << " " << curve << " : " << curve << "\n";
    las << "~A\n";
    for (int i = 0; i <= 400; ++i) {
        las << 100 + i * 0.5;
        for (std::size_t k = 0; k < curven.size(); ++k) {
            const bool piek = k == 0 && (i == 40 || i == 41 || i == 333);
            las << " " << (piek ? -2324.0 : 90 + 70 * std::sin(i / 9.0 + double(k)));
        }
        las << "\n";
    }
    return las.str();
}

// A sounding of 27.7 m whose ground stands 16.3 m above the datum.
std::string Sondering() {
    std::ostringstream gef;
    gef << "#GEFID= 1, 1, 0\n#FILEOWNER= Varnholt\n#FILEDATE= 2024, 1, 1\n#PROJECTID= CPT, 1\n"
        << "#COMPANYID= Varnholt, 1, 31\n#REPORTCODE= GEF-CPT-Report, 1, 1, 2\n"
        << "#COLUMN= 2\n#COLUMNINFO= 1, m, Sondeerlengte, 1\n"
        << "#COLUMNINFO= 2, MPa, Conusweerstand, 2\n#COLUMNSEPARATOR= ;\n"
        << "#LASTSCAN= 1385\n#TESTID= HOOG\n#XYID= 31000, 190000.00, 330000.00\n"
        << "#ZID= 31000, 16.30\n#EOH=\n";
    for (int i = 1; i <= 1385; ++i)
        gef << i * 0.02 << ";" << 2 + std::fabs(std::sin(i / 40.0)) * 8 << ";\n";
    return gef.str();
}

class ProfielOpBladTest : public StilleStartTest {
protected:
    std::string Teken(const std::string& profieltekst) {
        const Uitkomst uitkomst = Voer({"-s", Uitvoer(), QString::fromStdString(profieltekst)});
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        return Meet();
    }
    // What the measuring script prints.
    std::string Meet() {
        const EzdxfUitkomst meting = VoerEzdxfUit(meetScript, home.file("p.dxf"));
        EXPECT_EQ(meting.code, 0) << meting.fouten;
        return meting.uitvoer;
    }
    const char* meetScript = "";
};

// The automatic scale of a gamma-ray curve with three readings of -2324
// holds the curve: the middle 90 % of its strokes spread over most of the
// width the whole curve takes, the spikes ending on the column's edge.
TEST_F(ProfielOpBladTest, AnAutomaticScaleHoldsTheCurveNotItsSpikes) {
    const std::string las = home.write("gr.las", WellLog({"GR.GAPI"})).string();
    meetScript = "import sys, ezdxf\n"
                 "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                 "xs = sorted(x for e in ms.query('LINE') if e.dxf.start.x != e.dxf.end.x and\n"
                 "            e.dxf.start.y != e.dxf.end.y for x in (e.dxf.start.x, e.dxf.end.x))\n"
                 "n = len(xs)\n"
                 "print((xs[n * 95 // 100] - xs[n * 5 // 100]) / (xs[-1] - xs[0]))\n";
    const double aandeel = std::stod(Teken("standaard,LAS," + las + ",x"));
    EXPECT_GT(aandeel, 0.5);
}

// Everything of a log with seven curves lies on the standard template's A4
// sheet (0 to 29700 across, 0 down to -21000 in the drawing): its name,
// headings, curves and the seven scales below them.
TEST_F(ProfielOpBladTest, ALogWithSevenCurvesLiesOnItsSheet) {
    const std::string las =
        home.write("zeven.las", WellLog({"GR.GAPI", "SP.MV", "CALI.MM", "NPHI.V/V", "RHOB.G/C3",
                                         "DT.US/M", "ILD.OHMM"}))
            .string();
    meetScript = "import sys, ezdxf\n"
                 "from ezdxf import bbox\n"
                 "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                 "for e in ms:\n"
                 "    b = bbox.extents([e])\n"
                 "    if b.has_data and (b.extmin.x < -1 or b.extmax.x > 29701 or\n"
                 "                       b.extmin.y < -21001 or b.extmax.y > 1):\n"
                 "        print(e.dxftype(), e.dxf.get('text', ''), b.extmin, b.extmax)\n";
    EXPECT_EQ(Teken("standaard,LAS," + las + ",x"), "");
}

// The depth axis of a sounding from 16.3 m above the datum to 11.4 m below
// it ends near its data, not tens of metres below them.
TEST_F(ProfielOpBladTest, ASoundingsDepthAxisEndsNearItsData) {
    const std::string gef = home.write("hoog.gef", Sondering()).string();
    meetScript = "import sys, ezdxf\n"
                 "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                 "texts = [e for e in ms.query('TEXT') if e.dxf.text.lstrip('-').isdigit()]\n"
                 "left = min(e.dxf.insert.x for e in texts)\n"
                 "print(max(int(e.dxf.text) for e in texts if e.dxf.insert.x < left + 500))\n";
    const int diepste = std::stoi(Teken("standaard,Sondix," + gef + ",x"));
    EXPECT_GE(diepste, 11);
    EXPECT_LE(diepste, 14);
}

// The sample borehole's narrow columns: no two headings overlap.
TEST_F(ProfielOpBladTest, NoTwoHeadingsOfTheSampleBoreholeOverlap) {
    meetScript = "import sys, ezdxf\n"
                 "from ezdxf import bbox\n"
                 "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                 "koppen = ('Lithologie', 'Beschrijving', 'Lithostratigrafie', 'Filters',\n"
                 "          'Monsters', 'Boormethode')\n"
                 "vakken = [(e.dxf.text, bbox.extents([e])) for e in ms.query('TEXT')\n"
                 "          if e.dxf.text in koppen]\n"
                 "print(len(vakken))\n"
                 "for i, (a, p) in enumerate(vakken):\n"
                 "    for b, q in vakken[i + 1:]:\n"
                 "        if (p.extmin.x < q.extmax.x and q.extmin.x < p.extmax.x and\n"
                 "                p.extmin.y < q.extmax.y and q.extmin.y < p.extmax.y):\n"
                 "            print(a, 'over', b)\n";
    EXPECT_EQ(Teken("standaard,XML," + boringBestand + ",x"), "6\n");
}

// The peat of the sample borehole starts 0.8 m below its ground: so does
// its description, below the sand's, which starts at the ground.
TEST_F(ProfielOpBladTest, EachLayersDescriptionStartsAtItsOwnLayer) {
    meetScript = "import sys, ezdxf\n"
                 "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                 "texts = list(ms.query('TEXT'))\n"
                 "def top(begin):\n"
                 "    return max(e.dxf.insert.y + e.dxf.height for e in texts\n"
                 "               if e.dxf.text.startswith(begin))\n"
                 "left = min(e.dxf.insert.x for e in texts if e.dxf.text.lstrip('-').isdigit())\n"
                 "axis = {e.dxf.text: e.dxf.insert.y for e in texts\n"
                 "        if e.dxf.text in ('0', '1') and e.dxf.insert.x < left + 500}\n"
                 "print((top('Grondsoort: Z') - top('Grondsoort: V')) / (axis['0'] - axis['1']))\n";
    const double meters = std::stod(Teken("standaard,XML," + boringBestand + ",x"));
    EXPECT_NEAR(meters, 0.8, 0.1);
}

} // namespace
