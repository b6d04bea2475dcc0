/*
 * Checks BoorgatLezer by whole readings: a test writes a small LAS file or takes a sample, reads
 * it through ReadingFrame with a scripted user interface, and compares the location map, as dump
 * text or by its objects, with what is expected. Read leaves the report and closing line in the
 * fixture for later checks. The map stays filled between readings, so a loop over cases empties it
 * first or gives each case its own well.
 */
#include "plugins/templates/las/boorgat_lezer.h"

#include "framework/contracts/talvenor_template_interface.h"
#include "framework/kolom_data.h"
#include "plugins/templates/common/tests/support/location_map_dump.h"
#include "plugins/templates/common/tests/support/scripted_template_ui.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/locatie_kaart.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using templatetest::Definitions;
using templatetest::Dump;
using templatetest::sample;
using templatetest::ScriptedUi;

class BoorgatLezerTest : public testsupport::TemporaryFolderTest {
protected:
    // Runs one reading of the given files into the map and returns the frame's status. Nothing is
    // cleared beforehand, so locations from an earlier call are still there. The report and
    // closing line are kept whatever the status, since tests of refused files look for the reason
    // in them.
    std::int32_t Read(std::vector<std::string> files) {
        BoorgatLezer reader(std::move(files));
        ReadingFrame frame(&map, &definitions.list, reader);
        const std::int32_t status = frame.Voer(ui);
        report = reader.Verslag();
        closingLine = reader.Afsluitregel();
        return status;
    }

    // Builds an unwrapped LAS 2.0 file around the three texts and returns its path. The well and
    // curve texts must each end in a line break, since the next section's ~ line is joined
    // straight on; an empty data text gives a data section without rows. The counter gives each
    // file in a test its own name: put1.las, put2.las and so on.
    std::string Write(const std::string& well, const std::string& curves, const std::string& data) {
        return folder()
            .write("put" + std::to_string(++files) + ".las",
                   "~VERSION INFORMATION\n VERS.   2.0 : LAS\n WRAP.   NO  : ONE LINE\n"
                   "~WELL INFORMATION\n" +
                       well + "~CURVE INFORMATION\n" + curves + "~A\n" + data)
            .string();
    }

    // Locations get the first definition and their column data the second; tests reach them as
    // elements 0 and 1 of the list.
    Definitions definitions{"BORING", "BOORGATMETING"};
    kzlClass_LocatieKaart map;
    ScriptedUi ui;
    std::string report;
    std::string closingLine;
    int files = 0;

    // The column data of the well's location.
    kzlClass_KolomData& Column(const std::string& well) {
        return *map.ZoekLocatie(well)->GetKolomDataLijst().GetElements()[0];
    }
    // Its records, one line each: "    code text".
    static std::string Records(const kzlClass_KolomData& column) {
        std::string text;
        for (const kzlClass_AttribuutWaarde* record : column.GetAttribuutWaarden())
            text +=
                "    " + std::to_string(record->GetCode()) + " " + record->GetWaardeTekst() + "\n";
        return text;
    }

    // The depth of the file's first record.
    std::int32_t FirstCode() const {
        return map.GetLocaties()
            .GetElements()[0]
            ->GetKolomDataLijst()
            .GetElements()[0]
            ->GetAttribuutWaarden()
            .GetElements()[0]
            ->GetCode();
    }
};

const std::string sampleUnits =
    "UNITS=\"DT:US/M;RHOB:K/M3;NPHI:V/V;SFLU:OHMM;SFLA:OHMM;ILM:OHMM;ILD:OHMM\"";
// Stops after the last name because the ILD value is what differs between the expected rows:
// 105.600, or -99999.000 where it is missing.
const std::string sampleRow =
    "DT=123.450 RHOB=2550.000 NPHI=0.450 SFLU=123.450 SFLA=123.450 ILM=110.200 ILD=";

