/*
 * Holds the result of a query as texts for a Qt table view. Fill runs the query and rebuilds
 * headings, rows and hidden flags together; the view reads them through data and headerData, and
 * sort reorders the rows. A "$" after an item in the SELECT list marks its column as hidden, which
 * the model records and reports through IsHidden. Changes to the set of rows or columns stand
 * between beginResetModel and endResetModel, so that views drop their old indexes.
 */
#include "rorudoz/ui/query_grid_model.h"

#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "velto/empty_recordset.h"
#include "velto/set_manager.h"

namespace {

// Accepts "12 " but not "12 m", and leaves the value untouched when it returns false.
bool readsAsNumber(const std::string& text, double& value) {
    const auto reading = platform::readNumber(text);
    if (reading.length == 0)
        return false;
    // Only blanks may follow the number.
    if (text.find_first_not_of(" \t", reading.length) != std::string::npos)
        return false;
    value = reading.value;
    return true;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The text with letters outside quoted literals in lower case.
std::string lowerOutsideQuotes(const std::string& text) {
    std::string lower = text;
    char quote = 0;
    for (char& c : lower) {
        // A literal ends at the quote character that opened it, so a double quote inside single
        // quotes changes nothing.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            c = platform::toLower(c);
        }
    }
    return lower;
}

} // namespace

// Empty texts come after filled ones, and two empty texts are equal. Two numbers compare by value,
// so "9" comes before "10"; if either is not a number, both compare as text.
int CompareGridTexts(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
    double numberA = 0;
    double numberB = 0;
    if (readsAsNumber(a, numberA) && readsAsNumber(b, numberB))
        return numberA < numberB ? -1 : (numberA > numberB ? 1 : 0);
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Returns the positions of the marked items, counted from 0: "SELECT a.id$, a.naam FROM a" gives 0
// alone. Each comma starts a new column, so the items must hold no commas of their own for
// positions to match the result.
std::vector<int> MarkedColumns(const std::string& sql) {
    std::string list = lowerOutsideQuotes(sql);
    const auto select = list.find("select ");
    if (select == std::string::npos)
        return {};
    // Skips the seven characters of "select "; the nine of "distinct " follow in the same way.
    list = list.substr(select + 7);
    if (const auto distinct = list.find("distinct "); distinct != std::string::npos)
        list = list.substr(distinct + 9);
    // A statement without a FROM part keeps everything after SELECT as its list.
    if (const auto from = list.find(" from "); from != std::string::npos)
        list = list.substr(0, from);
    std::vector<int> marked;
    int column = 0;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        const std::string item = trimmed(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // An empty item, as after a trailing comma, ends the scan.
        if (item.empty())
            break;
        if (item.back() == '$')
            marked.push_back(column);
        ++column;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return marked;
}

void QueryGridModel::Fill(kzlClass_SetManager& manager, const std::string& sql, bool easy,
                          int hiddenColumns, bool sortFirstVisible, long databaseIndex) {
    beginResetModel();
    headings_.clear();
    rows_.clear();
    hidden_.clear();
    // The marks are removed before the query runs, while MarkedColumns further down reads the
    // original text, where they still stand.
    const std::string query = ReplaceOutsideQuotes(sql, "$", "");
    kzlClass_EmptyRecordset* result = easy ? manager.EasyQuery(query, 1, nullptr, databaseIndex)
                                           : manager.Query(query, 1, nullptr, databaseIndex);
    // Without a result the model stays empty, headings included.
    if (result) {
        for (long column = 0; column < result->GetAantalMembers(); ++column)
            headings_.push_back(result->GetMemberName(column));
        while (!result->IsEOF()) {
            Row row;
            // Taken for each row before MoveNext, since it belongs to the row the recordset stands
            // on.
            row.databaseIndex = result->GetDatabaseIndex();
            for (long column = 0; column < result->GetAantalMembers(); ++column)
                row.cells.push_back(result->GetMember(column));
            rows_.push_back(std::move(row));
            result->MoveNext();
        }
    }
    manager.CloseQuery(result);
    // Sized after the headings are known. Both loops below check this size, so a count or mark
    // beyond the result's columns is ignored.
    hidden_.assign(headings_.size(), false);
    for (int column = 0; column < hiddenColumns && column < int(hidden_.size()); ++column)
        hidden_[column] = true;
    for (int column : MarkedColumns(sql))
        if (column < int(hidden_.size()))
            hidden_[column] = true;
    // The sort column is number hiddenColumns: with 1 hidden column the rows sort on the second.
    // Rows that compare equal keep the order of the query.
    if (sortFirstVisible && hiddenColumns < int(headings_.size()))
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
            return CompareGridTexts(a.cells[hiddenColumns], b.cells[hiddenColumns]) < 0;
        });
    endResetModel();
}

void QueryGridModel::Clear() {
    beginResetModel();
    headings_.clear();
    rows_.clear();
    hidden_.clear();
    endResetModel();
}

// Gives an empty grid its columns before any query. The headings start after the hidden columns: 4
// columns, 1 hidden and the headings A and B give "", A, B, "".
void QueryGridModel::SetLayout(int columns, int hiddenColumns,
                               const std::vector<std::string>& headings) {
    beginResetModel();
    rows_.clear();
    headings_.assign(columns, std::string());
    hidden_.assign(columns, false);
    for (int column = 0; column < columns; ++column) {
        hidden_[column] = column < hiddenColumns;
        const int heading = column - hiddenColumns;
        if (heading >= 0 && heading < int(headings.size()))
            headings_[column] = headings[heading];
    }
    endResetModel();
}

// The cells of a table have no children, so a valid parent gives 0; otherwise a view could take
// the table for a tree.
int QueryGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int QueryGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(Text(index.row(), index.column()));
    // Lets a view's user fetch the row's database index from any of its cells.
    if (role == databaseIndexRole)
        return qlonglong(rows_[index.row()].databaseIndex);
    return {};
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // The vertical header shows the row's database index, not its row number.
    if (orientation == Qt::Vertical)
        return section < int(rows_.size()) ? QVariant(qlonglong(rows_[section].databaseIndex))
                                           : QVariant();
    return section < int(headings_.size()) ? QString::fromStdString(headings_[section])
                                           : QVariant();
}

void QueryGridModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= int(headings_.size()))
        return;
    emit layoutAboutToBeChanged();
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        const int compared = CompareGridTexts(a.cells[column], b.cells[column]);
        // Descending order uses the opposite test instead of reversing the rows, so equal rows
        // keep their order both ways. Empty texts then come first.
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    emit layoutChanged();
}

void QueryGridModel::SetHeading(int column, const std::string& heading) {
    if (column < 0 || column >= int(headings_.size()))
        return;
    headings_[column] = heading;
    // Without this signal a view would go on showing the old heading.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// A row or column out of range gives an empty text, which data and Number rely on.
std::string QueryGridModel::Text(int row, int column) const {
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= int(rows_[row].cells.size()))
        return {};
    return rows_[row].cells[column];
}

// The whole text must be an integer: "12a" gives 0, so 0 does not tell a stored zero from an
// unreadable text.
long QueryGridModel::Number(int row, int column) const {
    const std::string text = Text(row, column);
    const auto reading = platform::readInteger(text);
    return reading.length == text.size() ? reading.value : 0;
}

// Gives 0 for a row that does not exist.
long QueryGridModel::DatabaseIndex(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[row].databaseIndex : 0;
}

// A column out of range counts as visible.
bool QueryGridModel::IsHidden(int column) const {
    return column >= 0 && column < int(hidden_.size()) && hidden_[column];
}
