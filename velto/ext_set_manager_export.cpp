/*
 * Turns query results into text such as HTML, XML, tree files, CSV and SQL insert statements.
 * Apart from the insert script, a method here gets its result from exportQuery, binds the caller's
 * options to a recordset writer in a lambda, and lets exported run that writer and close the
 * result. The insert script calls Query itself and builds its text row by row. In both cases the
 * rows are read before CloseQuery gets the result, and the returned string no longer depends on
 * it.
 */
#include "framework/helpers/text_helpers.h"
#include "velto/ext_set_manager.h"
#include "velto/recordset_export.h"
#include "velto/sql_text.h"
#include "velto/tree_file_recordset.h"

namespace {

// Runs an exporter on the query's result and closes it.
template <class Export>
std::string exported(kzlClass_ExtSetManager& manager, kzlClass_EmptyRecordset* result,
                     Export write) {
    // The text must be complete before CloseQuery, because the writer is still reading rows from
    // the result. The pointer arrives as exportQuery gave it, so a writer added here has to cope
    // with null itself.
    std::string text = write(result);
    manager.CloseQuery(result);
    return text;
}

} // namespace

std::string kzlClass_ExtSetManager::QueryToHTMLTable(const std::string& query, int easy,
                                                     int showErrors, const std::string& captions,
                                                     const std::string& widths, int header,
                                                     const std::string& tableColour,
                                                     long borderWidth,
                                                     const std::string& headerColour) {
    // Capturing the options by reference works because exported calls the lambda before this
    // method returns; a writer kept for later would need copies.
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToHTMLTable(r, captions, widths, header, tableColour, borderWidth,
                                    headerColour);
    });
}

std::string kzlClass_ExtSetManager::QueryToHTMLRecords(const std::string& query, int easy,
                                                       int showErrors, const std::string& captions,
                                                       const std::string& widths, int withCaptions,
                                                       const std::string& tableColour,
                                                       long borderWidth) {
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToHTMLRecords(r, captions, widths, withCaptions, tableColour, borderWidth);
    });
}

std::string kzlClass_ExtSetManager::QueryToXML(const std::string& query, int easy, int showErrors) {
    return exported(*this, exportQuery(query, easy, showErrors, 0),
                    [](kzlClass_Recordset* r) { return RecordSetToXML(r); });
}

std::string kzlClass_ExtSetManager::QueryToDHTMLFilterComboBox(
    const std::string& query, int easy, int showErrors, const std::string& shownClass,
    const std::string& hiddenClass, const std::string& name, const std::string& documentPrefix) {
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToDHTMLFilterComboBox(r, shownClass, hiddenClass, name, documentPrefix);
    });
}

std::string kzlClass_ExtSetManager::QueryToTreeFile(const std::string& query, int easy,
                                                    int showErrors, int withDatabaseIndex,
                                                    const std::string& blockName) {
    // A caller's block name wins. The fallback suits a plain "SELECT * FROM orders", which gives
    // orders, while "SELECT a, b FROM orders" would name the block with the whole query text.
    const std::string name = blockName.empty() ? QueryResultName(query) : blockName;
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToTreeFile(r, name, withDatabaseIndex);
    });
}

std::string kzlClass_ExtSetManager::QueryToTabDelimetered(const std::string& query, int easy,
                                                          int showErrors) {
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToTabDelimetered(r, QueryResultName(query));
    });
}

std::string kzlClass_ExtSetManager::QueryToCSV(const std::string& query, int easy, int showErrors) {
    return exported(*this, exportQuery(query, easy, showErrors, 0), [&](kzlClass_Recordset* r) {
        return RecordSetToCSV(r, QueryResultName(query));
    });
}

// Writes one INSERT statement per row. For table T with text columns A and B, a row holding O'Neil
// and x becomes INSERT INTO T (A,B), then on the next line VALUES ('O''Neil','x'); with a line
// break after it. The table name goes into the query and the script exactly as passed. No result
// or no rows gives an empty string.
std::string kzlClass_ExtSetManager::TableToInsertScript(const std::string& table, int showErrors) {
    kzlClass_EmptyRecordset* result = Query("SELECT * FROM " + table, showErrors, nullptr, 0);
    if (!result)
        return "";
    // Decides the dialect of the non-text values below; without a main database the global current
    // type is used.
    const enum_DBType kind = mainDatabase_ ? mainDatabase_->GiveDBType() : CurrentDBType;
    const long columns = result->GetAantalMembers();
    // The part up to the opening bracket of VALUES is the same for the whole table, so it is built
    // once and repeated per row.
    std::string head = "INSERT INTO " + table + " (";
    for (long column = 0; column < columns; ++column)
        head += (column ? "," : "") + result->GetMemberName(column);
    head += ")\n\tVALUES (";
    std::string script;
    for (; !result->IsEOF(); result->MoveNext()) {
        script += head;
        for (long column = 0; column < columns; ++column) {
            kzlClass_RecordsetMember* field = result->GetMemberPointer(column);
            // Stays NULL when the row has no field object for the column. Text is quoted here with
            // inner quotes doubled, as a single one would end the SQL literal early; other types
            // leave their notation to ColumnValueToODBCStr.
            std::string value = "NULL";
            if (field && field->GetColumnType() == ColumnType_Text)
                value = "'" + ReplaceStr(field->GetValue(), "'", "''") + "'";
            else if (field)
                value = ColumnValueToODBCStr(*field, kind);
            script += value + (column + 1 < columns ? "," : ");\n");
        }
    }
    CloseQuery(result);
    return script;
}
