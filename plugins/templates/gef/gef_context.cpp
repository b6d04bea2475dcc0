/*
 * Stores the header records and diagnostics of one GEF file and puts diagnostics into Dutch words.
 * Records sit in two maps, one by keyword code and one by code and then index, and a lookup gives
 * null for what is not there. Fields count from 1; an absent one reads as empty text or 0, so a
 * caller that must tell absence from a real 0 asks has() first. Diagnostics enter through
 * gef_push_error, which bounds their number and length, and leave as a worst severity or as
 * readable lines.
 */
#include "plugins/templates/gef/gef_context.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace {

// text() returns a reference, so a field out of range needs an empty string that outlives the
// call.
const std::string kNoText;

struct DiagnosticDescription {
    int code;
    std::string_view text;
};

// What each diagnostic code says; the values of a diagnostic follow its text.
constexpr DiagnosticDescription kDescriptions[] = {
    {4, "onbekend sleutelwoord"},
    {5, "het bestand kan niet worden geopend"},
    {7, "kolomnummer buiten bereik"},
    {9, "de eerste regel is geen geaccepteerde GEFID (release 1, versie 0 of 1, update 0)"},
    {11, "geen recordbegin '#' gevonden"},
    {12, "geen sleutelwoord achter '#'"},
    {13, "sleutelwoord zonder einde"},
    {14, "record zonder '='"},
    {21, "rijteksten vragen om een RECORDSEPARATOR"},
    {22, "te weinig geheugen voor de gegevens"},
    {23, "onbekende letter in REPORTDATAFORMAT"},
    {24, "tweede GEFID-record"},
    {34, "meer velden dan het sleutelwoord heeft"},
    {36, "index buiten bereik"},
    {37, "de kop is niet geldig"},
    {38, "scannummer buiten bereik"},
    {43, "verplicht sleutelwoord of veld ontbreekt"},
    {51, "maand buiten bereik"},
    {52, "dag buiten bereik"},
    {56, "meer velden dan het sleutelwoord heeft"},
    {57, "scanfrequentie van 0 Hz"},
    {58, "rapportconversie niet ondersteund"},
    {59, "jaartal onder 100"},
    {60, "datum bestaat niet"},
    {1001, "het gegevensblok kan niet worden gelezen"},
    {1002, "onbekend DATATYPE voor binaire gegevens"},
    {1003, "het gegevensblok is afgebroken"},
    {1004, "de waarden vullen de laatste rij niet"},
    {1005, "een waarde kan niet worden gelezen"},
    {1006, "verkeerd kolomscheidingsteken"},
    {1007, "verkeerd recordscheidingsteken"},
    {1008, "rijtekst te lang"},
    {1009, "het rapport heeft geen sondeerlengte of te weinig rijen"},
    {1010, "veld ingekort tot 1023 tekens"},
    {1011, "release, versie of update van het rapport buiten bereik"},
    {1012, "een rij heeft een ontbrekende of extra waarde"},
    {kGefSkippedScans, "scans zonder sondeerlengte (negatief, leeg of alleen negens) overgeslagen"},
    {kGefVoidLikeValues, "waarden die op de lege waarde lijken gelden als leeg"},
    {kGefUndrawableScans,
     "scans met een sondeerlengte buiten het tekenbereik (100 km) overgeslagen"},
    {kGefUndrawableValues, "waarden buiten het tekenbereik (-1e15 tot 1e15) gelden als leeg"},
    {kGefUndrawableGroundLevel, "maaiveldhoogte (ZID) buiten het tekenbereik (100 km); maaiveld 0"},
    {kGefNotANumberRow, "rijen met een waarde die geen getal is overgeslagen"},
    {kGefUnreadRest, "de rest van het gegevensblok is niet gelezen"},
    {kGefUnreadableRow, "een rij die niet als getallen leest is overgeslagen"},
    {kGefScansByLength, "scans zonder gecorrigeerde diepte staan op hun sondeerlengte"},
    {2005, "rapport geconverteerd"},
};