TEST_F(BoorgatLezerTest, SampleLogsBecomeBoreholeLocationsWithTheirMeasurements) {
    struct Case {
        const char* file;
        std::string dump;
    };
    // The number after the units counts the records, while only the first and last are written
    // out: 3 records show as 1670000 and 1669750. A name with blanks stands in quotes in BNR but
    // not as the location's own name.
    const Case cases[] = {
        {"2.0_sample_2.0.las", "AAAAA_2 | 0 0 0 1670000 | OBJECT_TYPE=Boorgat BNR=AAAAA_2 \n"
                               "  group BOORGATMETING\t\n"
                               "  BOORGATMETINGEN 1.1 0 | " +
                                   sampleUnits +
                                   " | 3\n"
                                   "    1670000 " +
                                   sampleRow +
                                   "105.600\n"
                                   "    1669750 " +
                                   sampleRow + "105.600\n"},
        {"sample_null.las",
         "ANY ET AL OIL WELL #12 | 0 0 0 1670000 | OBJECT_TYPE=Boorgat BNR='ANY ET AL OIL WELL "
         "#12' \n"
         "  group BOORGATMETING\t\n"
         "  BOORGATMETINGEN 1.1 0 | " +
             sampleUnits +
             " | 3\n"
             "    1670000 " +
             sampleRow +
             "105.600\n"
             "    1669750 " +
             sampleRow + "-99999.000\n"},
        // The position stands in the parameter section; a northing in
        // millimetres does not fit the location's 32 bits and stays 0. The
        // shortened file's data end at 18 m, its STOP at 136.6 m.
        {"6038187_v1.2_short.las",
         "Scorpio E1 | 560160000 0 0 18000 | XCO=0560160 YCO=6686430 OBJECT_TYPE=Boorgat "
         "BNR='Scorpio E1' \n"
         "  group BOORGATMETING\t\n"
         "  BOORGATMETINGEN 1.1 0 | "
         "UNITS=\"CALI:MM;DFAR:G/CM3;DNEAR:G/CM3;GAMN:GAPI;NEUT:CPS;PR:OHM/M;"
         "SP:MV;COND:MS/M\" | 121\n"
         "    12000 CALI=101.780 DFAR=0.883 DNEAR=0.814 GAMN=65.0846 NEUT=1152.010 PR=50499.900 "
         "SP=100.592 COND=822.680\n"
         "    18000 CALI=101.259 DFAR=1.381 DNEAR=1.426 GAMN=88.3241 NEUT=1347.000 PR=50499.900 "
         "SP=100.562 COND=65.3776\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        map.Leegmaken();
        EXPECT_EQ(Read({sample(test.file)}), 0);
        EXPECT_EQ(Dump(map, true), test.dump);
        const kzlClass_Locatie& location = *map.GetLocaties().GetElements().front();
        EXPECT_EQ(location.GetDataDefinitie(), definitions.list.GetElements()[0]);
        EXPECT_EQ(location.GetKolomDataLijst().GetElements().front()->GetDataDefinitie(),
                  definitions.list.GetElements()[1]);
    }
}

// The second sample names the same well, AAAAA_2, so it adds a second column of 3 records to the
// location the first one made, and no message box is raised over it.
TEST_F(BoorgatLezerTest, TwoLogsOfOneWellShareItsLocation) {
    ASSERT_EQ(Read({sample("2.0_sample_2.0.las"), sample("2.0_sample_2.0_tab_dlm.las")}), 0);
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    const kzlClass_Locatie& location = *map.GetLocaties().GetElements().front();
    EXPECT_EQ(location.GetId(), "AAAAA_2");
    ASSERT_EQ(location.GetKolomDataLijst().GetCount(), 2u);
    for (kzlClass_KolomData* column : location.GetKolomDataLijst()) {
        EXPECT_EQ(column->GetNaam(), "BOORGATMETINGEN");
        EXPECT_EQ(column->GetAttribuutWaarden().GetCount(), 3u);
    }
    EXPECT_TRUE(ui.boxes.boxes().empty());
}

TEST_F(BoorgatLezerTest, PositionsAndDepthsFollowTheirUnits) {
    const std::string file = Write("STOP.FT   100.0 :\nNULL.     -999.25 :\nWELL.     B'12 :\n"
                                   "X   .     12.9 :\nY   .     451234.5 :\n",
                                   "DEPT.ft  :\nGR  .API :\n", "10.0  -999.25\n10.5  55\n");
    ASSERT_EQ(Read({file}), 0);
    EXPECT_EQ(Dump(map), "B'12 | 12900 451234500 0 3200 | XCO=12.9 YCO=451234.5 "
                         "OBJECT_TYPE=Boorgat BNR=B12 \n"
                         "  group BOORGATMETING\t\n"
                         "  BOORGATMETINGEN 1.1 0 | UNITS=\"GR:API\" | 2\n"
                         "    3048 GR=-99999.000\n"
                         "    3200 GR=55.000\n");
}

// A Windows-1252 line reads byte for byte: 0x81 before six digits is
// itself and the digits, never a carried letter.
TEST_F(BoorgatLezerTest, AWellNameReadsEveryByteAsItself) {
    // The literal is split after \x81 because a hexadecimal escape takes in as many hex digits as
    // follow it; in one piece, 000141 would become part of the escape.
    const std::string file = Write("WELL.     W\x81"
                                   "000141Z :\n",
                                   "DEPT.M  :\nGR  .API :\n", "10.0  55\n");
    ASSERT_EQ(Read({file}), 0);
    const std::string dump = Dump(map);
    EXPECT_EQ(dump.substr(0, dump.find(' ')), "W\x81"
                                              "000081000141Z");
}

TEST_F(BoorgatLezerTest, DepthsConvertByTheirUnitInAnyCase) {
    // Each code is 12.345 in the given unit, to the nearest millimetre: 12.345 x 304.8 = 3762.756
    // gives 3763 for feet, and 12.345 x 25.4 = 313.563 gives 314 for inches. Brackets and letter
    // case make no difference. A DEPT curve without a unit gives 12, the same as mm.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"M", 12345},   {"m", 12345}, {"METER", 12345}, {"Metres", 12345}, {"[M]", 12345},
        {"CM", 123},    {"mm", 12},   {"F", 3763},      {"Ft", 3763},      {"FEET", 3763},
        {"(ft)", 3763}, {"IN", 314},  {".1IN", 31},     {"", 12},
    };
    for (const auto& [unit, code] : cases) {
        SCOPED_TRACE(unit);
        map.Leegmaken();
        const std::string file =
            Write("WELL. P1 :\n", "DEPT." + std::string(unit) + " :\nGR. :\n", "12.345 1\n");
        ASSERT_EQ(Read({file}), 0);
        EXPECT_EQ(map.GetLocaties()
                      .GetElements()[0]
                      ->GetKolomDataLijst()
                      .GetElements()[0]
                      ->GetAttribuutWaarden()
                      .GetElements()[0]
                      ->GetCode(),
                  code);
    }
}

