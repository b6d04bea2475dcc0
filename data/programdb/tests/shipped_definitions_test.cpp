/*
 * Checks the definitions that the create command puts into the central database against the code
 * and data that use them. Legend keys are given to the real pattern plug-ins to see whether they
 * draw something, and SQL queries count rows that mix up criteria. The XPaths stored for data
 * objects are read from a sample boring.xml and compared with known values. The fixture makes a
 * new database for each test, so changed definitions show up here as soon as they ship.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/programdb/tests/program_database_check.h"
#include "platform/xml/document.h"
#include "platform/xml/error.h"
#include "plugins/patterns/nen5104/nen5104_pattern.h"
#include "plugins/patterns/sbb5/sbb5_pattern.h"
#include "plugins/patterns/sbb5/sbb5_symbols.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

// The class ids as stored in the activex table; the legend test uses them to choose the matching
// draw check.
constexpr const char* sbb5ProgId = "Var5Ozizeze.WeergavePatroon.1";
constexpr const char* nenProgId = "DER5104AdiduviDazovizev.WeergavePatroon.1";

// The central database of a new pair made with the shipped definitions.
class ShippedDefinitions : public testsupport::OdbcTest {
protected:
    // The command makes the pair, but a session is opened on the central database alone, as these
    // tests do not read the local one.
    void SetUp() override {
        ASSERT_EQ(program_database_check::runCreateCommand({scratch("db").string()}), 0);
        central_ = std::make_unique<OdbcSession>(
            OdbcEnvironment::sqliteConnectionString(scratch("db/talvenor_main.db")));
    }

    OdbcSession& central() { return *central_; }

private:
    std::unique_ptr<OdbcSession> central_;
};

// True when at least one slot holds a symbol and no slot holds the unknown-code marker. A key that
// leaves all slots empty therefore fails as well. The rectangle and the key are set before the
// slots are read.
bool Sbb5Draws(const std::string& key) {
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect({0, 1000, 700, 0});
    pattern.SetKey(key);
    bool drawn = false;
    for (std::size_t slot = 0; slot < kzlClass_Sbb5Patroon::slotCount; ++slot) {
        const auto* symbol = pattern.GetSymbool(slot);
        // The marker stands for a code the plug-in does not know.
        if (dynamic_cast<const kzlClass_Sbb5___Symbool*>(symbol))
            return false;
        // An empty slot is null; dynamic_cast of a null pointer gives null, so it passes the
        // marker test above and leaves drawn as it was.
        drawn = drawn || symbol;
    }
    return drawn;
}

// This pattern is asked differently from the other: one raised draw flag among the five soil
// parts, or an extra, is enough to count as drawn.
bool NenDraws(const std::string& key) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect({0, 1000, 1000, 0});
    pattern.SetKey(key);
    return pattern.GetGrind().GetDrawFlag() || pattern.GetZand().GetDrawFlag() ||
           pattern.GetLeem().GetDrawFlag() || pattern.GetKlei().GetDrawFlag() ||
           pattern.GetVeen().GetDrawFlag() || pattern.GetExtra();
}

TEST_F(ShippedDefinitions, LegendUnitsOfAPatternPlugInHaveACodeItDraws) {
    // Each row is one legend unit with its legend name, pattern key and plug-in class id. The
    // order keeps failure messages in a steady sequence.
    const auto units = central().query(
        "SELECT r.naam, w.key, a.clsid FROM rorudoz r, rorudoz_eenheid_weergave e, "
        "weergavepatroon w, activex a WHERE e.rorudozID = r.rorudozID AND "
        "w.weergavepatroonID = e.weergavepatroonID AND a.activexID = w.activexID ORDER BY 1, 2");
    std::map<std::string, int> perPlugIn;
    for (const auto& unit : units) {
        const std::string& key = unit[1];
        // Counted before the skip below, so a unit with the key SBB5_DIRECT still adds to the
        // total of its plug-in although its key is not drawn here.
        ++perPlugIn[unit[2]];
        // The layers column replaces this key by one built from the layer.
        if (key == "SBB5_DIRECT")
            continue;
        if (unit[2] == sbb5ProgId)
            EXPECT_TRUE(Sbb5Draws(key)) << unit[0] << ": " << key;
        else if (unit[2] == nenProgId)
            EXPECT_TRUE(NenDraws(key)) << unit[0] << ": " << key;
        else
            ADD_FAILURE() << unit[0] << ": " << key << " drawn by " << unit[2];
    }
    // The equality fixes the shipped set at 16 and 5 units and also fails when a third plug-in
    // appears. Adding or removing a legend unit means changing these numbers.
    EXPECT_EQ(perPlugIn, (std::map<std::string, int>{{sbb5ProgId, 16}, {nenProgId, 5}}));
}

// Legends, interpretations and units each carry their own criteriumID, so valid references alone
// do not keep them in step. A legend of criterion 1 that links a unit of criterion 2 has
// identifiers that all exist, yet the first query counts it as 1.
TEST_F(ShippedDefinitions, UnitsBelongToTheCriterionOfTheirLegendsAndInterpretations) {
    // Each query counts the rows that break one rule.
    for (const char* rule : {
             // A legend unit of another criterion's unit is never found.
             "SELECT count(*) FROM rorudoz r, rorudoz_eenheid_weergave e, criteriumeenheid u "
             "WHERE e.rorudozID = r.rorudozID AND u.criteriumeenheidID = e.criteriumeenheidID "
             "AND u.criteriumID <> r.criteriumID",
             // A condition of another criterion's unit classifies to nothing.
             "SELECT count(*) FROM datainterpretatie i, data_criteriumeenheid c, "
             "criteriumeenheid u WHERE c.datainterpretatieID = i.datainterpretatieID AND "
             "u.criteriumeenheidID = c.criteriumeenheidID AND u.criteriumID <> i.criteriumID",
             // Every unit has its pattern in the legend of its criterion.
             "SELECT count(*) FROM criteriumeenheid u WHERE NOT EXISTS (SELECT 1 FROM rorudoz r, "
             "rorudoz_eenheid_weergave e WHERE r.criteriumID = u.criteriumID AND "
             "e.rorudozID = r.rorudozID AND e.criteriumeenheidID = u.criteriumeenheidID)",
             // A legend unit's key is its unit's code.
             "SELECT count(*) FROM rorudoz_eenheid_weergave e, criteriumeenheid u, "
             "weergavepatroon w WHERE u.criteriumeenheidID = e.criteriumeenheidID AND "
             "w.weergavepatroonID = e.weergavepatroonID AND w.key <> u.criteriumeenheid",
         })
        EXPECT_EQ(central().value(rule), "0") << rule;
}

// What the XML template reads for an XPath in a context: the values of the
// nodes it selects joined by commas, or the value of an expression that
// selects no nodes.
std::string Read(const platform::xml::Node& context, const std::string& xpath) {
    // Two selected nodes a and b give "a,b", and a path that selects nothing gives an empty
    // string. An expression such as count(...) makes selectNodes throw, and evaluate then supplies
    // the value. An error thrown by evaluate itself is not caught and reaches the test.
    try {
        std::string joined;
        for (const platform::xml::Node& node : context.selectNodes(xpath)) {
            if (!joined.empty())
                joined += ",";
            joined += node.kind() == platform::xml::NodeKind::Element ? node.text()
                                                                      : node.value().value_or("");
        }
        return joined;
    } catch (const platform::xml::Error&) {
        return context.evaluate(xpath);
    }
}

// One expected reading: definition and object together pick the stored XPath, element is the
// absolute path of the node it is read on, and value is the expected text.
struct ReadCase {
    std::string definition;
    std::string element;
    std::string object;
    std::string value;
};

TEST_F(ShippedDefinitions, DataObjectsReadTheXmlThatDelvo3Writes) {
    platform::xml::Document document;
    ASSERT_TRUE(document.load(SUITE_TEST_DATA_DIR "/boring.xml"));
    const std::string borehole = "/set/pointSurvey[1]";
    const std::string lithology = borehole + "/borehole/lithoDescr";
    const std::string interval = lithology + "/lithoInterval[1]";
    const std::string strat = borehole + "/borehole/lithostratDescr";
    const std::string filter = borehole + "/borehole/well/piezometer[1]";
    const std::string sample = borehole + "/borehole/sampling/sample[1]";
    // Lengths in metres come out in millimetres; the group members read on
    // their group's first occurrence.
    const std::vector<ReadCase> cases = {
        {"Boring", borehole, "BNR", "B38E0123"},
        {"Boring", borehole, "XCO", "155000250"},
        {"Boring", borehole, "YCO", "463000000"},
        {"Boring", borehole, "MA", "-1250"},
        {"Boring", borehole, "OD", "3500"},
        {"Boring", borehole, "BM", "R. Visser"},
        {"Boring", borehole, "BMT", "EDEL"},
        {"Boring", borehole, "OPM", "nat"},
        {"Sbb5 lithologie", lithology, "kolomkop:LBS", "VELD"},
        {"Sbb5 lithologie", lithology, "kolomkop:BSR", "R. Visser"},
        {"Sbb5 lithologie", interval, "LDO", "800"},
        {"Sbb5 lithologie", interval, "GD", "Z"},
        {"Sbb5 lithologie", interval, "ZMK", "ZMF"},
        {"Sbb5 lithologie", interval, "KL", "BR"},
        {"Sbb5 lithologie", interval, "KA", "KA1"},
        {"Sbb5 lithologie", interval, "LAMI", "DUN"},
        {"Sbb5 lithologie", interval, "GEOL", "dekzand"},
        {"Sbb5 lithologie", interval, "OPM", "los"},
        {"Sbb5 lithologie", interval + "/admix[1]", "BIJM.SRT", "HUMUS"},
        {"Sbb5 lithologie", interval + "/admix[1]", "BIJM.MATE", "ZW"},
        {"Sbb5 lithostratigrafie", strat, "kolomkop:INTP", "P. Jansen"},
        {"Sbb5 lithostratigrafie", strat + "/lithostratInterval[1]", "SDO", "1000"},
        {"Sbb5 lithostratigrafie", strat + "/lithostratInterval[1]", "FORM", "BX"},
        {"Filterstellingen", borehole + "/borehole/well", "kolomgroep:PBT", "PVC"},
        {"Filterstellingen", filter, "kolomkop:NRB", "1"},
        {"Filterstellingen", filter, "kolomkop:BPB", "-1250"},
        {"Filterstellingen", filter, "kolomkop:BKP", "1900"},
        {"Filterstellingen", filter + "/piezometerComponent[2]", "BOD", "3000"},
        {"Filterstellingen", filter + "/piezometerComponent[2]", "CMP", "FLT"},
        {"Monsters", sample, "ID", "M1"},
        {"Monsters", sample, "BDO", "250"},
        {"Monsters", sample, "LDO", "500"},
        {"Monsters", sample, "MTP", "GER"},
    };
    for (const ReadCase& check : cases) {
        // The names are pasted into the SQL as they stand, so a case must not contain a single
        // quote. The definition is part of the lookup because object names recur: OPM and LDO each
        // occur under two definitions.
        const auto xpath = central().query(
            "SELECT o.xpath FROM data_object o, datadefinitie d WHERE o.datadefinitieID = "
            "d.datadefinitieID AND d.naam = '" +
            check.definition + "' AND o.naam = '" + check.object + "'");
        // Exactly one row is demanded. A renamed or duplicated object stops the test here, before
        // xpath[0] is used.
        ASSERT_EQ(xpath.size(), 1u) << check.definition << " " << check.object;
        const platform::xml::Node context = document.node().selectSingleNode(check.element);
        ASSERT_TRUE(context) << check.element;
        EXPECT_EQ(Read(context, xpath[0][0]), check.value)
            << check.definition << " " << check.object;
    }
    // The group object counts its occurrences below the interval.
    const platform::xml::Node layer = document.node().selectSingleNode(interval);
    // Wrapped in count(), the stored path no longer selects nodes, so Read takes its evaluate
    // branch. The first interval of the sample file has two admixtures, hence "2".
    EXPECT_EQ(Read(layer, "count(" +
                              central().value("SELECT xpath FROM data_object WHERE naam = "
                                              "'BIJM'") +
                              ")"),
              "2");
}

TEST_F(ShippedDefinitions, UnitObjectsFindNoUnitInDelvo3sFiles) {
    // So the values above reach the import unconverted.
    platform::xml::Document document;
    ASSERT_TRUE(document.load(SUITE_TEST_DATA_DIR "/boring.xml"));
    const auto units = central().query("SELECT naam, xpath FROM data_object WHERE naam LIKE "
                                       "'%#UOM' ORDER BY data_objectID");
    // Guards the loops below: if the LIKE pattern matched no objects, nothing would be read and
    // the test would pass without checking anything. With 11 objects and 6 elements, 66 readings
    // must be empty.
    EXPECT_EQ(units.size(), 11u);
    for (const char* element :
         {"/set/pointSurvey[1]", "/set/pointSurvey[1]/borehole/lithoDescr/lithoInterval[1]",
          "/set/pointSurvey[1]/borehole/lithostratDescr/lithostratInterval[1]",
          "/set/pointSurvey[1]/borehole/well/piezometer[1]",
          "/set/pointSurvey[1]/borehole/well/piezometer[1]/piezometerComponent[1]",
          "/set/pointSurvey[1]/borehole/sampling/sample[1]"}) {
        const platform::xml::Node context = document.node().selectSingleNode(element);
        // Makes sure the element exists, so that an empty reading means a missing unit and not a
        // mistyped path.
        ASSERT_TRUE(context) << element;
        for (const auto& unit : units)
            EXPECT_EQ(Read(context, unit[1]), "") << unit[0] << " in " << element;
    }
}

} // namespace
