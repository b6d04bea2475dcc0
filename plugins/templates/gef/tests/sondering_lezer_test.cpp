/*
 * Runs SonderingLezer over GEF files through a ReadingFrame and checks the locations, curve
 * records, report and log that come out. The fixture's Read makes a new reader and frame for each
 * call, while the map, the definitions and the scripted ui stay, so locations and logged lines add
 * up over several reads in one test. The report is replaced by each call. Lengths in metres in the
 * files are expected back in whole millimetres, and void curve values as -99999.000.
 */
#include "plugins/templates/gef/sondering_lezer.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/kolom_data.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/gef/gef_reader.h"
#include "talvenor/document/locatie_kaart.h"
#include "tools/testsupport/temporary_folder.h"

#include "plugins/templates/common/tests/support/scripted_template_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using templatetest::Definitions;
using templatetest::sample;
using templatetest::ScriptedUi;

// A valid GEF header; the records of the case go before #EOH.
std::string gefFile(const std::string& records, const std::string& data) {
    // The caller's records have to end with a line feed, or #EOH would run on in the last of them.
    // The column records are not included here, so each case brings its own.
    return "#GEFID= 1, 1, 0\n#FILEOWNER= Sondeerbedrijf\n#FILEDATE= 2024, 1, 31\n"
           "#PROJECTID= P1\n" +
           records + "#EOH=\n" + data;
}

// The #LASTSCAN of 2 fits the cases with two rows of data; cases with other counts mostly write
// their own column records.
const std::string twoColumns = "#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n"
                               "#COLUMNINFO= 2, MPa, cone resistance, 2\n#LASTSCAN= 2\n";

class SonderingLezerTest : public testsupport::TemporaryFolderTest {
protected:
    std::string write(const std::string& name, const std::string& content) {
        return folder().write(name, content).string();
    }

    // Gives the status of the frame: 0 if at least one file was read, even with refused files
    // beside it, and statusFout if none was. The report has to be taken before the reader goes out
    // of scope.
    std::int32_t Read(std::vector<std::string> files) {
        SonderingLezer reader(std::move(files));
        ReadingFrame frame(&map, &definitions.list, reader);
        const std::int32_t status = frame.Voer(ui);
        report = reader.Verslag();
        return status;
    }

    // The map must hold a location. The ASSERT macros of gtest cannot be used in a function that
    // returns a value, so a wrong count is only recorded here and the call goes on to front();
    // callers therefore check the status of Read first.
    const kzlClass_Locatie& OnlyLocation() const {
        EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
        return *map.GetLocaties().GetElements().front();
    }

    // Gives each scan of the first curve data as its depth in millimetres and its text, in stored
    // order, so that a whole sounding can be compared at once.
    static std::vector<std::pair<std::int32_t, std::string>>
    Records(const kzlClass_Locatie& location) {
        std::vector<std::pair<std::int32_t, std::string>> records;
        const kzlClass_KolomData& curves = *location.GetKolomDataLijst().GetElements().front();
        for (const kzlClass_AttribuutWaarde* record : curves.GetAttribuutWaarden())
            records.emplace_back(record->GetCode(), record->GetWaardeTekst());
        return records;
    }

    // The order matters: tests expect the first definition on the location and the second on its
    // curves. Names match without regard to case, as the reader asks for 'SDS 3.2 Sonderingcurve'
    // and is content with this one.
    Definitions definitions{"SONDERING", "SDS 3.2 SONDERINGCURVE"};
    kzlClass_LocatieKaart map;
    ScriptedUi ui;
    std::string report;
};