// An unknown unit refuses the file whether it stands at the depth curve or, as with KM, at STOP
// while the depth curve itself is in metres. With no other file in the reading, the status is then
// an error.
TEST_F(BoorgatLezerTest, ADepthInAnUnknownUnitIsRefusedByName) {
    const std::string file = Write("WELL. P1 :\n", "DEPT.API :\nGR. :\n", "12.345 1\n");
    EXPECT_EQ(Read({file}), ReadingFrame::statusFout);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    EXPECT_NE(report.find(file + ":\r\n    De diepte-eenheid \"API\" is onbekend"),
              std::string::npos)
        << report;
    const std::string stop = Write("STOP.KM 1.0 :\nWELL. P2 :\n", "DEPT.M :\n", "1.0\n");
    EXPECT_EQ(Read({stop}), ReadingFrame::statusFout);
    EXPECT_NE(report.find("\"KM\" is onbekend"), std::string::npos) << report;
}

// Whichever way a log runs and whatever its header says, its column ends at
// the deepest depth read; a header that disagrees with the data is a remark.
TEST_F(BoorgatLezerTest, TheColumnEndsAtTheDeepestDepthReadWhicheverWayTheLogRuns) {
    struct Case {
        const char* name;
        std::string well;
        std::string data;
        std::int32_t endDepth;
        bool headerRemark;
    };
    // The end depth is the deepest row in millimetres, also for a log that runs upward and ends at
    // its shallowest row. With no rows it comes from the header, as the deeper of STRT 901 and
    // STOP 900. The remark is expected in the two cases where the data reach 901 but STOP says 900
    // or 900.5.
    const Case cases[] = {
        {"downward", "STRT.M 900 :\nSTOP.M 901 :\nSTEP.M 0.5 :\n", "900 1\n900.5 2\n901 3\n",
         901000, false},
        {"upward", "STRT.M 901 :\nSTOP.M 900 :\nSTEP.M -0.5 :\n", "901 1\n900.5 2\n900 3\n", 901000,
         false},
        {"upward in feet", "STRT.FT 10 :\nSTOP.FT 9 :\nSTEP.FT -1 :\n", "10 1\n9 2\n", 3048, false},
        {"without start and stop", "", "900 1\n901 3\n", 901000, false},
        {"start equal to stop", "STRT.M 900 :\nSTOP.M 900 :\n", "900 1\n901 3\n", 901000, true},
        {"stop short of the data", "STRT.M 900 :\nSTOP.M 900.5 :\nSTEP.M 0.5 :\n",
         "900 1\n900.5 2\n901 3\n", 901000, true},
        {"without data", "STRT.M 901 :\nSTOP.M 900 :\n", "", 901000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        map.Leegmaken();
        // The case's name chooses the unit of the depth curve: a name ending in feet gives FT, so
        // renaming a case can change what it tests.
        const std::string unit = std::string(test.name).ends_with("feet") ? "FT" : "M";
        const std::string file =
            Write(test.well + "WELL. P1 :\n", "DEPT." + unit + " :\nGR.API :\n", test.data);
        ASSERT_EQ(Read({file}), 0);
        EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetAbsoluteOnderdiepte(), test.endDepth);
        EXPECT_EQ(report.find("in de kop wijken af") != std::string::npos, test.headerRemark)
            << report;
    }
}

