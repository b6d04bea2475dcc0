#include "velto/diagnostic_text.h"

#include <map>

#include "velto/database.h"
#include "velto/empty_recordset.h"
#include "velto/log_file.h"
#include "velto/message_box.h"
#include "velto/parameter.h"
#include "velto/set_manager.h"
#include "velto/version.h"

namespace {

std::string flag(int on) {
    return on ? "TRUE" : "FALSE";
}

// The name a table gives a value, or the value as a number.
std::string named(const std::map<long, const char*>& names, long value) {
    auto found = names.find(value);
    return found == names.end() ? std::to_string(value) : found->second;
}

std::string yesNo(long value) {
    return named({{0, "Nee"}, {1, "Ja"}}, value);
}

} // namespace

std::string ToStr(kzlClass_EmptyRecordset* result) {
    std::string text = "kzlClass_EmptyRecordset\n-----------------------";
    if (!result)
        return text;
    text += "\nAantal Members:\t" + std::to_string(result->GetAantalMembers()) + "\nEOF:\t" +
            flag(result->IsEOF()) + "\n\nInhoud:\n";
    for (long column = 0; column < result->GetAantalMembers(); ++column)
        text +=
            "\t" + result->GetMemberName(column) + ":\t\t" +
            (result->IsFieldNull(int(column)) ? std::string("[NULL]") : result->GetMember(column)) +
            "\n";
    return text;
}

std::string ToStr(kzlClass_Database* database) {
    std::string text = "kzlClass_Database\n-----------------\n\nParameters:\n";
    if (!database)
        return text;
    for (long index = 0; index < database->GetAantalParameters(); ++index) {
        kzlClass_Parameter* parameter = database->GetParameterPointer(index);
        if (parameter)
            text += "\t" + parameter->GetName() + ":\t" +
                    (parameter->IsNull() ? std::string("NULL") : parameter->sGetValue()) + "\n";
    }
    return text;
}

std::string ToStr(kzlClass_SetManager* manager) {
    std::string text = "kzlClass_SetManager\n-------------------";
    if (!manager)
        return text;
    return text + "\n" + AfxGetVeltoVersion() + "\nDSN Naam:\t\t" + manager->GiveDsnName() +
           "\nIs Connection Open?:\t" + flag(manager->IsDatabaseConnectionOpen()) +
           "\n#Queries verwerkt:\t\t" + std::to_string(manager->GetQueriesProcessed()) +
           "\n#Transacties verwerkt:\t" + std::to_string(manager->GetTransactionsProcessed()) +
           "\n#Commits:\t\t" + std::to_string(manager->GetCommits()) + "\n#Rollbacks:\t\t" +
           std::to_string(manager->GetRollbacks()) + "\n";
}

std::string ToStr(kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters) {
    std::string text = "Parameterlijst\n--------------\n";
    if (!parameters)
        return text;
    static const std::map<long, const char*> types = {{0, "VARCHAR2"}, {1, "NUMBER"},
                                                      {2, "BOOLEAN"},  {3, "DATE"},
                                                      {4, "DATETIME"}, {5, "DOUBLE"}};
    static const std::map<long, const char*> directions = {{0, "IN"}, {1, "OUT"}, {2, "INOUT"}};
    for (VeltoPosition position = parameters->GetHeadPosition(); position;) {
        kzlClass_Parameter* parameter = parameters->GetNext(position);
        if (!parameter)
            continue;
        auto type = types.find(parameter->GetType());
        auto direction = directions.find(parameter->GetDirection());
        text += std::string(type == types.end() ? "ONBEKEND!" : type->second) + " " +
                parameter->GetName() + "(" +
                (direction == directions.end() ? "ONBEKEND!" : direction->second) +
                ") :" + (parameter->IsNull() ? std::string("NULL") : parameter->sGetValue()) + "\n";
    }
    return text;
}