TEST_F(SonderingLezerTest, ReadsSampleConeTestIntoOneSoundingLocation) {
    ASSERT_EQ(Read({sample("cpt.gef")}), 0);
    const kzlClass_Locatie& location = OnlyLocation();
    EXPECT_EQ(location.GetId(), "CPTU17.8 + 83BITE");
    // The same position stands here twice: in millimetres, 79578.38 m as 79578380, and rounded to
    // whole metres, 79578 and 424839. The identification is quoted because it contains blanks.
    EXPECT_EQ(location.GetKopgegevens(),
              "XCO=79578380. YCO=424838970. OBJECT_TYPE=Sondering BNR='CPTU17.8 + 83BITE' "
              "X_RD_CRD=79578 Y_RD_CRD=424839 CS=RD RV=NAP ");
    EXPECT_EQ(location.GetX(), 79578380);
    EXPECT_EQ(location.GetY(), 424838970);
    EXPECT_EQ(location.GetMaaiveld(), -90);
    // Its corrected depth, not its penetration length of 20.050 m.
    EXPECT_EQ(location.GetAbsoluteOnderdiepte(), 20004);
    EXPECT_EQ(location.GetDataDefinitie(), definitions.list.GetElements()[0]);
    EXPECT_EQ(location.GetCoordinaatSysteem(), "RD");

    ASSERT_EQ(location.GetKolomDataLijst().GetCount(), 1u);
    kzlClass_KolomData& curves = *location.GetKolomDataLijst().GetElements().front();
    EXPECT_EQ(curves.GetNaam(), "SONDERINGCURVES");
    EXPECT_EQ(curves.GetDataType(), "BSTR");
    EXPECT_EQ(curves.GetDataSoort(), 2);
    EXPECT_EQ(curves.GetKolomType(), 1);
    EXPECT_EQ(curves.GetKolomNummer(), 1);
    EXPECT_EQ(curves.GetDataDefinitie(), definitions.list.GetElements()[1]);
    EXPECT_EQ(curves.GetMaaiveld(), -90);
    // The channels follow the order of the columns, not of their numbers, which is why HELLING2
    // comes before HELLING1. The penetration length, column 1 of this file, has no entry.
    EXPECT_EQ(curves.GetKopgegevens(),
              "UNITS=\"CONUS:MPa;CORCON:MPa;PLKL:MPa;WRGT:%;WTR2:MPa;HELLING0:Graden;"
              "HELLING2:Graden;HELLING1:Graden;TVD:m\"");

    const auto records = Records(location);
    ASSERT_EQ(records.size(), 1004u);
    // The void of this file, -999999, comes out as -99999.000 in each curve. The corrected depth
    // of 0.000 is a real value, so the scan keeps its place at depth 0.
    EXPECT_EQ(records[0],
              std::make_pair(0, std::string("CONUS=-99999.000 CORCON=-99999.000 PLKL=-99999.000 "
                                            "WRGT=-99999.000 WTR2=-99999.000 HELLING0=-99999.000 "
                                            "HELLING2=-99999.000 HELLING1=-99999.000 TVD=0.000")));
    // The depth of a record is its TVD in millimetres: 0.010 m gives 10, and the 20.004 m of the
    // last scan gives 20004.
    EXPECT_EQ(records[1],
              std::make_pair(10, std::string("CONUS=0.013 CORCON=0.013 PLKL=0.002 WRGT=0.647 "
                                             "WTR2=0.000 HELLING0=1.071 HELLING2=0.522 "
                                             "HELLING1=-0.934 TVD=0.010")));
    EXPECT_EQ(records.back().first, 20004);
    for (const kzlClass_AttribuutWaarde* record : curves.GetAttribuutWaarden())
        ASSERT_EQ(record->GetDataType(), "BSTR");
    // Its dates written with commas in MEASUREMENTTEXT give surplus fields:
    // counted on one line of the report, each listed in the log.
    const std::string header = "De volgende GEF bestanden zijn ingelezen met fouten of "
                               "waarschuwingen:\r\n" +
                               sample("cpt.gef") + ":\r\n    ";
    EXPECT_EQ(report.rfind(header, 0), 0u) << report;
    // Then the depth it is drawn by.
    std::string line = report.substr(header.size());
    const std::string depth = "    De scans staan op hun gecorrigeerde diepte (kolom 10), niet op "
                              "de sondeerlengte.\r\n";
    // This has to stop the test: with a shorter line the unsigned subtraction below would wrap
    // round to a huge position and substr would throw. The check against kind further down serves
    // the same purpose.
    ASSERT_GT(line.size(), depth.size());
    EXPECT_EQ(line.substr(line.size() - depth.size()), depth) << line;
    line.resize(line.size() - depth.size());
    // The first line end is also the last two characters, so nothing else can stand between the
    // file name and the depth line.
    EXPECT_EQ(line.find("\r\n"), line.size() - 2) << "one line: " << line;
    const std::string kind = " x meer velden dan het sleutelwoord heeft), zie het logboek\r\n";
    ASSERT_GT(line.size(), kind.size());
    EXPECT_EQ(line.substr(line.size() - kind.size()), kind) << line;
    // The line starts with its count, which has to equal the number of logged lines, as each
    // surplus field is logged by itself.
    EXPECT_EQ(line.substr(0, line.find(' ')), std::to_string(ui.logged.size())) << line;
    ASSERT_FALSE(ui.logged.empty());
    EXPECT_EQ(ui.logged.front(), sample("cpt.gef") +
                                     ": GEF 56 (waarschuwing): meer velden dan het sleutelwoord "
                                     "heeft "
                                     "[101, 3]");
}