// A second log of the well deepens its location as far as its data reach.
TEST_F(BoorgatLezerTest, ADeeperLogOfTheSameWellDeepensItsLocation) {
    // Read in both orders: after the deep log, the shallow one ending at 20 m must not bring the
    // bottom back up from 40000; after the shallow log, the deep one must lower it to 40000.
    const std::string shallow = Write("WELL. P1 :\n", "DEPT.M :\nGR.API :\n", "10 1\n20 2\n");
    const std::string deep = Write("WELL. P1 :\n", "DEPT.M :\nGR.API :\n", "30 1\n40 2\n");
    ASSERT_EQ(Read({deep, shallow}), 0);
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetAbsoluteOnderdiepte(), 40000);
    map.Leegmaken();
    ASSERT_EQ(Read({shallow, deep}), 0);
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetAbsoluteOnderdiepte(), 40000);
}

// LAS data are numbers or the null value: any other text is a missing value,
// counted per curve in the report; a row without a depth has no place.
TEST_F(BoorgatLezerTest, TextInTheDataIsAMissingValueCountedPerCurve) {
    // Four of the six rows are kept: the one starting with XX and the one whose depth is the NULL
    // value are dropped with their values. GR misses three values, ERR, (null) and -1.#IND0000,
    // while 12,5 is read with a decimal comma as 12.500. ZONE misses Zand, - and 2012-01-01.
    const std::string file = Write("NULL. -999.25 :\nWELL. P1 :\n", "DEPT.M :\nGR.API :\nZONE. :\n",
                                   "1.0 ERR Zand\n1.5 (null) 3\n2.0 -1.#IND0000 -\n"
                                   "2.5 12,5 2012-01-01\nXX 5 6\n-999.25 7 8\n");
    ASSERT_EQ(Read({file}), 0);
    EXPECT_EQ(Dump(map), "P1 | 0 0 0 2500 | OBJECT_TYPE=Boorgat BNR=P1 \n"
                         "  group BOORGATMETING\t\n"
                         "  BOORGATMETINGEN 1.1 0 | UNITS=\"GR:API;ZONE:\" | 4\n"
                         "    1000 GR=-99999.000 ZONE=-99999.000\n"
                         "    1500 GR=-99999.000 ZONE=3.000\n"
                         "    2000 GR=-99999.000 ZONE=-99999.000\n"
                         "    2500 GR=12.500 ZONE=-99999.000\n");
    for (const char* remark :
         {"Curve GR: 3 waarden zijn geen getal en gelden als ontbrekend (zoals \"ERR\").",
          "Curve ZONE: 3 waarden zijn geen getal en gelden als ontbrekend (zoals \"Zand\").",
          "2 rijen zonder diepte (geen getal of de NULL-waarde) overgeslagen."})
        EXPECT_NE(report.find(remark), std::string::npos) << remark << "\n" << report;
}