// The severities as a user reads them.
constexpr DiagnosticDescription kSeverities[] = {
    {GEF_FATAL, "fataal"},
    {GEF_ERROR, "fout"},
    {GEF_WARNING, "waarschuwing"},
    {GEF_NOTE, "opmerking"},
    {GEF_CONVERSION_ERROR, "conversiefout"},
    {GEF_CONVERSION_INFO, "conversie"},
};

template <std::size_t N>
std::string_view lookUp(const DiagnosticDescription (&table)[N], int code,
                        std::string_view otherwise) {
    // A plain search in table order: the codes need no sorting, and the first match wins if a code
    // appears twice.
    for (const auto& d : table)
        if (d.code == code)
            return d.text;
    return otherwise;
}

std::string_view description(int code) {
    return lookUp(kDescriptions, code, "melding");
}

// Six decimals without the trailing zeros, whatever the process locale; a
// number of 1e15 or more in its shortest form with an exponent.
std::string numberText(double value) {
    // The comparison is negated so that NaN, for which every comparison is false, takes this way
    // too, along with the infinities. The shortest form of a double fits well within 32
    // characters.
    if (!(std::fabs(value) < 1e15)) {
        char text[32];
        return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
    }
    auto text = platform::formatFixed(value, 6);
    // 12.5 comes as 12.500000 and becomes 12.5; 3 comes as 3.000000, becomes "3." and then loses
    // its point. The zeros of a whole number such as 100 are kept, because the search from the end
    // stops at the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

bool gef_record::has(int field) const {
    // Field 3 is bit 2, so it tests present against 4. The range is checked first because shifting
    // a 32-bit value by a negative count or by 32 or more is undefined.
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
    // Growing to the field number also makes the slots before it: setting field 3 of an empty
    // record gives slots 1 and 2 with empty text and 0, for which has() stays false.
    if (static_cast<int>(fields.size()) < field)
        fields.resize(field);
    fields[field - 1].number = value;
    fields[field - 1].text = numberText(value);
    present |= 1u << (field - 1);
}

const gef_record* gef_context::find(int code) const {
    // The pointer leads into the map: it stays valid while other keywords are added, but not after
    // gef_reset.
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
    // Assigning a fresh context also brings back the defaults, such as rows at -1, which means
    // that no data are read.
    context = gef_context{};
}

bool gef_push_error(gef_context& context, int code, int number, double value1, double value2,
                    const std::string& text, int severity) {
    if (context.diagnostics.size() >= kGefMaxDiagnostics)
        return false;
    // Without a tab or line feed the search gives npos, and substr then takes the whole text.
    auto message = text.substr(0, text.find_first_of("\t\n"));
    if (message.size() > kGefMaxDiagnosticText)
        message.resize(kGefMaxDiagnosticText);
    context.diagnostics.push_back({code, number, value1, value2, severity, std::move(message)});
    return true;
}

int gef_worst_severity(const gef_context& context) {
    int worst = 0;
    // A lower number is worse, and 0 stands for none yet: severities 3, 2 and 12 give 2.
    for (const auto& d : context.diagnostics)
        if (d.severity > 0 && (worst == 0 || d.severity < worst))
            worst = d.severity;
    return worst;
}

std::string_view gef_diagnostic_description(int code) {
    return description(code);
}

std::string gef_diagnostic_text(const gef_diagnostic& diagnostic) {
    // A severity outside the table gives an empty view, and the line then shows its number, as in
    // "ernst 7".
    const std::string_view severity = lookUp(kSeverities, diagnostic.severity, {});
    std::string line = "GEF " + std::to_string(diagnostic.code) + " (" +
                       (severity.empty() ? "ernst " + std::to_string(diagnostic.severity)
                                         : std::string(severity)) +
                       "): ";
    line += description(diagnostic.code);
    if (!diagnostic.text.empty())
        line += ": " + diagnostic.text;
    // Code 7 as a warning with values 12 and 5 and no text reads "GEF 7 (waarschuwing):
    // kolomnummer buiten bereik [12, 5]".
    line += " [" + numberText(diagnostic.value1) + ", " + numberText(diagnostic.value2) + "]";
    return line;
}
