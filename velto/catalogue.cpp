/*
 * Fills a list of tables and their columns from the ODBC catalogue calls of a set manager. Build
 * reads the tables row by row, adds each one, and asks for the columns of those that are
 * accessible. Without a manager it does nothing.
 */
#include "velto/catalogue.h"

#include "velto/message_box.h"
#include "velto/set_manager.h"

namespace {

constexpr const char* buildStarting = "Starting...";
constexpr const char* buildDone = "Done!";
constexpr const char* tableType = "TABLE";

} // namespace

void kzlClass_CatalogueTable::AddColumn(const std::string& name, enum_ColumnType kind) {
    AddTail(new kzlClass_CatalogueColumn(name, kind));
}

kzlClass_CatalogueTable* kzlClass_Catalogue::AddTable(const std::string& name, int accessible) {
    auto* table = new kzlClass_CatalogueTable(name, accessible);
    // The columns Build adds are made here and nowhere else held.
    table->setByValue();
    AddTail(table);
    // The table is already in the list; the pointer is returned so that Build can add columns to
    // it.
    return table;
}

void kzlClass_Catalogue::Build(kzlClass_SetManager* setManager) {
    // The progress boxes follow the manager's switch; without one nothing is shown.
    bool boxes = setManager && setManager->GetErrorsInMessageboxes();
    if (boxes)
        VeltoMessageBox(setManager->GetMessageSink(), buildStarting, platform::Icon::Information);
    if (setManager) {
        setManager_ = setManager;
        kzlClass_EmptyRecordset* tables =
            setManager->GetODBCTables("", "", "", tableType, nullptr, 1);
        for (; tables && !tables->IsEOF(); tables->MoveNext()) {
            // Members are read by position: an ODBC table row starts with catalogue and schema, so
            // two are skipped to reach the name.
            tables->sGetNextMember();
            tables->sGetNextMember();
            std::string name = tables->sGetNextMember();
            int accessible = setManager->TableExists(name);
            kzlClass_CatalogueTable* table = AddTable(name, accessible);
            // An inaccessible table stays in the list, without columns.
            if (!accessible)
                continue;
            kzlClass_EmptyRecordset* columns =
                setManager->GetODBCColumns("", "", name, "", nullptr, 1);
            for (; columns && !columns->IsEOF(); columns->MoveNext()) {
                columns->MoveFirst();
                columns->sGetNextMember();
                columns->sGetNextMember();
                columns->sGetNextMember();
                // The fourth member is the column's name. Each column is entered as text, whatever
                // its type in the database.
                table->AddColumn(columns->sGetNextMember(), ColumnType_Text);
            }
            setManager->CloseQuery(columns);
        }
        setManager->CloseQuery(tables);
    }
    if (boxes)
        VeltoMessageBox(setManager->GetMessageSink(), buildDone, platform::Icon::Information);
}