// A curve without a mnemonic has no code to be drawn by: its values and unit
// stay out of the records (the log names it by its place).
TEST_F(BoorgatLezerTest, ACurveWithoutAMnemonicStaysOutOfTheRecords) {
    // The last curve line starts with its dot, so no name stands before it. Its column still takes
    // up a place in the row: 2 goes to GR, and 3 is dropped with the curve.
    const std::string file =
        Write("WELL. P1 :\n", "DEPT.M :\nGR.API :\n .ILM .OHMM :\n", "1.0 2 3\n");
    ASSERT_EQ(Read({file}), 0);
    EXPECT_EQ(Dump(map), "P1 | 0 0 0 1000 | OBJECT_TYPE=Boorgat BNR=P1 \n"
                         "  group BOORGATMETING\t\n"
                         "  BOORGATMETINGEN 1.1 0 | UNITS=\"GR:API\" | 1\n"
                         "    1000 GR=2.000\n");
}

// The readings stay a table of numbers, which the analog column draws from
// in place; the records made from it when asked give each row's text. A
// line with more or fewer values than curves cannot say which is whose and
// is left out. A name
// holding a blank could be misread in a record text: such a log keeps its
// records as written.
TEST_F(BoorgatLezerTest, ReadingsAreHeldAsATableThatGivesTheRowsRecords) {
    struct Case {
        const char* name;
        std::string curves;
        std::string data;
        std::vector<std::string> tableCurves;
        std::string records;
    };
    // In the first case the rows at 10.5 and 10.75 have too few values, in the second the row at
    // 10.5 has one too many, and these leave no record. In the third the unnamed curve is not in
    // the table, yet its values 7 and 8 keep their place in the row, so ILD gets 2 and -3.25.
    const Case cases[] = {
        {"short lines are left out",
         "DEPT.M :\nGR.API :\nILD.OHMM :\nNPHI.V/V :\n",
         "10 50 2 0.3\n10.5 60\n10.75\n11 70 3 0.4\n",
         {"GR", "ILD", "NPHI"},
         "    10000 GR=50.000 ILD=2.000 NPHI=0.300\n"
         "    11000 GR=70.000 ILD=3.000 NPHI=0.400\n"},
        {"a line with a value too many is left out",
         "DEPT.M :\nGR.API :\nILD.OHMM :\n",
         "10 50 1\n10.5 55 1 9\n11 60 2\n",
         {"GR", "ILD"},
         "    10000 GR=50.000 ILD=1.000\n"
         "    11000 GR=60.000 ILD=2.000\n"},
        {"an unnamed curve between, a null and a text",
         "DEPT.M :\nGR.API :\n.OHMM :\nILD.OHMM :\n",
         "10 -999.25 7 2\n11 x 8 -3.25\n",
         {"GR", "ILD"},
         "    10000 GR=-99999.000 ILD=2.000\n"
         "    11000 GR=-99999.000 ILD=-3.250\n"},
    };
    for (const Case& geval : cases) {
        SCOPED_TRACE(geval.name);
        // Must be worked out before Write raises the counter, so that the well gets the number of
        // the file about to be written. The map is not emptied in this loop, and the new name lets
        // Column find this case's log.
        const std::string well = std::string("P") + std::to_string(files + 1);
        ASSERT_EQ(
            Read({Write("WELL. " + well + " :\nNULL. -999.25 :\n", geval.curves, geval.data)}), 0);
        kzlClass_KolomData& column = Column(well);
        const std::shared_ptr<const MeetTabel> table = column.GetMeetTabel();
        // Ends the test when there is no table, since the lines below read through the pointer.
        ASSERT_TRUE(table);
        std::vector<std::string> names;
        for (const MeetTabel::Curve& curve : table->GetCurven())
            names.push_back(curve.naam);
        EXPECT_EQ(names, geval.tableCurves);
        EXPECT_EQ(Records(column), geval.records);
    }

    // Written out by hand because Write adds no DLM line. A search for RAY= in this record text
    // would first hit the end of GAMMA RAY=50.000, so the column has no table and its record text
    // is checked instead.
    ASSERT_EQ(Read({folder()
                        .write("komma.las",
                               "~V\n VERS. 2.0 :\n WRAP. NO :\n DLM. COMMA :\n~W\n WELL. K1 :\n"
                               "~C\n DEPT.M :\n GAMMA RAY.API :\n RAY.API :\n"
                               "~A DEPT,GAMMA RAY,RAY\n10,50,7\n")
                        .string()}),
              0);
    kzlClass_KolomData& column = Column("K1");
    EXPECT_FALSE(column.GetMeetTabel());
    EXPECT_EQ(Records(column), "    10000 GAMMA RAY=50.000 RAY=7.000\n");
}

