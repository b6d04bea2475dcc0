/*
 * Helpers for the GEF tests, which build input text and examine what a read left behind. The text
 * helpers are used before a read, to make a header or to change its line ends; the others take a
 * filled gef_context and do not change it.
 */
#pragma once

#include "plugins/templates/gef/gef_context.h"

#include <algorithm>
#include <string>

namespace geftest {

// A valid header with two columns (penetration length, cone resistance); extra
// records go before #EOH.
inline std::string header(const std::string& extra = "", int columns = 2) {
    // The count goes into #COLUMN as given, but the records here describe two columns, or three
    // from a count of 3 on; a test with more columns passes their records in extra.
    std::string text = "#GEFID= 1, 1, 0\n"
                       "#FILEOWNER= Sondeerbedrijf\n"
                       "#FILEDATE= 2024, 1, 31\n"
                       "#PROJECTID= P1\n"
                       "#COLUMN= " +
                       std::to_string(columns) +
                       "\n"
                       "#COLUMNINFO= 1, m, penetration length, 1\n"
                       "#COLUMNINFO= 2, MPa, cone resistance, 2\n";
    if (columns >= 3)
        text += "#COLUMNINFO= 3, MPa, local friction, 3\n";
    return text + extra + "#EOH=\n";
}

// The text with every line feed replaced by the given line end.
inline std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string result;
    for (const char character : text)
        result += character == '\n' ? lineEnd : std::string(1, character);
    return result;
}

inline const gef_diagnostic* findDiagnostic(const gef_context& context, int code) {
    const auto found = std::find_if(context.diagnostics.begin(), context.diagnostics.end(),
                                    [code](const gef_diagnostic& d) { return d.code == code; });
    // Gives the first match, or null if there is none; the pointer leads into context.diagnostics
    // and holds only while that list is unchanged.
    return found == context.diagnostics.end() ? nullptr : &*found;
}

inline bool hasDiagnostic(const gef_context& context, int code, double value1) {
    return std::any_of(
        context.diagnostics.begin(), context.diagnostics.end(),
        [&](const gef_diagnostic& d) { return d.code == code && d.value1 == value1; });
}

// Everything a read leaves in the context, as text to compare.
inline std::string describe(const gef_context& context) {
    // Only the row count stands for the matrix here; a test that needs the values compares
    // context.values itself.
    std::string text = "rows " + std::to_string(context.rows) + "\n";
    const auto describeRecord = [&](const std::string& name, const gef_record& record) {
        text += name + " " + std::to_string(record.present);
        // std::to_string writes six decimals, so smaller differences in a number do not show, but
        // the field's text beside it does show how it was written.
        for (const auto& field : record.fields)
            text += " [" + field.text + "|" + std::to_string(field.number) + "]";
        text += "\n";
    };
    for (const auto& [code, record] : context.keywords)
        describeRecord(std::to_string(code), record);
    for (const auto& [code, list] : context.numbered)
        for (const auto& [index, record] : list)
            describeRecord(std::to_string(code) + "/" + std::to_string(index), record);
    for (const auto& record : context.comments)
        describeRecord("comment", record);
    for (const auto& rowText : context.row_texts)
        text += "text " + std::to_string(rowText.scan) + " " + rowText.text + "\n";
    for (const auto& diagnostic : context.diagnostics)
        text += gef_diagnostic_text(diagnostic) + "\n";
    return text;
}

} // namespace geftest
