/*
 * Converts a display pattern between its fields in memory and the texts of a weergavepatroon row.
 * Load reads the row and turns stored names and colour digits into codes; InsertStatement and
 * UpdateStatement use the reverse helpers and return SQL without running it. Pattern copies the
 * same fields into an object that can be drawn. Names that are not recognised become a solid line
 * or no hatch, so the two directions need the same name tables.
 */
#include "rorudoz/ui/own_signature.h"

#include <array>
#include <cstdio>

#include "framework/display_pattern.h"
#include "framework/helpers/font_text.h"
#include "platform/text.h"
#include "velto/empty_recordset.h"
#include "velto/set_manager.h"
#include "velto/sql_text.h"

namespace {

// The position of a name is its code, in reading as in writing, so reordering the names changes
// the meaning of the codes. The brushes below work the same way.
constexpr std::array<const char*, 5> lineTypes = {"PS_SOLID", "PS_DASH", "PS_DOT", "PS_DASHDOT",
                                                  "PS_DASHDOTDOT"};
constexpr std::array<const char*, 6> brushes = {"HS_HORIZONTAL", "HS_VERTICAL", "HS_FDIAGONAL",
                                                "HS_BDIAGONAL",  "HS_CROSS",    "HS_DIAGCROSS"};

// Keeps the low byte, so "300" counts as 300 - 256 = 44.
std::uint8_t part(const std::string& text) {
    return std::uint8_t(platform::readInteger(text).value & 0xFF);
}

} // namespace

OwnSignature::OwnSignature() {
    font.height = 10;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
}

// Zero padding gives each part a fixed place: rgb(255, 0, 10) becomes "255000010". Nine digits and
// the terminator fit the buffer.
std::string ColourToStoredText(platform::Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%03u%03u%03u", unsigned(platform::redOf(colour)),
                  unsigned(platform::greenOf(colour)), unsigned(platform::blueOf(colour)));
    return text;
}

platform::Colour StoredTextToColour(const std::string& text) {
    if (text.empty())
        return platform::white;
    // Blue is taken from the end, not from position 6, so the eight digits "25500010" still read
    // as red 255, green 0 and blue 10. A text of three characters or fewer serves as both red and
    // blue.
    const std::string blue = text.size() >= 3 ? text.substr(text.size() - 3) : text;
    return platform::rgb(part(text.substr(0, 3)), part(text.size() > 3 ? text.substr(3, 3) : ""),
                         part(blue));
}

// Code 0 and codes out of range both give PS_SOLID, so the index never leaves the array.
const char* LineTypeName(int code) {
    return code >= 1 && code <= 4 ? lineTypes[code] : lineTypes[0];
}

// Case is ignored, and an unknown name gives 0, the solid line.
int LineTypeCode(const std::string& name) {
    const std::string upper = platform::toUpper(name);
    for (std::size_t code = 0; code < lineTypes.size(); ++code)
        if (upper == lineTypes[code])
            return int(code);
    return 0;
}

// HS_NONE is not in the brushes array, so BrushCode turns it back into noHatch and a pattern
// without hatch survives a save and a load.
const char* BrushName(int code) {
    return code >= 0 && code <= 5 ? brushes[code] : "HS_NONE";
}

int BrushCode(const std::string& name) {
    const std::string upper = platform::toUpper(name);
    for (std::size_t code = 0; code < brushes.size(); ++code)
        if (upper == brushes[code])
            return int(code);
    return OwnSignature::noHatch;
}