// The definition must carry these names before the file is read. KOLOMKOP:COMP and kolomkop:bs,
// the prefix in either case, each bring a value into the header ahead of the units; the name with
// #UOM and the plain GR add nothing.
TEST_F(BoorgatLezerTest, ColumnHeaderTakesTheValuesItsDefinitionNames) {
    for (const char* name : {"KOLOMKOP:COMP", "kolomkop:bs", "KOLOMKOP:COMP#UOM", "GR"}) {
        auto object = std::make_unique<kzlClass_DataObject>();
        object->SetNaam(name);
        definitions.list.GetElements()[1]->AddDataObject(std::move(object));
    }
    ASSERT_EQ(Read({sample("2.0_sample_2.0.las")}), 0);
    EXPECT_EQ(
        map.GetLocaties().GetElements()[0]->GetKolomDataLijst().GetElements()[0]->GetKopgegevens(),
        "COMP='ANY OIL COMPANY INC.' BS=200.0000 " + sampleUnits);
}

TEST_F(BoorgatLezerTest, AFileThatCannotBeReadMakesNoLocationAndIsListed) {
    // This path is never written, so the file cannot be opened; the other one exists but is not
    // accepted as LAS. Both must be listed in the same report.
    const std::string missing = (folder().path() / "weg.las").string();
    EXPECT_EQ(Read({sample("not_a_las_file.las"), missing}), ReadingFrame::statusFout);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    EXPECT_EQ(report.rfind("De volgende LAS bestanden zijn niet ingelezen:\r\n", 0), 0u) << report;
    for (const std::string& file : {sample("not_a_las_file.las"), missing})
        EXPECT_NE(report.find(file + ":\r\n    "), std::string::npos) << report;
    EXPECT_EQ(ui.reports, std::vector<std::string>{report});

    // Beside a file that reads, the reading succeeds and still lists it.
    ScriptedUi user;
    // Runs with a second user interface, since ui already holds the report of the first run and
    // would spoil the count of one. The map needs no emptying, as the first run put nothing in it.
    BoorgatLezer reader({missing, sample("2.0_sample_2.0.las")});
    ReadingFrame frame(&map, &definitions.list, reader);
    EXPECT_EQ(frame.Voer(user), template_status::ok);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    ASSERT_EQ(user.reports.size(), 1u);
    EXPECT_NE(user.reports[0].find(missing), std::string::npos);
}