TEST_F(SonderingLezerTest, ReadsEveryFileInTheOrderChosen) {
    // Sorted by name cpt.gef would come first, so this order shows that the files are not sorted.
    ASSERT_EQ(Read({sample("cpt2.gef"), sample("cpt.gef")}), 0);
    const auto& locations = map.GetLocaties().GetElements();
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]->GetId(), "N04-25");
    EXPECT_EQ(locations[0]->GetX(), 116509000);
    EXPECT_EQ(locations[0]->GetY(), 469890000);
    EXPECT_EQ(locations[0]->GetMaaiveld(), -1630);
    // The data decide: the scans past LASTSCAN are drawn, and the column
    // reaches the deepest of them.
    EXPECT_EQ(locations[0]->GetAbsoluteOnderdiepte(), 10380);
    EXPECT_EQ(Records(*locations[0]).size(), 1039u);
    EXPECT_EQ(locations[1]->GetId(), "CPTU17.8 + 83BITE");
}

TEST_F(SonderingLezerTest, DamagedFilesAreReportedAndSkipped) {
    const std::string damaged =
        write("kapot.gef", "#GEFID= 1, 1, 0\n#COLUMN= 2\n1.0 2.0\n\x01\x02");
    const std::string missing = (folder().path() / "weg.gef").string();
    ASSERT_EQ(Read({damaged, sample("cpt_voids.gef"), sample("cpt2.gef"), missing}), 0);
    EXPECT_EQ(OnlyLocation().GetId(), "N04-25");
    EXPECT_EQ(report.rfind("De volgende GEF bestanden zijn niet ingelezen:\r\n", 0), 0u);
    // A file that does not exist is reported in the same form as one with bad content, with a GEF
    // code after its name, and does not end the run.
    for (const std::string& file : {damaged, sample("cpt_voids.gef"), missing})
        EXPECT_NE(report.find(file + ": GEF "), std::string::npos) << report;
    // The blank after the colon matters. A refused file has its reason on the same line, while a
    // file read with warnings has a line end after the colon, so cpt2.gef may be listed in that
    // second way.
    EXPECT_EQ(report.find(sample("cpt2.gef") + ": "), std::string::npos) << report;
    EXPECT_EQ(ui.reports, std::vector<std::string>{report});
}

