/*
 * Turns an easy-SQL statement into plain SQL by searching its text, without a real grammar. parse
 * cuts the statement into select items, conditions, order and a table list; tables returns that
 * list, while toSql adds the join conditions and glues the pieces together again. parse
 * lower-cases the text outside single quotes first, so keywords and table names can be compared by
 * simple equality. No state is kept between calls.
 */
#include "data/programdb/tests/easy_sql.h"

#include <algorithm>
#include <cctype>

namespace easy_sql {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // For blank text first is npos, and substr would throw std::out_of_range without this return.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Flips a flag at each single quote, so literals keep their case. A doubled quote inside a literal
// flips it twice and leaves the state right: 'It''S' AND becomes 'It''S' and.
std::string lowerOutsideQuotes(const std::string& text) {
    std::string result = text;
    bool quoted = false;
    for (char& c : result) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Gives one part more than there are separators, and a single empty part for empty text. parse
// therefore skips parts that are empty after trimming.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The text from the first occurrence of one of the keywords on, or the end.
std::string::size_type firstOf(const std::string& text, std::initializer_list<const char*> keys) {
    // Keys are tried in the listed order and the first one present wins, even if a later key
    // stands earlier in the text. Callers must list them in clause order.
    for (const char* key : keys)
        if (const auto found = text.find(key); found != std::string::npos)
            return found;
    return text.size();
}

// Tests characters, not syntax: 1.5 and 10^3 pass, and so does a lone minus. parse uses it to keep
// the dot of 1.5 from being read as the end of a table named 1.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.+-/*^") == std::string::npos;
}

struct Parts {
    bool distinct = false;
    std::vector<std::string> tables;
    std::vector<std::string> select;
    std::vector<std::string> conditions;
    std::string order;
};

// Keeps the order of first appearance, which becomes the order of the FROM list. The empty name
// that tableOf gives for a column without a dot is dropped here.
void addTable(std::vector<std::string>& tables, const std::string& table) {
    if (!table.empty() && std::find(tables.begin(), tables.end(), table) == tables.end())
        tables.push_back(table);
}

std::string tableOf(const std::string& item) {
    const auto dot = item.find('.');
    return dot == std::string::npos ? std::string() : trimmed(item.substr(0, dot));
}

// Keywords are found only with plain blanks around them, not after a tab or line break. Tables
// written in a FROM list come first, then those of the select list, then those of the conditions.
Parts parse(const std::string& statement) {
    const std::string text = lowerOutsideQuotes(statement);
    Parts parts;
    std::string rest;
    if (const auto select = text.find("select "); select != std::string::npos)
        rest = text.substr(select + 7);
    if (const auto distinct = rest.find("distinct "); distinct != std::string::npos) {
        parts.distinct = true;
        rest = rest.substr(distinct + 9);
    }
    const std::string list = rest.substr(0, firstOf(rest, {" from ", " where ", " order by "}));

    if (const auto from = text.find(" from "); from != std::string::npos) {
        const std::string after = text.substr(from + 6);
        for (const auto& table :
             split(after.substr(0, firstOf(after, {" where ", " order by "})), ","))
            addTable(parts.tables, trimmed(table));
    }
    std::string condition;
    if (const auto where = text.find(" where "); where != std::string::npos) {
        const std::string after = text.substr(where + 7);
        condition = after.substr(0, firstOf(after, {" order by "}));
    }
    if (const auto order = text.find(" order by "); order != std::string::npos)
        parts.order = text.substr(order + 10);

    for (const auto& item : split(list, ",")) {
        const std::string column = trimmed(item);
        if (column.empty())
            continue;
        addTable(parts.tables, tableOf(column));
        parts.select.push_back(column);
    }
    for (const auto& part : split(condition, " and ")) {
        const std::string term = trimmed(part);
        if (term.empty())
            continue;
        // Without an equals sign substr takes the whole term, so rorudoz.naam > 3 still yields
        // rorudoz. With one, the right side may name a second table, unless it is a number or
        // holds a quote, where a dot says nothing about tables.
        const auto equals = term.find('=');
        addTable(parts.tables, tableOf(term.substr(0, equals)));
        if (equals != std::string::npos) {
            const std::string right = term.substr(equals + 1);
            if (!isNumber(trimmed(right)) && right.find_first_of("'\"") == std::string::npos)
                addTable(parts.tables, tableOf(right));
        }
        parts.conditions.push_back(term);
    }
    return parts;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The separator depends on text being non-empty, not on the position. That works because parse
// stores no empty items.
std::string join(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

} // namespace

std::vector<std::string> tables(const std::string& statement) {
    return parse(statement).tables;
}

std::string toSql(const std::string& statement, const std::vector<JoinRow>& joins) {
    Parts parts = parse(statement);
    // Visits each pair once: three tables give 0-1, 0-2 and 1-2. A join row matches in either
    // direction, and a pair without a row adds no condition.
    for (std::size_t first = 0; first < parts.tables.size(); ++first)
        for (std::size_t second = first + 1; second < parts.tables.size(); ++second)
            for (const auto& row : joins) {
                const std::string a = lower(trimmed(row.table1));
                const std::string b = lower(trimmed(row.table2));
                if ((a == parts.tables[first] && b == parts.tables[second]) ||
                    (b == parts.tables[first] && a == parts.tables[second]))
                    parts.conditions.push_back(row.condition);
            }
    std::string sql = "select " + std::string(parts.distinct ? "distinct " : "") +
                      join(parts.select, ", ") + " from " + join(parts.tables, ", ");
    if (!parts.conditions.empty())
        sql += " where " + join(parts.conditions, " AND ");
    if (!parts.order.empty())
        sql += " order by " + parts.order;
    return sql;
}

} // namespace easy_sql