// The index of a LAS 2.0 file is its first curve, whatever its name; the log
// says which curve was taken when it is not named DEPT.
TEST_F(BoorgatLezerTest, TheFirstCurveIsTheDepthWhenItsUnitIsALength) {
    // Whatever the name, 12.345 in the first curve is the depth: 12345 in metres, 3763 in feet. In
    // the last case the second curve, DEPT, holds 1 and would give 305 if it were taken.
    const struct {
        const char* curves;
        std::int32_t code;
        const char* remark;
    } cases[] = {
        {"MD.M :\nGR.API :\n", 12345, "De eerste curve, MD, is als diepte gelezen (eenheid M)."},
        {"D.FT :\nGR.API :\n", 3763, "De eerste curve, D, is als diepte gelezen (eenheid FT)."},
        {"ETIM.M :\nGR.API :\n", 12345, "De eerste curve, ETIM, is als diepte gelezen"},
        {"DEPTH.M :\nGR.API :\n", 12345, nullptr},
        // A second DEPT is a curve like any other.
        {"MD.M :\nDEPT.FT :\n", 12345, "De eerste curve, MD, is als diepte gelezen"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.curves);
        map.Leegmaken();
        ASSERT_EQ(Read({Write("WELL. P1 :\n", test.curves, "12.345 1\n12.5 2\n")}), 0);
        EXPECT_EQ(FirstCode(), test.code);
        // The pointer is tested first because find must not be given a null pointer.
        EXPECT_EQ(test.remark && report.find(test.remark) != std::string::npos,
                  test.remark != nullptr)
            << report;
    }
}

// A first curve that is no length (a time index, a unit no spelling knows, or
// none anywhere) is refused with the reason: its values are no depths.
TEST_F(BoorgatLezerTest, AFirstCurveThatIsNoDepthIsRefusedSayingWhy) {
    // The unit of the first curve decides: TIME.MS is refused although a DEPT curve in metres
    // follows it, since later curves do not take its place as the index. A first curve named DEPT
    // gets its own wording for an unknown unit.
    const struct {
        std::string well;
        const char* curves;
        const char* reason;
    } cases[] = {
        {"", "ETIM.S :\nGR.API :\n",
         "De eerste curve, ETIM, is de index maar geen diepte: de "
         "eenheid \"S\" is geen lengte"},
        {"", "TIME.MS :\nDEPT.M :\n", "De eerste curve, TIME, is de index maar geen diepte"},
        {"", "INDEX. :\nGR.API :\n", "De eerste curve, INDEX, is de index maar heeft geen eenheid"},
        {"", "DEPT.API :\nGR.API :\n", "De diepte-eenheid \"API\" is onbekend"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.curves);
        map.Leegmaken();
        const std::string file = Write(test.well + "WELL. P1 :\n", test.curves, "12.345 1\n");
        EXPECT_EQ(Read({file}), ReadingFrame::statusFout);
        EXPECT_TRUE(map.GetLocaties().IsEmpty());
        EXPECT_NE(report.find(file + ":\r\n    " + test.reason), std::string::npos) << report;
    }
}

// Without a curve section the names stand on the ~A line and the depth unit is
// that of STRT and STOP, as other readers take them; without such a unit the
// file is refused rather than read in a unit guessed.
TEST_F(BoorgatLezerTest, AFileWithoutCurveSectionTakesTheUnitOfTheWellSection) {
    // Written by hand because Write puts in a curve section. The two files share this header and
    // the data, and differ in their STRT and STOP lines.
    const std::string header = "~VERSION INFORMATION\n VERS. 2.0 :\n WRAP. NO :\n"
                               "~WELL INFORMATION\n WELL. P1 :\n";
    // DEPTH comes first on the ~A line and so takes the first value of each row, 1669.875 giving
    // 1669875. DT and RHOB have no unit and appear in UNITS with nothing after the colon.
    const std::string data = "~A DEPTH DT RHOB\n1670.0 123.45 2550\n1669.875 123.5 2551\n";
    const std::string withUnit = folder()
                                     .write("zonder_c.las", header +
                                                                " STRT.M 1670.0 :\n"
                                                                " STOP.M 1669.875 :\n" +
                                                                data)
                                     .string();
    ASSERT_EQ(Read({withUnit}), 0);
    EXPECT_EQ(Dump(map), "P1 | 0 0 0 1670000 | OBJECT_TYPE=Boorgat BNR=P1 \n"
                         "  group BOORGATMETING\t\n"
                         "  BOORGATMETINGEN 1.1 0 | UNITS=\"DT:;RHOB:\" | 2\n"
                         "    1670000 DT=123.450 RHOB=2550.000\n"
                         "    1669875 DT=123.500 RHOB=2551.000\n");
    EXPECT_NE(report.find("De eerste curve, DEPTH, is als diepte gelezen (eenheid M, van STRT en "
                          "STOP in ~W)."),
              std::string::npos)
        << report;

    // Emptied so that the check for no locations is about the second file alone.
    map.Leegmaken();
    const std::string withoutUnit =
        folder().write("zonder_eenheid.las", header + " STRT. 1670.0 :\n" + data).string();
    EXPECT_EQ(Read({withoutUnit}), ReadingFrame::statusFout);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    EXPECT_NE(report.find("Er is geen curvesectie (~C) en STRT en STOP in ~W hebben geen eenheid"),
              std::string::npos)
        << report;
}

