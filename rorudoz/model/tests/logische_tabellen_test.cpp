/*
 * Tests how the set of logical tables hands out a table by its number, and what the base classes
 * do where a derived class adds nothing. Callers get a base pointer for a number from 0 to 13 and
 * null for others, and then call the table through that pointer. The numbers are a fixed contract:
 * a table that moves breaks whoever asks by number.
 */
#include "rorudoz/model/criterium_eenheid_tabel.h"
#include "rorudoz/model/criterium_tabel.h"
#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/data_object_tabel.h"
#include "rorudoz/model/data_template_tabel.h"
#include "rorudoz/model/datadefinitie_tabel.h"
#include "rorudoz/model/datainterpretatie_tabel.h"
#include "rorudoz/model/datarepresentatie_tabel.h"
#include "rorudoz/model/ref_type_tabel.h"
#include "rorudoz/model/rorudoz_datadefinitie_tabel.h"
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/model/tests/legend_database.h"
#include "rorudoz/model/waardenlijst_tabel.h"
#include "rorudoz/model/weergavepatroon_tabel.h"

namespace {

using LogischeTabellenTest = LegendDatabaseTest;

// dynamic_cast yields null for a wrong class as well as for a missing table, so each line checks
// both.
TEST_F(LogischeTabellenTest, GivesEachTableByItsKindAndNullAboveThirteen) {
    EXPECT_TRUE(dynamic_cast<kzlClass_CriteriumTabel*>(tables->GetTable(0)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DataObjectTabel*>(tables->GetTable(1)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DatadefinitieTabel*>(tables->GetTable(2)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DatainterpretatieTabel*>(tables->GetTable(3)));
    EXPECT_TRUE(dynamic_cast<kzlClass_CriteriumEenheidTabel*>(tables->GetTable(4)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DataCriteriumEenheidTabel*>(tables->GetTable(5)));
    EXPECT_TRUE(dynamic_cast<kzlClass_RorudozDatadefinitieTabel*>(tables->GetTable(6)));
    EXPECT_TRUE(dynamic_cast<kzlClass_RorudozEenheidWeergaveTabel*>(tables->GetTable(7)));
    EXPECT_TRUE(dynamic_cast<kzlClass_RorudozTabel*>(tables->GetTable(8)));
    EXPECT_TRUE(dynamic_cast<kzlClass_RefTypeTabel*>(tables->GetTable(9)));
    EXPECT_TRUE(dynamic_cast<kzlClass_WeergavepatroonTabel*>(tables->GetTable(10)));
    EXPECT_TRUE(dynamic_cast<kzlClass_WaardenlijstTabel*>(tables->GetTable(11)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DatarepresentatieTabel*>(tables->GetTable(12)));
    EXPECT_TRUE(dynamic_cast<kzlClass_DataTemplateTabel*>(tables->GetTable(13)));
    EXPECT_EQ(tables->GetTable(14), nullptr);
    // -1 becomes the largest unsigned value, so the upper bound alone has to catch it.
    EXPECT_EQ(tables->GetTable(unsigned(-1)), nullptr);
}

// The base can be constructed by itself. Its GetTable shows a box and returns null even for 8, a
// number the real set does serve.
TEST_F(LogischeTabellenTest, TheAbstractBaseSaysSoAndHasNoTables) {
    messages.script(platform::AnswerOk);
    kzlClass_LogischeTabellenBase base(database.get());
    EXPECT_EQ(base.GetTable(8), nullptr);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "PUUR VIRUTELE FUNCTIE AANGEROEPEN!");
}

// A legend has one key column and a unit two, and each is asked here with the other's count, which
// reaches the base version. The call goes through the base pointer because a class that declares
// one Describe can hide the other overloads.
TEST_F(LogischeTabellenTest, TheDescriptionATableLeavesInPlaceIsTheBaseText) {
    kzlClass_LogischeTabel* legends = tables->GetTable(8);
    kzlClass_LogischeTabel* units = tables->GetTable(7);
    EXPECT_EQ(legends->Describe(1, 2, 0), "kzlClass_LogischeTabel (2 key cols)");
    EXPECT_EQ(units->Describe(1, 0), "kzlClass_LogischeTabel (1 key col)");
}

} // namespace
