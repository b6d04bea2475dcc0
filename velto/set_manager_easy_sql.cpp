/*
 * Turns a shorthand select, in which the FROM clause and the joins may be left out, into complete
 * SQL. The translator cuts the statement at its keywords, gathers tables from the FROM items and
 * the column prefixes, and adds the stored join conditions for the pairs it finds. Those
 * conditions must be loaded beforehand, from a text file or a database table. A failed translation
 * is reported through easySQLError_, which the translator clears at its start and its caller reads
 * right after. Separately, row limits given in a leading comment are rewritten for the kind of
 * database.
 */
#include "velto/set_manager.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/error_text.h"
#include "velto/message_box.h"
#include "velto/sql_text.h"
#include "velto/version.h"

namespace {

constexpr const char* joinConditionTable = "s_join_condities";
constexpr const char* joinConditionQuery =
    "SELECT s_join_condities.tabel1, s_join_condities.tabel2, s_join_condities.conditie "
    "ORDER BY s_join_condities.tabel1 ASC";
constexpr const char* joinConditionSeparator = " - ";
constexpr const char* topHint = "TOP ";
// Closes the wrapped statement and names it, for the two kinds that limit rows with LIMIT.
constexpr const char* topAlias = ") velto_top";

// The first position of a text in a statement from `from` on, quoted
// literals skipped ('…' and "…"); `from` is 0 or just after an earlier find,
// so it lies outside quotes.
size_t nextOutsideQuotes(const std::string& text, const std::string& part, size_t from) {
    // findOutsideQuotes moves on by the size of the part, so an empty one that was found would
    // keep it on the same spot forever.
    if (part.empty())
        return std::string::npos;
    // Leaps to the next quote or first letter of the part: statements are
    // searched many times over.
    const char stops[] = {'\'', '"', part[0], '\0'};
    for (size_t index = from; index < text.size(); ++index) {
        // Stops at a zero byte too, which is then looked at as any other.
        index += std::strcspn(text.c_str() + index, stops);
        if (index >= text.size())
            break;
        const char c = text[index];
        // A doubled quote needs no special case: 'it''s' is read as 'it' directly followed by 's',
        // so the search stays out of the whole literal.
        if (c == '\'' || c == '"') {
            const void* closing = std::memchr(text.data() + index + 1, c, text.size() - index - 1);
            // An unclosed quote makes the rest of the statement a literal, in which nothing is
            // found.
            if (!closing)
                break;
            // Set on the closing quote; the loop's own step then moves past it.
            index = size_t(static_cast<const char*>(closing) - text.data());
            continue;
        }
        // The comparison is case sensitive, so keywords are found because the translator lowers
        // the statement first.
        if (c == part[0] && text.compare(index, part.size(), part) == 0)
            return index;
    }
    return std::string::npos;
}

// Every position of a text in a statement, quoted literals skipped.
std::vector<size_t> findOutsideQuotes(const std::string& text, const std::string& part) {
    std::vector<size_t> found;
    // Resumes after the whole find, so finds do not overlap: in "a and and b" the text " and " is
    // found once, as its second blank is already used.
    for (size_t at = nextOutsideQuotes(text, part, 0); at != std::string::npos;
         at = nextOutsideQuotes(text, part, at + part.size()))
        found.push_back(at);
    return found;
}

size_t firstOutsideQuotes(const std::string& text, const std::string& part) {
    return nextOutsideQuotes(text, part, 0);
}

// Gives one piece more than there are separators: "a,'b,c',d" gives a, 'b,c' and d. An empty text
// gives one empty piece, which is why the loops over columns and conditions skip empty ones.
std::vector<std::string> splitOutsideQuotes(const std::string& text, const std::string& part) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at : findOutsideQuotes(text, part)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + part.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The part of text from start up to the first of the ends (outside quotes).
std::string partUpTo(const std::string& text, size_t start,
                     std::initializer_list<const char*> ends) {
    std::string rest = text.substr(start);
    // The ends are tried in the order of the list, not by their position in the text. Callers must
    // therefore name them in the order in which the clauses stand in a statement.
    for (const char* end : ends) {
        size_t at = firstOutsideQuotes(rest, end);
        if (at != std::string::npos)
            return rest.substr(0, at);
    }
    return rest;
}

// The part after the first keyword (outside quotes); npos start when missing.
size_t afterKeyword(const std::string& text, const std::string& keyword) {
    size_t at = firstOutsideQuotes(text, keyword);
    return at == std::string::npos ? at : at + keyword.size();
}

// Keeps the order of first appearance, without empty names or duplicates. The search in TableLinks
// also relies on this to come to an end when links form a circle.
void addTable(std::vector<std::string>& tables, const std::string& table) {
    if (!table.empty() && std::find(tables.begin(), tables.end(), table) == tables.end())
        tables.push_back(table);
}

// The table before the first "." of a column reference outside quotes.
std::string tableOf(const std::string& reference) {
    // "klant.naam" gives "klant". A reference without a dot gives an empty name, which addTable
    // and link both ignore.
    size_t dot = firstOutsideQuotes(reference, ".");
    return dot == std::string::npos ? "" : TrimStr(reference.substr(0, dot));
}

// Which tables conditions join, directly or through others.
class TableLinks {
public:
    void link(const std::string& a, const std::string& b) {
        if (!a.empty() && !b.empty() && a != b)
            pairs_.emplace_back(a, b);
    }
    // Walks outward from one table: with the pairs a-b and b-c, the list grows from a to a, b and
    // then a, b, c, so a and c are joined. A link counts in both directions.
    bool joined(const std::string& from, const std::string& to) const {
        std::vector<std::string> reached{from};
        // Goes by index because addTable lengthens the list during the walk, which could
        // invalidate iterators.
        for (size_t next = 0; next < reached.size(); ++next) {
            if (reached[next] == to)
                return true;
            for (const auto& [a, b] : pairs_) {
                if (a == reached[next])
                    addTable(reached, b);
                if (b == reached[next])
                    addTable(reached, a);
            }
        }
        return false;
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

} // namespace

// Returns 1 with the translation in sql, or 0 with the message added to errorText and sql empty.
// The result is complete before it is assigned, so query and sql may be the same string, as in
// NumberInTable.
int kzlClass_SetManager::easyToSQL(const std::string& query, int showErrors, std::string* errorText,
                                   std::string* sql) {
    *sql = _EasySQLToSQL(query, showErrors);
    if (easySQLError_.empty())
        return 1;
    AppendErrorText(errorText, easySQLError_);
    return 0;
}

// With easy SQL off, the query comes back untouched and counts as a success. Otherwise "select
// klant.naam where klant.id = 5" becomes a select on klant with the same condition. The order of
// gathering matters: tables from FROM come first, then those of the columns, then those of the
// conditions, and the first one is the starting point of the join check.
std::string kzlClass_SetManager::_EasySQLToSQL(const std::string& query, int showErrors) {
    easySQLError_.clear();
    if (!easySQLEnabled_)
        return query;
    // Keywords are found in any case; literals keep theirs.
    std::string text = LowerCaseOutsideQuotes(query);
    std::vector<std::string> tables;

    size_t selectStart = afterKeyword(text, "select ");
    std::string select = selectStart == std::string::npos ? "" : text.substr(selectStart);
    bool distinct = false;
    size_t distinctStart = afterKeyword(select, "distinct ");
    if (distinctStart != std::string::npos) {
        distinct = true;
        select = select.substr(distinctStart);
    }
    // The select list may be followed directly by a condition or a sort order, since FROM is
    // optional.
    select = partUpTo(select, 0, {" from ", " where ", " order by "});

    size_t fromStart = afterKeyword(text, " from ");
    if (fromStart != std::string::npos) {
        for (const std::string& item :
             splitOutsideQuotes(partUpTo(text, fromStart, {" where ", " order by "}), ","))
            addTable(tables, TrimStr(item));
    }
    size_t whereStart = afterKeyword(text, " where ");
    std::string condition =
        whereStart == std::string::npos ? "" : partUpTo(text, whereStart, {" order by "});
    // The sort order is copied as it stands and adds no tables: one that is named only here does
    // not get into the FROM clause.
    size_t orderStart = afterKeyword(text, " order by ");
    std::string order = orderStart == std::string::npos ? "" : text.substr(orderStart);

    std::string newSelect;
    for (const std::string& piece : splitOutsideQuotes(select, ",")) {
        std::string item = TrimStr(piece);
        if (item.empty())
            continue;
        addTable(tables, tableOf(item));
        newSelect = AddToSelectClause(newSelect, item);
    }

    std::string newCondition;
    TableLinks links;
    for (const std::string& piece : splitOutsideQuotes(condition, " and ")) {
        std::string part = TrimStr(piece);
        if (part.empty())
            continue;
        size_t equals = firstOutsideQuotes(part, "=");
        // Without an equals sign this takes the whole part, so "klant.naam like 'a%'" still yields
        // the table klant.
        std::string left = tableOf(TrimStr(part.substr(0, equals)));
        addTable(tables, left);
        if (equals != std::string::npos) {
            std::string right = TrimStr(part.substr(equals + 1));
            // A number such as 3.5 has a dot too and would otherwise yield a table named 3. Values
            // with quotes are no column references either.
            if (!IsNumericText(right) && right.find_first_of("'\"") == std::string::npos) {
                addTable(tables, tableOf(right));
                // A join written out in the query counts as a link, so such tables need no stored
                // condition.
                links.link(left, tableOf(right));
            }
        }
        newCondition = AddToWhereClause(newCondition, part);
    }

    std::string from;
    for (const std::string& table : tables)
        from = AddToFromClause(from, table);
    // Looks at each pair once; three tables give 0-1, 0-2 and 1-2. A stored condition is added
    // even if the query already links the two tables itself.
    for (size_t first = 0; first < tables.size(); ++first) {
        for (size_t second = first + 1; second < tables.size(); ++second) {
            std::string join = _GiveJoinCondition(tables[first], tables[second]);
            if (!join.empty()) {
                newCondition = AddToWhereClause(newCondition, join);
                links.link(tables[first], tables[second]);
            }
        }
    }
    // Tables no condition joins would give every combination of their rows.
    for (size_t table = 1; table < tables.size(); ++table) {
        // Links through other tables count, so the first table needs no direct condition with each
        // of the rest.
        if (!links.joined(tables[0], tables[table])) {
            // Filling this member is what makes easyToSQL report failure; the empty return value
            // alone does not.
            easySQLError_ = AfxGetVeltoVersion() +
                            ": Geen join conditie gevonden tussen de tabellen " + tables[0] +
                            " en " + tables[table] + ".";
            if (showsBoxes(showErrors))
                VeltoMessageBox(messageSink_, easySQLError_);
            _Log("Query Error\tClass=kzlClass_SetManager\tFunction=EasyQuery\tMessage=" +
                 _LogField(easySQLError_) + "\tQuery=" + _LogField(query) + "\n");
            return "";
        }
    }
    std::string result =
        "select " + std::string(distinct ? "distinct " : "") + newSelect + " from " + from;
    if (!newCondition.empty())
        result += " where " + newCondition;
    if (!order.empty())
        result += " order by " + order;
    return result;
}

void kzlClass_SetManager::_AddJoinCondition(const std::string& firstTable,
                                            const std::string& secondTable,
                                            const std::string& condition) {
    joinConditions_.push_back(
        std::make_unique<kzlClass_JoinCondition>(firstTable, secondTable, condition));
    // Numbered after the insertion, so ids start at 1 and follow the order of loading.
    joinConditions_.back()->set_store_and_load_id(joinConditions_.size());
}

std::string kzlClass_SetManager::_GiveJoinCondition(const std::string& table,
                                                    const std::string& otherTable) {
    // The keys are made once here instead of again for each stored condition.
    const std::string tableKey = kzlClass_JoinCondition::TableKey(table);
    const std::string otherKey = kzlClass_JoinCondition::TableKey(otherTable);
    std::string conditions;
    for (const auto& joinCondition : joinConditions_)
        conditions += joinCondition->GetConditionOfKeys(tableKey, otherKey);
    return conditions;
}

// Adds to the conditions already present. With a source, each line reads as "klant - order -
// klant.id = order.klant": two table names and then the condition. Without one, the conditions
// come from the database, and a missing table there is passed over without a message.
void kzlClass_SetManager::LoadJoinConditions(const std::string& source) {
    if (!source.empty()) {
        std::ifstream file(source);
        if (!file) {
            if (errorsInMessageBoxes_)
                VeltoMessageBox(messageSink_,
                                "Join condities bestand:\n" + source + "\nniet gevonden!");
            return;
        }
        std::string line;
        while (std::getline(file, line)) {
            // Windows line ends can leave a carriage return, which would otherwise end up behind
            // the condition.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (TrimStr(line).empty())
                continue;
            std::string first = TrimStr(sGetNextPart(line, joinConditionSeparator));
            std::string second = TrimStr(sGetNextPart(line, joinConditionSeparator));
            // What is left of the line is the condition, so a later " - " inside it is kept.
            _AddJoinCondition(first, second, TrimStr(line));
        }
        return;
    }
    if (!TableExists(joinConditionTable))
        return;
    kzlClass_EmptyRecordset* result = EasyQuery(joinConditionQuery, 1, nullptr, 0);
    // The recordset already stands on its first row when it is handed over, so the end is tested
    // before the first MoveNext.
    for (; result && !result->IsEOF(); result->MoveNext())
        _AddJoinCondition(result->sGetMember("tabel1"), result->sGetMember("tabel2"),
                          result->sGetMember("conditie"));
    CloseQuery(result);
    easySQLEnabled_ = 1;
}

std::string kzlClass_SetManager::_ProcessVeltoHints(const std::string& statement,
                                                    enum_DBType kind) {
    std::string text = TrimStr(statement);
    if (text.size() <= 2)
        return text;
    std::string hints;
    if (text.compare(0, 2, "/*") == 0) {
        size_t end = text.find("*/");
        hints = text.substr(2, end == std::string::npos ? std::string::npos : end - 2);
        text = end == std::string::npos ? "" : text.substr(end + 2);
    } else if (text.compare(0, 2, "--") == 0) {
        size_t end = text.find('\n');
        hints = text.substr(2, end == std::string::npos ? std::string::npos : end - 2);
        text = end == std::string::npos ? "" : text.substr(end + 1);
    } else {
        return text;
    }
    hints += ";";
    while (!hints.empty()) {
        std::string hint = TrimStr(sGetNextPart(hints, ";"));
        // The length test asks for at least one character after "TOP ", and the hint may be in any
        // case.
        if (hint.size() <= 4 || ToUpper(hint.substr(0, 4)) != topHint)
            continue;
        long rows = StrToLong(hint.substr(4));
        switch (kind) {
        case DBType_AccessSqlServer:
            // A count of zero or less leaves the statement unlimited here, whereas the kinds below
            // put the number in as it is.
            if (rows > 0)
                text = "SELECT TOP " + std::to_string(rows) + " * FROM (" + text + ")";
            break;
        case DBType_Oracle:
            // Oracle numbers rows before it sorts them, so the limit has to stand outside the
            // wrapped statement to apply to the sorted rows.
            text = "SELECT * FROM (" + text + ") WHERE rownum <= " + std::to_string(rows);
            break;
        case DBType_SQLite:
        case DBType_PostgreSQL:
            text = "SELECT * FROM (" + text + topAlias + " LIMIT " + std::to_string(rows);
            break;
        default:
            break;
        }
    }
    return text;
}