// A file that is read but carries errors or warnings is listed with them, so
// that rows left out or missing positions do not go unseen.
TEST_F(SonderingLezerTest, FilesReadWithErrorsOrWarningsAreReported) {
    // Row 2 has one value where two are needed. That is an error, yet the file still gives a
    // location.
    const std::string shortRow =
        write("kort.gef", gefFile(twoColumns + "#XYID= 31000, 1, 2\n#ZID= 31000, 0\n",
                                  "0.5 1.0\n1.0\n1.5 2.0\n"));
    // An #XYID without fields is only a warning: the location is made at 0, 0 and its coordinate
    // system becomes a question mark, as the last check of this test shows.
    const std::string noPosition =
        write("zonder.gef", gefFile(twoColumns + "#XYID=\n#ZID= 31000, 0\n", "0.5 1.0\n1.0 2.0\n"));
    ASSERT_EQ(Read({shortRow, sample("cpt2.gef"), noPosition}), 0);
    EXPECT_EQ(map.GetLocaties().GetCount(), 3u);
    EXPECT_EQ(report.rfind("De volgende GEF bestanden zijn ingelezen met fouten of waarschuwingen:"
                           "\r\n" +
                               shortRow + ":\r\n    GEF 1012 (fout): ",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find("rij 2 heeft minder dan 2 waarden"), std::string::npos) << report;
    // Errors are written out in the report, as for row 2 above, but warnings are only counted
    // there; their full text has to be looked for in the log.
    EXPECT_NE(report.find(noPosition + ":\r\n    1 waarschuwing ("), std::string::npos) << report;
    EXPECT_NE(std::find_if(ui.logged.begin(), ui.logged.end(),
                           [&](const std::string& line) {
                               return line.rfind(noPosition + ": GEF 43 (waarschuwing): ", 0) ==
                                          0 &&
                                      line.find("#XYID mist veld 1") != std::string::npos;
                           }),
              ui.logged.end());
    // These two comparisons also prove that cpt2.gef is listed. A name not found gives npos, the
    // largest value, and could not be less than the position of the last file.
    EXPECT_LT(report.find(shortRow), report.find(sample("cpt2.gef")));
    EXPECT_LT(report.find(sample("cpt2.gef")), report.find(noPosition));
    EXPECT_EQ(ui.reports, std::vector<std::string>{report});
    EXPECT_EQ(map.GetLocaties().GetElements()[2]->GetKopgegevens(),
              "XCO=0. YCO=0. OBJECT_TYPE=Sondering CS=? RV=NAP ");
}

// A penetration length below ground or one that stands in for a void is no
// depth: the scan is left out with a warning, and the column ends at the
// deepest scan read. A curve value of the void with its sign turned is void.
TEST_F(SonderingLezerTest, NegativeAndVoidLikePenetrationLengthsAreLeftOutWithAWarning) {
    // The records of twoColumns are not used here, because the seven rows need their own #LASTSCAN
    // and both columns need a void.
    const std::string columns = "#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n"
                                "#COLUMNINFO= 2, MPa, cone resistance, 2\n"
                                "#COLUMNVOID= 1, 999.999\n#COLUMNVOID= 2, 999.999\n";
    const std::string file =
        write("stray.gef", gefFile(columns + "#LASTSCAN= 7\n#ZID= 31000, 0\n#XYID= 31000, 1, 2\n",
                                   "-999.999 1.0\n0.5 -999.999\n-0.2 3.0\n1.0 2.0\n9999.99 4.0\n"
                                   "999.999 5.0\n1.5 6.0\n"));
    ASSERT_EQ(Read({file}), 0);
    const kzlClass_Locatie& location = OnlyLocation();
    // The end depth is the 1.5 m of scan 7. Had the 9999.99 of scan 5 counted as a depth, it would
    // be 9999990.
    EXPECT_EQ(location.GetAbsoluteOnderdiepte(), 1500);
    using Record = std::pair<std::int32_t, std::string>;
    // Of seven scans three remain. Scan 2 keeps its depth of 0.5 m and only its curve value
    // becomes void, while scans 1, 3, 5 and 6 have no usable depth and are left out whole.
    EXPECT_EQ(Records(location),
              (std::vector<Record>{
                  {500, "CONUS=-99999.000"}, {1000, "CONUS=2.000"}, {1500, "CONUS=6.000"}}));
    const auto logged = [&](const std::string& text) {
        return std::any_of(ui.logged.begin(), ui.logged.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    // The 3 are scans 1 (-999.999), 3 (-0.2) and 5 (9999.99). Scan 6 holds exactly the declared
    // void, so it is left out without being counted.
    EXPECT_TRUE(logged("GEF 1013 (waarschuwing): scans zonder sondeerlengte (negatief, leeg of "
                       "alleen negens) overgeslagen: 3 keer in kolom 1, het eerst in scan 1 "
                       "(-999.999: lijkt op de lege waarde)"))
        << testing::PrintToString(ui.logged);
    EXPECT_TRUE(logged("GEF 1014 (waarschuwing): waarden die op de lege waarde lijken gelden als "
                       "leeg: 1 keer in kolom 2, het eerst in scan 2"))
        << testing::PrintToString(ui.logged);
    // The report counts the two kinds of warning, not the four values behind them.
    EXPECT_NE(report.find(file + ":\r\n    2 waarschuwingen ("), std::string::npos) << report;
}

// A long sounding is read in runs side by side: the records come in scan
// order, and the warnings count over all runs from the first scan on.
TEST_F(SonderingLezerTest, ALongSoundingReadsAsOneRunOfScans) {
    constexpr int scans = 50001;
    const std::string columns = "#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n"
                                "#COLUMNINFO= 2, MPa, cone resistance, 2\n"
                                "#COLUMNVOID= 2, 999.999\n#LASTSCAN= " +
                                std::to_string(scans) + "\n";
    // The values repeat only after 997 scans, so texts that end up at a neighbouring scan do not
    // go unseen.
    const auto cone = [](int scan) { return std::to_string(scan % 997) + ".5"; };
    std::string data;
    for (int scan = 1; scan <= scans; ++scan) {
        // The stray scans lie far apart. Their counts have to be added up over the file, and the
        // first one has to be named by its scan number in the file, not by its place within a run.
        const bool noDepth = scan == 30000 || scan == 40000;
        const bool voidLike = scan == 100 || scan == 45000;
        // The depth is put together from whole numbers, so no rounding comes in: scan 1234 gives
        // 12, 3 and 4, written as 12.34, and scan 5 gives 0.05. Read back in millimetres that is
        // the scan number times 10.
        data += (noDepth ? "-1.00"
                         : std::to_string(scan / 100) + "." + std::to_string(scan % 100 / 10) +
                               std::to_string(scan % 10)) +
                " " + (voidLike ? "-999.999" : cone(scan)) + "\n";
    }
    const std::string file = write("long.gef", gefFile(columns, data));
    ASSERT_EQ(Read({file}), 0);
    const auto records = Records(OnlyLocation());
    ASSERT_EQ(records.size(), std::size_t(scans - 2));
    // This index moves on only for scans that have a record, so it falls behind the scan number by
    // one more after scan 30000 and again after scan 40000.
    std::size_t at = 0;
    for (int scan = 1; scan <= scans; ++scan) {
        if (scan == 30000 || scan == 40000)
            continue;
        // Three decimals are expected: scan 5 is written as 5.5 and comes back as 5.500.
        const std::string value = scan == 100 || scan == 45000 ? "-99999.000" : cone(scan) + "00";
        ASSERT_EQ(records[at++], std::make_pair(scan * 10, "CONUS=" + value)) << scan;
    }
    EXPECT_EQ(OnlyLocation().GetAbsoluteOnderdiepte(), scans * 10);
    const auto logged = [&](const std::string& text) {
        return std::any_of(ui.logged.begin(), ui.logged.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged("overgeslagen: 2 keer in kolom 1, het eerst in scan 30000"))
        << testing::PrintToString(ui.logged);
    EXPECT_TRUE(logged("leeg: 2 keer in kolom 2, het eerst in scan 100"))
        << testing::PrintToString(ui.logged);
}

// A GEF borehole report is no sounding: it is refused, saying what it is.
TEST_F(SonderingLezerTest, AGefFileOfAnotherKindOfTestIsRefusedSayingWhatItIs) {
    EXPECT_EQ(Read({sample("example_bore.gef")}), ReadingFrame::statusFout);
    // The refused file leaves nothing in the map, which the second read of this test relies on
    // when it expects a single location.
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    EXPECT_NE(report.find(sample("example_bore.gef") +
                          ": het bestand is geen sondering (GEF-CPT-Report) maar een "
                          "GEF-BORE-Report (boorbeschrijving)"),
              std::string::npos)
        << report;
    // Apart from its #PROCEDURECODE this file is a valid sounding with two good rows, so that
    // record alone makes the reader refuse it.
    const std::string dissipation =
        write("diss.gef", gefFile(twoColumns + "#PROCEDURECODE= GEF-DISS-Report, 1, 0, 0\n",
                                  "0.5 1.0\n1.0 2.0\n"));
    EXPECT_EQ(Read({dissipation, sample("cpt.gef")}), 0);
    EXPECT_EQ(OnlyLocation().GetId(), "CPTU17.8 + 83BITE");
    EXPECT_NE(report.find("maar een GEF-DISS-Report (dissipatietest)"), std::string::npos)
        << report;
}

// The records are added after those of twoColumns, and header is the exact text expected from
// GetKopgegevens, including the blank at its end.
struct HeaderCase {
    const char* name;
    std::string records;
    std::string header;
};

// Rounding to metres comes after the millimetre items: 0.25 m gives XCO=250 and X_RD_CRD=0, 0.75 m
// gives YCO=750 and Y_RD_CRD=1, and the half in 500000.5 goes up to 500001. The 2000000 m in the
// second case gives 2000000000 mm, close below the largest signed 32-bit number, 2147483647.
const HeaderCase headerCases[] = {
    {"rd coordinates round to whole metres after the millimetre items",
     "#TESTID= S1\n#XYID= 31000, 0.25, 0.75\n#ZID= 31000, 1.25\n",
     "XCO=250. YCO=750. OBJECT_TYPE=Sondering BNR=S1 X_RD_CRD=0 Y_RD_CRD=1 CS=RD RV=NAP "},
    {"utm coordinates", "#TESTID= S1\n#XYID= 31001, 500000.5, 2000000\n#ZID= 1, 0\n",
     "XCO=500000500. YCO=2000000000. OBJECT_TYPE=Sondering BNR=S1 X_UTM_CRD=500001 "
     "Y_UTM_CRD=2000000 CS=U3N50 RV=LWS "},
    {"other coordinate systems give no coordinate items", "#TESTID= S1\n#XYID= 31002, 1, 2\n",
     "XCO=1000. YCO=2000. OBJECT_TYPE=Sondering BNR=S1 CS=U9N50 RV=? "},
    {"height and coordinate systems by code", "#TESTID= S1\n#XYID= 49000, 0, 0\n#ZID= 32001, 0\n",
     "XCO=0. YCO=0. OBJECT_TYPE=Sondering BNR=S1 CS=GK RV=TAW "},
    {"an identification with a blank is quoted",
     "#TESTID= put 7\n#XYID= 32000, 0, 0\n#ZID= 49000, 0\n",
     "XCO=0. YCO=0. OBJECT_TYPE=Sondering BNR='put 7' CS=BL RV=DNN "},
    {"without identification or positions", "", "XCO=0. YCO=0. OBJECT_TYPE=Sondering CS=? RV=? "},
};

TEST_F(SonderingLezerTest, BuildsHeaderDataFromPositionAndSystems) {
    for (const HeaderCase& test : headerCases) {
        SCOPED_TRACE(test.name);
        // The map outlives each turn of the loop, so without emptying it OnlyLocation would find
        // two locations in the second case.
        map.Leegmaken();
        ASSERT_EQ(Read({write("s.gef", gefFile(twoColumns + test.records, "0.5 1.0\n1.0 2.0\n"))}),
                  0);
        EXPECT_EQ(OnlyLocation().GetKopgegevens(), test.header);
    }
}

TEST_F(SonderingLezerTest, GroundLevelIsInMillimetres) {
    ASSERT_EQ(Read({write("s.gef", gefFile(twoColumns + "#ZID= 31000, 1.25\n", "0.5 1\n1 2\n"))}),
              0);
    // The 1.25 m of #ZID has to arrive both on the location and on its curve data, which keeps a
    // ground level of its own.
    EXPECT_EQ(OnlyLocation().GetMaaiveld(), 1250);
    EXPECT_EQ(OnlyLocation().GetKolomDataLijst().GetElements().front()->GetMaaiveld(), 1250);
}

TEST_F(SonderingLezerTest, ScanTextsNameChannelsAndMarkVoids) {
    // The penetration length is not the first column: depths and the end
    // depth still come from it; a channel without a CPT code is named by
    // its column; the void is written as -99999.
    const std::string records = "#TESTID= S1\n#COLUMN= 3\n"
                                "#COLUMNINFO= 1, MPa, cone resistance, 2\n"
                                "#COLUMNINFO= 2, m, penetration length, 1\n"
                                "#COLUMNINFO= 3, MPa, pore pressure u2, 25\n"
                                "#COLUMNVOID= 1, 9999\n#LASTSCAN= 2\n";
    // In the first row column 2 gives the depth, 1.0 m or 1000, the 9999 of column 1 is void and
    // the 0.1 of column 3 becomes 0.100. The second row ends the column at 1.25 m.
    ASSERT_EQ(Read({write("s.gef", gefFile(records, "9999 1.0 0.1\n2.5 1.25 0.25\n"))}), 0);
    const kzlClass_Locatie& location = OnlyLocation();
    EXPECT_EQ(location.GetAbsoluteOnderdiepte(), 1250);
    EXPECT_EQ(Records(location), (std::vector<std::pair<std::int32_t, std::string>>{
                                     {1000, "CONUS=-99999.000 POREPRESSUREU2=0.100"},
                                     {1250, "CONUS=2.500 POREPRESSUREU2=0.250"}}));
    EXPECT_EQ(location.GetKolomDataLijst().GetElements().front()->GetKopgegevens(),
              "UNITS=\"PENETRATIONLENGTH:m;POREPRESSUREU2:MPa\"");
}

// A scan whose depth is void has no place in the column: it is left out, so
// it never counts as data above the ground.
TEST_F(SonderingLezerTest, AScanWithAVoidDepthIsLeftOut) {
    const std::string records = twoColumns + "#COLUMNVOID= 1, -9999\n";
    ASSERT_EQ(Read({write("s.gef", gefFile(records, "-9999 1\n1 2\n"))}), 0);
    EXPECT_EQ(Records(OnlyLocation()),
              (std::vector<std::pair<std::int32_t, std::string>>{{1000, "CONUS=2.000"}}));
}

// The scan texts are built item by item as AppendCode builds them, from the
// values as the GEF reader gives them.
TEST_F(SonderingLezerTest, ScanTextsAreTheCodeTextsOfTheValuesRead) {
    const std::string records = "#TESTID= S1\n#COLUMN= 6\n"
                                "#COLUMNINFO= 1, m, penetration length, 1\n"
                                "#COLUMNINFO= 2, MPa, cone resistance, 2\n"
                                "#COLUMNINFO= 3, MPa, pore pressure u2, 25\n"
                                "#COLUMNINFO= 4, %, friction ratio, 4\n"
                                "#COLUMNINFO= 5, -, Helling N-Z, 9\n"
                                "#COLUMNINFO= 6, s, tijd x, 30\n"
                                "#COLUMNVOID= 2, -9999\n#COLUMNVOID= 3, 999.9\n"
                                "#LASTSCAN= 2000\n";
    // The seed is fixed and the numbers are taken with % instead of a distribution, whose results
    // may differ between standard libraries, so a failure can be repeated.
    std::mt19937 random(51);
    const auto number = [&] {
        const int decimals = int(random() % 8);
        std::string text = std::to_string(random() % 10000000);
        if (decimals > 0) {
            // Zeros are put in front until at least one digit stands before the point. With 5 and
            // three decimals, 3 + 1 - 1 = 3 zeros give 0005, and the point then makes it 0.005.
            text.insert(0, std::size_t(std::max(0, decimals + 1 - int(text.size()))), '0');
            text.insert(text.size() - std::size_t(decimals), ".");
        }
        return (random() % 3 == 0 ? "-" : "") + text;
    };
    std::string data;
    // The values as written, scan by scan.
    std::vector<std::vector<std::string>> written;
    for (int scan = 1; scan <= 2000; ++scan) {
        // Depths run from 1.5 to 2000.5 m and are never negative or void, so no scan is left out
        // and record and scan number stay in step.
        data += std::to_string(scan) + ".5";
        written.emplace_back();
        for (int column = 2; column <= 6; ++column) {
            // About one value in ten is the void: -9999 in column 2 and 999.9 in the others, of
            // which only column 3 declares it in the header.
            written.back().push_back(
                random() % 10 == 0 ? std::string(column == 2 ? "-9999" : "999.9") : number());
            data += " " + written.back().back();
        }
        data += "\n";
    }
    // A value of whole thousandths with three decimals, any other as
    // written, without trailing zeros.
    const auto asRead = [](std::string text, double value) {
        if (text.find('.') != std::string::npos)
            text.erase(text.find_last_not_of('0') + 1);
        const std::size_t point = text.find('.');
        if (point == std::string::npos || text.size() - point - 1 <= 3)
            return DoubleToStr(value, 3);
        return text;
    };
    const std::string path = write("s.gef", gefFile(records, data));
    ASSERT_EQ(Read({path}), 0);

    // The file is read a second time with the GEF reader alone, so the expected texts do not
    // depend on how SonderingLezer goes through the scans.
    gef_context gef;
    ASSERT_TRUE(gef_read_file(gef, path));
    std::vector<std::string> expected;
    for (int scan = 1; scan <= gef_get_row_count(gef); ++scan) {
        std::string text;
        for (int column = 2; column <= 6; ++column) {
            // An exact comparison with the void works here because both numbers are read from the
            // same written text, -9999 or 999.9.
            const double value = gef_get_value(gef, column, scan);
            AppendCode(SonderingLezer::KanaalNaam(gef_get_column_quantity(gef, column),
                                                  gef_get_column_name(gef, column).value_or("")),
                       value == gef_get_column_void(gef, column)
                           ? "-99999.000"
                           : asRead(written[std::size_t(scan - 1)][std::size_t(column - 2)], value),
                       text, false);
        }
        expected.push_back(text);
    }
    std::vector<std::string> texts;
    for (const auto& [depth, text] : Records(OnlyLocation()))
        texts.push_back(text);
    // The expected texts follow the row count of the reader, so two empty lists would also be
    // equal; the fixed number rules that out.
    EXPECT_EQ(texts.size(), 2000u);
    EXPECT_EQ(texts, expected);
}

TEST(SonderingKanaal, NamesChannelsByQuantityOrColumnName) {
    const std::pair<int, const char*> codes[] = {
        {2, "CONUS"}, {3, "PLKL"},     {4, "WRGT"},     {5, "WTR1"},      {6, "WTR2"},
        {7, "WTR3"},  {8, "HELLING0"}, {9, "HELLING1"}, {10, "HELLING2"}, {11, "TVD"},
        {12, "TIJD"}, {13, "CORCON"},  {14, "NETCON"},  {15, "BQ"},       {16, "CWG"},
        {17, "VG"},   {18, "IWTR"},    {19, "TVG"},     {20, "EVG"}};
    // Quantities 2 to 20 have a fixed code and the column name plays no part.
    for (const auto& [quantity, channel] : codes)
        EXPECT_EQ(SonderingLezer::KanaalNaam(quantity, "kolom"), channel) << quantity;
    // Here 1 and 21 lie just outside the range with codes. The name is then taken from the column,
    // in capitals and without blanks, also without the one at its end.
    for (const int other : {-3, 1, 21, 25})
        EXPECT_EQ(SonderingLezer::KanaalNaam(other, "Pore pressure u2 "), "POREPRESSUREU2");
}

TEST_F(SonderingLezerTest, MissingDefinitionIsReplacedByTheChosenOne) {
    Definitions only{"SDS 3.2 SONDERINGCURVE", "BORING"};
    ui.boxes.script(platform::AnswerYes);
    ui.definition = only.list.GetElements()[1];
    // The reader and frame are made here because Read would use the definitions of the fixture, in
    // which nothing is missing.
    SonderingLezer reader({sample("cpt2.gef")});
    ReadingFrame frame(&map, &only.list, reader);
    ASSERT_EQ(frame.Voer(ui), 0);
    EXPECT_EQ(OnlyLocation().GetDataDefinitie(), ui.definition);
    // One question is enough: the definition of the curves is in the list, so only the one for the
    // location is asked for.
    ASSERT_EQ(ui.boxes.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes.boxes()[0],
              (platform::MessageBox{"De datadefinitie 'SONDERING' bestaat niet.\nWilt u een "
                                    "alternatieve data definitie kiezen ?",
                                    "Tarvik Sbb5 template", platform::Buttons::YesNo,
                                    platform::Icon::Warning, platform::AnswerYes}));
    EXPECT_EQ(ui.definitionTitles,
              std::vector<std::string>{"Kies alternatieve datadefinitie voor 'SONDERING'"});
}

TEST_F(SonderingLezerTest, ReadingDoesNotStartWithoutDefinitionOrMap) {
    struct Case {
        const char* name;
        bool withMap;
        int answer; // to the definition question; 0: none asked
        const char* box;
    };
    const Case cases[] = {
        {"question answered no", true, platform::AnswerNo,
         "De datadefinitie 'SDS 3.2 Sonderingcurve' bestaat niet.\nWilt u een alternatieve data "
         "definitie kiezen ?"},
        {"nothing chosen", true, platform::AnswerYes,
         "De datadefinitie 'SDS 3.2 Sonderingcurve' bestaat niet.\nWilt u een alternatieve data "
         "definitie kiezen ?"},
        {"no location map", false, platform::AnswerOk,
         "Locatiekaart is null.\nKZL SERVICE MESSAGE:\nBOOL dlg_GetSonderingData::OnInitDialog()"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Definitions onlyLocation{"Sondering"};
        // A new ui for each case starts with no boxes and no chosen definition; in the second case
        // the answer is therefore yes, but nothing is chosen.
        ScriptedUi user;
        user.boxes.script(test.answer);
        SonderingLezer reader({sample("cpt2.gef")});
        // Without a map only the message about the map appears, though the curve definition is
        // missing in that case too, so the map is checked before the question is asked.
        ReadingFrame frame(test.withMap ? &map : nullptr, &onlyLocation.list, reader);
        EXPECT_EQ(frame.Voer(user), ReadingFrame::statusNietGestart);
        EXPECT_TRUE(map.GetLocaties().IsEmpty());
        ASSERT_EQ(user.boxes.boxes().size(), 1u);
        EXPECT_EQ(user.boxes.boxes()[0].text, test.box);
    }
}

} // namespace