// A log from which nothing can be drawn says so on one closing line, naming
// the curves left out; a log that draws has none.
TEST_F(BoorgatLezerTest, ALogThatDrawsNothingSaysSoOnTheClosingLine) {
    // Each reason follows the file's path on the closing line. One row gives a single depth, which
    // draws no more than no rows at all. The last case has rows at 1 and 11 m, covering 10 of the
    // 11 m below the surface, so it expects no remark on a small part of the column either.
    const struct {
        const char* name;
        const char* curves;
        const char* data;
        const char* reason;
    } cases[] = {
        {"no rows", "DEPT.M :\nGR.API :\nSP.MV :\n", "",
         ": geen meetwaarden met een diepte (curven GR, SP)"},
        {"one row", "DEPT.M :\nGR.API :\n", "10 1\n",
         ": alle meetwaarden op een diepte, 10.000 m (curven GR)"},
        {"only a depth", "DEPT.M :\n", "10\n11\n", ": geen curven naast de diepte"},
        {"two rows", "DEPT.M :\nGR.API :\n", "1 1\n11 2\n", nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        map.Leegmaken();
        const std::string file = Write("WELL. P1 :\n", test.curves, test.data);
        ASSERT_EQ(Read({file}), 0);
        if (!test.reason) {
            EXPECT_EQ(closingLine, "");
            continue;
        }
        EXPECT_EQ(closingLine, "Van deze LAS bestanden is niets getekend: " + file + test.reason);
        EXPECT_NE(report.find(closingLine), std::string::npos) << report;
    }
}

// A log that draws with likely fill values, or in a small part of its column,
// says so on the closing line and, per file, in the report.
TEST_F(BoorgatLezerTest, FillValuesAndASmallPartOfTheColumnAreOnTheClosingLine) {
    // Makes 100 rows at 900 to 999 m. The first 40 hold -9999, which is not the header's NULL
    // value and so counts as a number; the other 60 run through 60 to 66 repeatedly.
    std::string data;
    for (int i = 0; i < 100; ++i)
        data += std::to_string(900 + i) +
                (i < 40 ? " -9999\n" : " " + std::to_string(60 + i % 7) + "\n");
    const std::string file = Write("NULL. -999.25 :\nWELL. P1 :\n", "DEPT.M :\nGR.API :\n", data);
    ASSERT_EQ(Read({file}), 0);
    EXPECT_NE(closingLine.find("vermoedelijke vulwaarden, die de schaal buiten beschouwing laat: " +
                               file + ": GR: -9999 in 40 van de 100 rijen"),
              std::string::npos)
        << closingLine;
    EXPECT_NE(closingLine.find("klein deel van de kolom"), std::string::npos) << closingLine;
    // The column runs from the surface to 999 m and the log covers 99 m of it: 99 / 999 is 9.9 %,
    // given as 9, so the share is cut off and not rounded.
    EXPECT_NE(
        closingLine.find(file + ": 900.000 tot 999.000 m, 9 % van de kolom vanaf het maaiveld"),
        std::string::npos)
        << closingLine;
    // The report words both findings differently from the closing line, so each wording is checked
    // on its own.
    EXPECT_NE(report.find("Curve GR: -9999 in 40 van de 100 rijen: vermoedelijk een vulwaarde"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("De metingen liggen van 900.000 tot 999.000 m"), std::string::npos)
        << report;
}

} // namespace