// The members are read one after another, so the calls below must keep the order of the SELECT
// list. With no row found, the signature keeps the values its constructor gave it.
OwnSignature OwnSignature::Load(kzlClass_SetManager& manager, long weergavepatroonID,
                                long databaseIndex) {
    OwnSignature signature;
    kzlClass_EmptyRecordset* row = manager.EasyQuery(
        "SELECT weergavepatroon.lijnkleur, weergavepatroon.lijndikte, weergavepatroon.lijntype, "
        "weergavepatroon.brush, weergavepatroon.tekstkleur, weergavepatroon.achtergrondkleur, "
        "weergavepatroon.tekst, weergavepatroon.font WHERE " +
            AddToFilter("", "weergavepatroonID ", weergavepatroonID),
        1, nullptr, databaseIndex);
    if (row && !row->IsEOF()) {
        signature.lineColour = StoredTextToColour(row->sGetNextMember());
        signature.lineWidth = platform::readInteger(row->sGetNextMember()).value;
        signature.lineType = LineTypeCode(row->sGetNextMember());
        signature.brush = BrushCode(row->sGetNextMember());
        signature.textColour = StoredTextToColour(row->sGetNextMember());
        signature.backgroundColour = StoredTextToColour(row->sGetNextMember());
        signature.text = row->sGetNextMember();
        const std::string font = row->sGetNextMember();
        // A font text shorter than two characters leaves the default font in place.
        if (font.size() >= 2)
            signature.font = StrToLogFont(font);
    }
    // Reached with or without a row, so the query is closed on both paths.
    manager.CloseQuery(row);
    return signature;
}

// The values follow the column list by position. Font comes before tekst here, while Load reads
// tekst before font, so a new column has to be placed in each list separately.
std::string OwnSignature::InsertStatement(long weergavepatroonID) const {
    const std::string id = std::to_string(weergavepatroonID);
    return "INSERT INTO weergavepatroon (weergavepatroonID,activexID,key,lijnkleur,lijndikte,"
           "lijntype,brush,tekstkleur,achtergrondkleur,font,tekst) VALUES (" +
           id + ", NULL, " + id + "," + ToODBCStr(ColourToStoredText(lineColour)) + "," +
           std::to_string(lineWidth) + "," + ToODBCStr(std::string(LineTypeName(lineType))) + "," +
           ToODBCStr(std::string(BrushName(brush))) + "," +
           ToODBCStr(ColourToStoredText(textColour)) + "," +
           ToODBCStr(ColourToStoredText(backgroundColour)) + "," + ToODBCStr(LogFontToStr(font)) +
           "," + ToODBCStr(text) + ")";
}

// The key column is not among those set, so it keeps the value the row has.
std::string OwnSignature::UpdateStatement(long weergavepatroonID) const {
    return "UPDATE weergavepatroon SET activexID = " + ToODBCStr(std::string()) +
           ",lijnkleur = " + ToODBCStr(ColourToStoredText(lineColour)) +
           ",lijndikte = " + std::to_string(lineWidth) +
           ",lijntype = " + ToODBCStr(std::string(LineTypeName(lineType))) +
           ",brush = " + ToODBCStr(std::string(BrushName(brush))) +
           ",tekstkleur = " + ToODBCStr(ColourToStoredText(textColour)) +
           ",achtergrondkleur = " + ToODBCStr(ColourToStoredText(backgroundColour)) +
           ",font = " + ToODBCStr(LogFontToStr(font)) + ",tekst = " + ToODBCStr(text) + " WHERE " +
           AddToFilter("", "weergavepatroonID", weergavepatroonID);
}

// Builds a new object on each call, owned by the caller. Later changes to the text, colours or
// codes of the signature need a new pattern.
std::unique_ptr<kzlClass_WeergavePatroon> OwnSignature::Pattern() const {
    auto pattern = std::make_unique<kzlClass_WeergavePatroon>();
    pattern->SetTekst(text);
    pattern->SetLijnkleur(lineColour);
    pattern->SetTekstkleur(textColour);
    pattern->SetAchtergrondkleur(backgroundColour);
    pattern->SetLijndikte(lineWidth);
    pattern->SetPenStyle(lineType);
    pattern->SetBrush(brush);
    pattern->SetFont(&font);
    return pattern;
}
