/*
 * Checks how a catalogue is filled from a set manager's database: which tables and columns Build
 * finds, who owns them, and when it reports progress in message boxes. The first two tests make
 * tables through the fixture's run and build a catalogue with the same manager; the last one needs
 * no tables and looks at the boxes a recording sink has caught.
 */
#include "velto/catalogue.h"

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

using CatalogueTest = SetManagerTest;

// "table(accessible): columns" of every table.
std::string describe(const kzlClass_Catalogue& catalogue) {
    std::string text;
    // The outer positions are tables and the inner ones the columns of that table. A table without
    // columns would still show, as "laag(1):; ".
    for (VeltoPosition table = catalogue.GetHeadPosition(); table; table = table->next) {
        auto* entry = catalogue.GetAt(table);
        text += entry->GetName() + "(" + std::to_string(entry->IsAccessible()) + "):";
        for (VeltoPosition column = entry->GetHeadPosition(); column; column = column->next) {
            auto* field = entry->GetAt(column);
            text += " " + field->GetName() + "/" + std::to_string(field->GetColumnType());
        }
        text += "; ";
    }
    return text;
}

} // namespace

TEST_F(CatalogueTest, BuildsEveryTableWithItsColumnsAsText) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE boring (id INTEGER, naam TEXT)", "CREATE TABLE laag (diepte REAL)"});
    kzlClass_Catalogue catalogue;
    catalogue.setByValue();
    catalogue.Build(sets.get());
    EXPECT_EQ("boring(1): id/1 naam/1; laag(1): diepte/1; ", describe(catalogue));
    // Zero open connections afterwards shows that Build gave back whatever it took from the
    // manager.
    EXPECT_EQ(0, sets->GetOpenConnections());
}

TEST_F(CatalogueTest, TablesOwnTheColumnsBuiltForThem) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE boring (id INTEGER)"});
    kzlClass_Catalogue catalogue;
    catalogue.setByValue();
    catalogue.Build(sets.get());
    ASSERT_EQ(1, catalogue.GetCount());
    EXPECT_EQ(1, catalogue.GetHead()->ByValue());
    // A table added by hand owns its columns just as a built one does.
    EXPECT_EQ(1, catalogue.AddTable("laag", 1)->ByValue());
}

TEST_F(CatalogueTest, ShowsItsProgressBoxesOnlyWhileTheManagerShowsBoxes) {
    platform::RecordingMessageSink sink{platform::AnswerOk, platform::AnswerOk};
    auto sets = manager();
    sets->SetMessageSink(&sink);
    kzlClass_Catalogue quiet;
    quiet.Build(sets.get());
    quiet.Build(nullptr);
    EXPECT_TRUE(sink.boxes().empty());
    sets->SetErrorsInMessageboxes(1);
    kzlClass_Catalogue shown;
    shown.Build(sets.get());
    ASSERT_EQ(2u, sink.boxes().size());
    EXPECT_EQ("Starting...", sink.boxes()[0].text);
    EXPECT_EQ("Done!", sink.boxes()[1].text);
}