std::string ToStr(const kzlLogFont& font) {
    static const std::map<long, const char*> charSets = {
        {0, "ANSI"},          {1, "Default"},   {2, "Symbol"},    {77, "Mac"},
        {128, "Shiftjis"},    {129, "Hangul"},  {134, "GB 2312"}, {136, "Chinese Big 5"},
        {161, "Greek"},       {162, "Turkish"}, {186, "Baltic"},  {204, "Russian"},
        {238, "East Europe"}, {255, "OEM"}};
    static const std::map<long, const char*> weights = {
        {0, "Don't care"},         {100, "Thin"},       {200, "Extra/Ultra Light"}, {300, "Light"},
        {400, "Normal/Regular"},   {500, "Medium"},     {600, "Semi/Demi Bold"},    {700, "Bold"},
        {800, "Extra/Ultra Bold"}, {900, "Heavy/Black"}};
    static const std::map<long, const char*> qualities = {
        {0, "Doesn't matter"},
        {1, "Draft"},
        {2, "Proof"},
        {3, "95/NT 4/00: Never antialiased"},
        {4, ">= NT 4: Antialiased if supported and size is OK"}};
    static const std::map<long, const char*> outPrecisions = {
        {0, "Default font mapper behavior"},
        {1, "Returned when raster fonts are enumerated"},
        {2, "Not used"},
        {3, "NT/00: Returned when TrueType, other outline-based fonts, and vector fonts are "
            "enumerated"},
        {4, "Choose a TrueType font"},
        {5, "Choose Device font"},
        {6, "Choose raster font"},
        {7, "Choose from TrueType fonts, otherwise normal behavior"},
        {8, "NT/00: Choose TrueType or other outline-based font"}};
    static const std::map<long, const char*> clipPrecisions = {
        {0, "Default clipping behavior"},
        {1, "Not used"},
        {15, "Not used"},
        {32, "Not used"},
        {2, "Returned when raster, vector, or TrueType fonts are enumerated"},
        {16, "Rotation for all fonts depends on whether the orientation of the coordinate system "
             "is left-handed or right-handed"},
        {128, "Use an embedded read-only font"}};
    static const std::map<long, const char*> escapements = {{1, "GM_COMPATIBLE"},
                                                            {2, "GM_ADVANCED"}};
    static const std::map<long, const char*> pitches = {
        {0, "Default"}, {1, "Fixed"}, {2, "Variable"}};
    static const std::map<long, const char*> families = {{0, "Don't care"}, {16, "Roman"},
                                                         {32, "Swiss"},     {48, "Modern"},
                                                         {64, "Script"},    {80, "Decorative"}};
    return "Font Struct\n-----------" + std::string("\nHoogte ") + std::to_string(font.height) +
           ", Breedte " + std::to_string(font.width) +
           "\nCharacter Set: " + named(charSets, font.charSet) + ", Face Name: " + font.faceName +
           "\nEsc: " + named(escapements, font.escapement) +
           ", Orientation: " + std::to_string(font.orientation) +
           "\nWeight: " + named(weights, font.weight) +
           ", Quality: " + named(qualities, font.quality) + "\nItalic: " + yesNo(font.italic) +
           ", Underline: " + yesNo(font.underline) +
           "\nStrikeOut: " + std::to_string(font.strikeOut) +
           ", OutPrecision: " + named(outPrecisions, font.outPrecision) +
           "\nClipPrecision: " + named(clipPrecisions, font.clipPrecision) +
           ", Pitch: " + named(pitches, font.pitchAndFamily) +
           ", Family: " + named(families, font.pitchAndFamily & 0xF0) + "\n";
}

void AfxMessageBox(platform::MessageSink* sink, kzlClass_EmptyRecordset* result) {
    VeltoMessageBox(sink, ToStr(result), platform::Icon::Information, platform::Buttons::Ok);
}

void LogToFile(kzlClass_EmptyRecordset* result, const std::string& file) {
    LogToFile(ToStr(result), file);
}

void AfxMessageBox(platform::MessageSink* sink, kzlClass_Database* database) {
    VeltoMessageBox(sink, ToStr(database), platform::Icon::Information, platform::Buttons::Ok);
}

void LogToFile(kzlClass_Database* database, const std::string& file) {
    LogToFile(ToStr(database), file);
}

void AfxMessageBox(platform::MessageSink* sink, kzlClass_SetManager* manager) {
    VeltoMessageBox(sink, ToStr(manager), platform::Icon::Information, platform::Buttons::Ok);
}

void LogToFile(kzlClass_SetManager* manager, const std::string& file) {
    LogToFile(ToStr(manager), file);
}

void AfxMessageBox(platform::MessageSink* sink,
                   kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters) {
    VeltoMessageBox(sink, ToStr(parameters), platform::Icon::Information, platform::Buttons::Ok);
}

void LogToFile(kzlClass_VeltoAggregatie<kzlClass_Parameter>* parameters, const std::string& file) {
    LogToFile(ToStr(parameters), file);
}

void AfxMessageBox(platform::MessageSink* sink, const kzlLogFont& font) {
    VeltoMessageBox(sink, ToStr(font), platform::Icon::Information, platform::Buttons::Ok);
}

void LogToFile(const kzlLogFont& font, const std::string& file) {
    LogToFile(ToStr(font), file);
}
