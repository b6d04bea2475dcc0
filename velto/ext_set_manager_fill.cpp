/*
 * Fills combo and list boxes from recordsets or queries. The query overloads run exportQuery, pass
 * the result to the matching recordset overload and then close it. Those overloads end in one of
 * two loops: fillFormatted builds a text from all columns of a row, fillWithData takes the text
 * and item data from the first two. Both loops move the recordset forward to its end, so a caller
 * who wants the rows again has to reposition it.
 */
#include <vector>

#include "framework/helpers/text_helpers.h"
#include "velto/ext_set_manager.h"

namespace {

// Compares whole texts with both sides in upper case, so "Ada" matches "ADA" but not "Ada B". It
// scans the box from the start for each call, which makes unique fills slower as the box grows.
bool holdsText(const kzlClass_ListTarget& box, const std::string& text) {
    const std::string wanted = ToUpper(text);
    for (long index = 0; index < box.GetCount(); ++index) {
        if (ToUpper(box.GetText(index)) == wanted)
            return true;
    }
    return false;
}

// Reads the current row without moving. Column 0 lands at index 0, which FormatColumns addresses
// as %1.
std::vector<std::string> rowValues(kzlClass_Recordset* recordset) {
    std::vector<std::string> values;
    for (long column = 0; column < recordset->GetAantalMembers(); ++column)
        values.push_back(recordset->GetMember(column));
    return values;
}

} // namespace

std::string FormatColumns(const std::string& format, const std::vector<std::string>& values) {
    std::string text = format;
    // Placeholders count from 1 and the vector from 0, hence number - 1. Stopping at 1 also keeps
    // the unsigned counter from wrapping. With the values Ada and 7, "%1 (%2)" becomes "Ada (7)",
    // while a %3 stays in the text.
    for (size_t number = values.size(); number >= 1; --number)
        text = ReplaceStr(text, "%" + std::to_string(number), values[number - 1]);
    return text;
}

// Shared by the fills here and the exporters. The caller owns the duty to pass the result to
// CloseQuery.
kzlClass_EmptyRecordset* kzlClass_ExtSetManager::exportQuery(const std::string& query, int easy,
                                                             int showErrors, long databaseIndex) {
    return easy ? EasyQuery(query, showErrors, nullptr, databaseIndex)
                : Query(query, showErrors, nullptr, databaseIndex);
}

void kzlClass_ExtSetManager::fillFormatted(kzlClass_ListTarget* box, kzlClass_Recordset* recordset,
                                           const std::string& format, int reset, int unique) {
    // Clearing comes before the null check, so a query without a result leaves an empty box when
    // reset is set and the old entries when it is not.
    if (reset)
        box->ResetContent();
    if (!recordset)
        return;
    for (; !recordset->IsEOF(); recordset->MoveNext()) {
        const std::string text = FormatColumns(format, rowValues(recordset));
        // Without a reset, the unique check also counts entries that were in the box before this
        // fill.
        if (!unique || !holdsText(*box, text))
            box->AddString(text);
    }
}

// Unlike the formatted fill, this one clears the box unconditionally, even when there is no
// recordset.
void kzlClass_ExtSetManager::fillWithData(kzlClass_ListTarget* box, kzlClass_Recordset* recordset,
                                          int unique, bool trimText) {
    box->ResetContent();
    if (!recordset)
        return;
    for (; !recordset->IsEOF(); recordset->MoveNext()) {
        const std::string first = recordset->GetMember(0);
        const std::string trimmed = TrimStr(first);
        // The first row with a given text wins: with unique set, the rows (Ada, 7) and (ADA, 8)
        // leave one entry with item data 7, as the second row is skipped together with its data.
        if (unique && holdsText(*box, trimmed))
            continue;
        // The index returned by AddString ties the item data to the entry just added. An empty
        // second column sets no item data, which keeps it distinct from a stored 0.
        const long index = box->AddString(trimText ? trimmed : first);
        const std::string data = recordset->GetMember(1);
        if (!data.empty())
            box->SetItemData(index, StrToLong(data));
    }
}

void kzlClass_ExtSetManager::FillComboBox(kzlClass_ListTarget* comboBox,
                                          kzlClass_Recordset* recordset, const std::string& format,
                                          int reset, int unique) {
    fillFormatted(comboBox, recordset, format, reset, unique);
}

// Combo boxes receive the trimmed text, whereas the list box counterpart adds the first column
// unchanged.
void kzlClass_ExtSetManager::FillComboBox(kzlClass_ListTarget* comboBox,
                                          kzlClass_Recordset* recordset, int unique) {
    fillWithData(comboBox, recordset, unique, true);
}

void kzlClass_ExtSetManager::FillComboBox(kzlClass_ListTarget* comboBox, const std::string& query,
                                          const std::string& format, int reset, int easy,
                                          int unique, long databaseIndex) {
    // The box fills have no showErrors parameter; the fixed 1 asks for errors to be shown.
    kzlClass_EmptyRecordset* result = exportQuery(query, easy, 1, databaseIndex);
    FillComboBox(comboBox, result, format, reset, unique);
    CloseQuery(result);
}

void kzlClass_ExtSetManager::FillComboBox(kzlClass_ListTarget* comboBox, const std::string& query,
                                          int easy, int unique, long databaseIndex) {
    kzlClass_EmptyRecordset* result = exportQuery(query, easy, 1, databaseIndex);
    FillComboBox(comboBox, result, unique);
    CloseQuery(result);
}

void kzlClass_ExtSetManager::FillListBox(kzlClass_ListTarget* listBox,
                                         kzlClass_Recordset* recordset, const std::string& format,
                                         int reset, int unique) {
    fillFormatted(listBox, recordset, format, reset, unique);
}

void kzlClass_ExtSetManager::FillListBox(kzlClass_ListTarget* listBox,
                                         kzlClass_Recordset* recordset, int unique) {
    fillWithData(listBox, recordset, unique, false);
}

void kzlClass_ExtSetManager::FillListBox(kzlClass_ListTarget* listBox, const std::string& query,
                                         const std::string& format, int reset, int easy, int unique,
                                         long databaseIndex) {
    kzlClass_EmptyRecordset* result = exportQuery(query, easy, 1, databaseIndex);
    FillListBox(listBox, result, format, reset, unique);
    CloseQuery(result);
}

void kzlClass_ExtSetManager::FillListBox(kzlClass_ListTarget* listBox, const std::string& query,
                                         int easy, int unique, long databaseIndex) {
    kzlClass_EmptyRecordset* result = exportQuery(query, easy, 1, databaseIndex);
    FillListBox(listBox, result, unique);
    CloseQuery(result);
}
