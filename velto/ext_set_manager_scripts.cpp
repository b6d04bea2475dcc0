/*
 * Writes CREATE TABLE and ALTER TABLE scripts from the ODBC catalogue. TableToCreateScript turns
 * the column rows into column lines and adds a primary key clause; ForeignKeysCreateScript gathers
 * catalogue rows into ForeignKey objects and lets each write its own statement. The catalogue
 * results are read by column position through the enums below. Foreign keys come as separate
 * statements, so they can be run once all the tables exist.
 */
#include <string>
#include <vector>

#include "framework/helpers/text_helpers.h"
#include "velto/ext_set_manager.h"

namespace {

// Columns of the ODBC catalogue results, by position.
enum ColumnsField : long {
    // Positions count from 0, one less than in the ODBC documentation, where the schema is column
    // 2 of this result.
    columnsSchema = 1,
    columnsName = 3,
    columnsDataType = 4,
    columnsTypeName = 5,
    columnsSize = 6,
    columnsBufferLength = 7,
    columnsDecimalDigits = 8,
    columnsNullable = 10,
};
enum PrimaryKeysField : long { primaryKeyColumn = 3, primaryKeyName = 5 };
enum ForeignKeysField : long {
    referencedTable = 2,
    referencedColumn = 3,
    referringColumn = 7,
    foreignKeySequence = 8,
    foreignKeyName = 11,
};

// A column's type as the script writes it.
std::string columnType(const kzlClass_Recordset& row) {
    // Text takes its length from the buffer length, numbers from size and decimal digits: a size
    // of 10 with 2 digits gives NUMBER(10,2), and without digits NUMBER(10). Other types keep the
    // driver's own type name. ODBC type codes are 16-bit and can be negative, hence the cast to
    // short.
    const std::string size = row.GetMember(columnsSize);
    switch (SQLToVeltoDataType(short(StrToLong(row.GetMember(columnsDataType))))) {
    case ColumnType_Text: {
        const std::string length = row.GetMember(columnsBufferLength);
        return length.empty() ? "" : "VARCHAR2(" + length + ")";
    }
    case ColumnType_Number:
    case ColumnType_Float: {
        if (size.empty())
            return "";
        const std::string digits = row.GetMember(columnsDecimalDigits);
        return "NUMBER(" + size + (digits.empty() ? "" : "," + digits) + ")";
    }
    default:
        return row.GetMember(columnsTypeName);
    }
}

// A constraint clause; a driver that names no key gets a clause without name.
std::string constraint(const std::string& name) {
    // The trailing space lets callers append PRIMARY KEY or FOREIGN KEY directly, with or without
    // a name.
    return name.empty() ? "" : "CONSTRAINT " + name + " ";
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

bool isListed(const std::string& table, const std::string& tabList) {
    // Tabs around both the list and the name force whole-name matches: ORDER is not found in a
    // list holding only ORDERS. Case is ignored.
    return ("\t" + ToUpper(tabList) + "\t").find("\t" + ToUpper(table) + "\t") != std::string::npos;
}

// One foreign key of a table, gathered from its catalogue rows.
struct ForeignKey {
    std::string name;
    std::string referenced;
    // The two column lists run in parallel: the n-th referring column points to the n-th
    // referenced one, so they must grow together.
    std::vector<std::string> referring;
    std::vector<std::string> referencedColumns;

    std::string statement(const std::string& table) const {
        return "ALTER TABLE " + table + "\n\tADD " + constraint(name) + "FOREIGN KEY (\n\t\t" +
               joined(referring, ",\n\t\t") + ")\n\tREFERENCES " + referenced + "(\n\t\t" +
               joined(referencedColumns, ",\n\t\t") + ");\n\n";
    }
};

} // namespace

std::string kzlClass_ExtSetManager::TableToCreateScript(const std::string& schema,
                                                        const std::string& table, int showErrors) {
    std::string script = "CREATE TABLE " + table + "(";
    kzlClass_EmptyRecordset* columns = GetODBCColumns("", schema, table, "", nullptr, showErrors);
    if (columns && !columns->IsEOF()) {
        // The catalogue may return the same table from several schemas. Only the rows up to the
        // first change of schema are used, otherwise columns of different tables would be mixed
        // into one script.
        const std::string firstSchema = columns->GetMember(columnsSchema);
        for (bool first = true;
             !columns->IsEOF() && columns->GetMember(columnsSchema) == firstSchema;
             columns->MoveNext(), first = false) {
            script += std::string(first ? "" : ",") + "\n\t" + columns->GetMember(columnsName) +
                      " " + columnType(*columns);
            // ODBC reports 0 for a column that takes no nulls, 1 for one that does and 2 for
            // unknown, so an unknown column is left without NOT NULL.
            if (StrToLong(columns->GetMember(columnsNullable)) < 1)
                script += " NOT NULL";
        }
    }
    CloseQuery(columns);

    kzlClass_EmptyRecordset* keys = GetODBCPrimaryKeys("", "", table, nullptr, showErrors);
    if (keys && !keys->IsEOF()) {
        // The name is read from the first key row, before the loop moves on. A key over A and B
        // named PK_T gives CONSTRAINT PK_T PRIMARY KEY (A,B); a table without key rows gets no
        // clause.
        script += ",\n\t" + constraint(keys->GetMember(primaryKeyName)) + "PRIMARY KEY (";
        for (bool first = true; !keys->IsEOF(); keys->MoveNext(), first = false)
            script += (first ? "" : ",") + keys->GetMember(primaryKeyColumn);
        script += ")";
    }
    CloseQuery(keys);
    return script + "\n);\n";
}

std::string kzlClass_ExtSetManager::ForeignKeysCreateScript(const std::string& schema,
                                                            const std::string& tables,
                                                            int showErrors) {
    std::string script;
    // The added tab ends the last name like the others. Taking a part shortens pieces, which is
    // what ends the loop, and empty parts from doubled tabs are skipped.
    std::string pieces = tables.empty() ? "" : tables + "\t";
    while (!pieces.empty()) {
        const std::string table = sGetNextPart(pieces, "\t");
        if (table.empty())
            continue;
        // Asks for the keys held by this table, whichever table in the schema they refer to. The
        // rows are filtered afterwards, so that the script never refers to a table outside the
        // list.
        kzlClass_EmptyRecordset* rows =
            GetODBCForeignKeys("", schema, "", "", schema, table, nullptr, showErrors);
        std::vector<ForeignKey> keys;
        for (; rows && !rows->IsEOF(); rows->MoveNext()) {
            const std::string referenced = TrimStr(rows->GetMember(referencedTable));
            if (!isListed(referenced, tables))
                continue;
            // A row extends the last key only while the name stays the same and the sequence is
            // not 1. Unnamed rows with sequences 1, 2, 1 therefore give two keys, the first with
            // two columns.
            const std::string name = rows->GetMember(foreignKeyName);
            // Drivers that leave keys unnamed start each one at sequence 1.
            if (keys.empty() || keys.back().name != name ||
                StrToLong(rows->GetMember(foreignKeySequence)) == 1)
                keys.push_back({name, rows->GetMember(referencedTable), {}, {}});
            keys.back().referring.push_back(rows->GetMember(referringColumn));
            keys.back().referencedColumns.push_back(rows->GetMember(referencedColumn));
        }
        CloseQuery(rows);
        // The keys hold copies of the texts, so they can be written after the rows are closed. The
        // list starts empty for each table, which keeps keys of different tables apart.
        for (const ForeignKey& key : keys)
            script += key.statement(table);
    }
    return script;
}
