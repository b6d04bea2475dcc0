#include "plugins/templates/gef/gef_context.h"

#include <algorithm>
#include <string_view>

namespace {

const std::string kNoText;

struct DiagnosticDescription {
    int code;
    std::string_view text;
};

// What each diagnostic code says; the values of a diagnostic follow its text.
constexpr DiagnosticDescription kDescriptions[] = {
    {4, "unknown keyword"},
    {5, "the file cannot be opened"},
    {7, "column number out of range"},
    {9, "the first line is not an accepted GEFID (release 1, version 0 or 1, update 0)"},
    {11, "no record start '#' found"},
    {12, "no keyword behind '#'"},
    {13, "keyword without end"},
    {14, "record without '='"},
    {21, "row texts need a RECORDSEPARATOR"},
    {22, "too little memory for the data"},
    {23, "unknown REPORTDATAFORMAT letter"},
    {24, "second GEFID record"},
    {34, "more fields than the keyword has"},
    {36, "index out of range"},
    {37, "the header is not valid"},
    {38, "scan number out of range"},
    {43, "required keyword or field missing"},
    {51, "month out of range"},
    {52, "day out of range"},
    {56, "more fields than the keyword has"},
    {57, "scan frequency of 0 Hz"},
    {58, "unsupported report conversion"},
    {59, "year below 100"},
    {60, "date does not exist"},
    {1001, "the data block cannot be read"},
    {1002, "unknown DATATYPE for binary data"},
    {1003, "the data block is truncated"},
    {1004, "the values do not fill the last row"},
    {1005, "a value cannot be read"},
    {1006, "wrong column separator"},
    {1007, "wrong record separator"},
    {1008, "row text too long"},
    {1009, "the report has no penetration length or too few rows"},
    {1010, "field cut to 1023 characters"},
    {1011, "report release, version or update out of range"},
    {1012, "a row has a missing or extra value"},
    {2005, "report converted"},
};

std::string_view description(int code) {
    for (const auto& d : kDescriptions)
        if (d.code == code)
            return d.text;
    return "diagnostic";
}

std::string numberText(double value) {
    auto text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

bool gef_record::has(int field) const {
    return field >= 1 && field <= 32 && (present & (1u << (field - 1))) != 0;
}

const std::string& gef_record::text(int field) const {
    if (field < 1 || field > static_cast<int>(fields.size()))
        return kNoText;
    return fields[field - 1].text;
}

double gef_record::number(int field) const {
    if (field < 1 || field > static_cast<int>(fields.size()))
        return 0;
    return fields[field - 1].number;
}

void gef_record::set_number(int field, double value) {
    if (field < 1 || field > 32)
        return;
    if (static_cast<int>(fields.size()) < field)
        fields.resize(field);
    fields[field - 1].number = value;
    fields[field - 1].text = numberText(value);
    present |= 1u << (field - 1);
}

const gef_record* gef_context::find(int code) const {
    const auto found = keywords.find(code);
    return found == keywords.end() ? nullptr : &found->second;
}

const gef_record* gef_context::find(int code, int index) const {
    const auto list = numbered.find(code);
    if (list == numbered.end())
        return nullptr;
    const auto found = list->second.find(index);
    return found == list->second.end() ? nullptr : &found->second;
}

void gef_reset(gef_context& context) {
    context = gef_context{};
}

bool gef_push_error(gef_context& context, int code, int number, double value1, double value2,
                    const std::string& text, int severity) {
    if (context.diagnostics.size() >= kGefMaxDiagnostics)
        return false;
    auto message = text.substr(0, text.find_first_of("\t\n"));
    if (message.size() > kGefMaxDiagnosticText)
        message.resize(kGefMaxDiagnosticText);
    context.diagnostics.push_back({code, number, value1, value2, severity, std::move(message)});
    return true;
}

int gef_worst_severity(const gef_context& context) {
    int worst = 0;
    for (const auto& d : context.diagnostics)
        if (d.severity > 0 && (worst == 0 || d.severity < worst))
            worst = d.severity;
    return worst;
}

std::string_view gef_diagnostic_description(int code) {
    return description(code);
}

std::string gef_diagnostic_text(const gef_diagnostic& diagnostic) {
    std::string line = "GEF " + std::to_string(diagnostic.code) + " (severity " +
                       std::to_string(diagnostic.severity) + "): ";
    line += description(diagnostic.code);
    if (!diagnostic.text.empty())
        line += ": " + diagnostic.text;
    line += " [" + numberText(diagnostic.value1) + ", " + numberText(diagnostic.value2) + "]";
    return line;
}
