/*
 * Tests the import of method files into a program database: the data definitions, objects, types
 * and lists it adds and the errors it reports. Each test calls Importeer and compares its returned
 * text, then reads the tables back through rows, objecten and waarden or counts them. The imported
 * definitions get ids from 12 on and the new types ids from 11 on, so the tests can select them by
 * id.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recording_progress.h"
#include "rorudoz/model/abm_import.h"
#include "rorudoz/model/tests/legend_database.h"

namespace {

using Rows = std::vector<std::string>;

// The sample method imported into a new program database. Shipped: data
// definitions up to 11, value types 1 to 10 (int 2, string 3, float 8).
class AbmImportTest : public LegendDatabaseTest {
protected:
    // Each call makes a new importer, so a second import in one test meets the first only through
    // the database, the progress and the messages.
    std::string Importeer(const std::string& pad) {
        AbmImport import(*tables, *database);
        return import.Importeer(pad, progress, messages);
    }
    static std::string testBestand(const std::string& naam) {
        return (std::filesystem::path(SUITE_TEST_DATA_DIR) / naam).string();
    }
    // One text per row: the columns joined by "|".
    Rows rows(const std::string& select, const std::string& from) {
        Rows result;
        // The select has to be one text expression, as only the first column of each row is read.
        // A query that gives no recordset ends as an empty list, just like one without rows.
        kzlClass_EmptyRecordset* found =
            database->Query("SELECT " + select + " AS rij FROM " + from, 0, nullptr, 0);
        for (; found && !found->IsEOF(); found->MoveNext())
            result.push_back(found->sGetNextMember());
        database->CloseQuery(found);
        return result;
    }
    Rows objecten(long datadefinitieID) {
        // Ordered by id, so the expected rows also fix the order in which the objects got their
        // ids.
        return rows("d.naam || '|' || t.type || '|' || d.omschrijving",
                    "data_object d, ref_type t WHERE d.typeID = t.typeID AND d.datadefinitieID = " +
                        std::to_string(datadefinitieID) + " ORDER BY d.data_objectID");
    }
    Rows waarden(const std::string& type) {
        // Ordered by value, so the order in which the values were added plays no part.
        return rows("w.waarde || '|' || w.omschrijving",
                    "waardenlijst w, ref_type t WHERE w.typeID = t.typeID AND t.type = '" + type +
                        "' ORDER BY w.waarde");
    }

    platform::RecordingProgress progress;
};

TEST_F(AbmImportTest, TheSampleMethodBecomesDataDefinitionsWithTheirObjectsAndLists) {
    const std::string fouten = Importeer(SAMPLE_METHOD);
    // The group attribute is the one attribute that cannot be imported.
    EXPECT_EQ(
        fouten,
        "* Kenmerk type (11) wordt niet ondersteund! Kon kenmerk'BIJM' dus niet toevoegen.\n");
    // The last column is the version number, which matches the number of objects: 9, 2 and 4 for
    // the definitions 12, 13 and 15 read below.
    EXPECT_EQ(rows("naam || '|' || data_orientatieID || '|' || versienr",
                   "datadefinitie WHERE datadefinitieID > 11 ORDER BY datadefinitieID"),
              (Rows{"Lithologie (Imported)|1|9", "Lithostratigrafie (Imported)|1|2",
                    "Filters (Imported)|1|2", "Monsters (Imported)|1|4"}));
    // KL and KL2 share the type Kleur, which appears once among the new types below: a list known
    // from an earlier attribute is used again.
    EXPECT_EQ(objecten(12),
              (Rows{"LDO|float|Onderdiepte", "GS|Grondsoort|Grondsoort",
                    "ZM|Zandmediaan|Zandmediaan", "KL|Kleur|Kleur", "KL2|Kleur|Bijkleur",
                    "KA|Kalkgehalte|Kalkgehalte", "LAMI|Gelaagdheid|Gelaagdheid",
                    "GEOL|string|Geologische interpretatie", "OPM|string|Opmerking"}));
    EXPECT_EQ(objecten(13), (Rows{"SDO|float|Onderdiepte", "FORM|Formatie|Formatie"}));
    EXPECT_EQ(objecten(15), (Rows{"MOD|float|Onderdiepte", "MBD|float|Bovendiepte",
                                  "MNR|string|Monstercode", "MTP|Monstersoort|Monstersoort"}));
    EXPECT_EQ(
        rows("type || '|' || omschrijving", "ref_type WHERE typeID > 10 ORDER BY typeID"),
        (Rows{"Grondsoort|Hoofdgrondsoort", "Zandmediaan|Klasse van de mediaan van de zandfractie",
              "Kleur|Hoofdkleur van de laag", "Kalkgehalte|Reactie met zoutzuur",
              "Gelaagdheid|Dikte van de laagjes in de sublaag",
              "Formatie|Lithostratigrafische formatie",
              "Soort onderdeel|Stijgbuis, filter of zandvang",
              "Monstersoort|Geroerd of ongeroerd genomen"}));
    EXPECT_EQ(waarden("Kalkgehalte"), (Rows{"KA0|kalkloos", "KA1|kalkarm", "KA2|kalkrijk"}));
    // B5 is the micro sign as a single Latin-1 byte; the m after it is no hex digit, so the escape
    // ends there.
    EXPECT_EQ(waarden("Zandmediaan").front(), "ZMF|matig fijn, 150-210 \xB5m");
    EXPECT_EQ(waarden("Kleur").size(), 8u);

    // One step per group and per layer attribute.
    EXPECT_EQ(progress.steps(), 27);
    EXPECT_EQ(progress.position(), 27);
    EXPECT_EQ(progress.actions().front(),
              "Importeren van ABM-bestand '" + std::string(SAMPLE_METHOD) + "'");
    EXPECT_EQ(progress.actions()[1], "KolomGroep 'Lithologie' importeren...");
    EXPECT_EQ(progress.actions()[2], "KolomGroep 'Lithologie' importeren... - Kenmerk '0' (Laag)");
}

TEST_F(AbmImportTest, ASecondImportOfTheSameFileAddsNothing) {
    Importeer(SAMPLE_METHOD);
    const long objectCount = count("SELECT data_objectID FROM data_object");
    const long typeCount = count("SELECT typeID FROM ref_type");
    // The names are now taken, so each definition fails with code 0001 and its attributes are
    // skipped.
    EXPECT_EQ(Importeer(SAMPLE_METHOD),
              "* Kon datadefinitie 'Lithologie (Imported)' niet toevoegen (0001.)\n"
              "* Kon datadefinitie 'Lithostratigrafie (Imported)' niet toevoegen (0001.)\n"
              "* Kon datadefinitie 'Filters (Imported)' niet toevoegen (0001.)\n"
              "* Kon datadefinitie 'Monsters (Imported)' niet toevoegen (0001.)\n");
    EXPECT_EQ(count("SELECT data_objectID FROM data_object"), objectCount);
    EXPECT_EQ(count("SELECT typeID FROM ref_type"), typeCount);
    // One step for each of the four groups and none for the attributes.
    EXPECT_EQ(progress.position(), 4);
}

TEST_F(AbmImportTest, ALaterListIsMadeAgainAndEverySkippedAttributeIsReported) {
    // A program database without the free-text type.
    ASSERT_NE(database->NewTransaction("UPDATE ref_type SET type = 'tekst' WHERE typeID = 3"), 0);
    ASSERT_NE(database->CommitTransaction(0, 0), 0);

    // KL2 comes before KL, whose list it refers to, so it gets a list of its own. OPM is dropped
    // because its type is looked up by the name string, which the update above has changed.
    EXPECT_EQ(Importeer(testBestand("later_gedeeld.abm")),
              "* (WAARSCHUWING) Kon 'bekende' waardenlijst 'KL' niet terugvinden! Waardenlijst is "
              "daarom opnieuw aangemaakt onder de naam 'Bijkleur'.\n"
              "* Kenmerk type (0) wordt niet ondersteund! Kon kenmerk'MRK' dus niet toevoegen.\n"
              "* Kenmerk 'OPM' is overgeslagen: het type 'string' ontbreekt in de programma "
              "database.\n");
    EXPECT_EQ(objecten(12),
              (Rows{"ODP|float|Onderdiepte", "KL2|Bijkleur|Bijkleur", "KL|Kleur|Kleur"}));
    // GR shows the fixed text for a value without a description.
    EXPECT_EQ(waarden("Kleur"), (Rows{"BR|bruin", "GR|<geen omschrijving bekend>"}));
}

TEST_F(AbmImportTest, AFileThatCannotBeReadOrHasNoGroupsIsReportedAndAddsNothing) {
    const long definitionCount = count("SELECT datadefinitieID FROM datadefinitie");
    const std::string weg = testBestand("bestaat-niet.abm");
    // Only the start is compared, as the error number that follows can differ per system.
    EXPECT_EQ(Importeer(weg).rfind("* Kon het ABM-bestand '" + weg + "' niet lezen (fout ", 0), 0u);
    const std::string leeg = testBestand("zonder_kolomgroepen.abm");
    EXPECT_EQ(Importeer(leeg), "* Het ABM-bestand '" + leeg + "' bevat geen kolomgroepen!\n");
    EXPECT_EQ(count("SELECT datadefinitieID FROM datadefinitie"), definitionCount);
    EXPECT_TRUE(database->writes.empty());
}

} // namespace
