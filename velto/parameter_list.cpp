/*
 * Fills a parameter list and reads it back by name. The adding functions turn their value into
 * text and hand it to add, which appends a newly allocated parameter; EmptyParameterList deletes
 * these again. The typed readers look up the index, take the text there and convert it, so an
 * unknown name is read just like an empty value.
 */
#include "velto/parameter_list.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"

namespace {

constexpr char unknownCharacter = '?';

// Does not look for the name first: one added twice is in the list twice, and the lookups find the
// earlier. The list must not be null here, unlike in the readers.
void add(kzlParameterList* list, enum_ParameterDirection direction, const std::string& name,
         enum_ParameterType type, const std::string& value, int decimals, int isNull) {
    list->AddTail(new kzlClass_Parameter(name, direction, type, value, decimals, isNull));
}

const kzlClass_Parameter* parameterAt(const kzlParameterList* list, long position) {
    // Also catches the -1 of a failed name lookup, and tests the range before the position is
    // narrowed to int.
    if (!list || position < 0 || position >= list->GetCount())
        return nullptr;
    VeltoPosition found = list->FindIndex(int(position));
    return found ? list->GetAt(found) : nullptr;
}

// The library's date text that a parameter reads back into its timestamp.
std::string dateText(const platform::OleDate& date, int withTime) {
    // Written without leading zeros: 5 March 2024, 09:07:00 gives "5 - 3 - 2024 9:7:0", or "5 - 3
    // - 2024" without the time.
    std::string text = std::to_string(date.day()) + " - " + std::to_string(date.month()) + " - " +
                       std::to_string(date.year());
    if (withTime)
        text += " " + std::to_string(date.hour()) + ":" + std::to_string(date.minute()) + ":" +
                std::to_string(date.second());
    return text;
}

} // namespace

void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, const std::string& value, int isNull) {
    add(list, direction, name, ParameterType_Text, value, 0, isNull);
}

void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, long value, int isNull) {
    add(list, direction, name, ParameterType_Integer, LongToStr(value), 0, isNull);
}

void AddToParametersChar(kzlParameterList* list, enum_ParameterDirection direction,
                         const std::string& name, char value, int isNull) {
    // A zero character is stored as 0 and reads back as "", so cGetFromParameters then gives "?".
    add(list, direction, name, ParameterType_Char, std::string(1, value), 0, isNull);
}

void AddToParametersDouble(kzlParameterList* list, enum_ParameterDirection direction,
                           const std::string& name, double value, int decimals, int isNull) {
    // decimals shapes the text here and is also kept by the parameter, so sGetValue later writes
    // the same number of decimals.
    add(list, direction, name, ParameterType_Double, DoubleToStr(value, decimals), decimals,
        isNull);
}

void AddToParameters(kzlParameterList* list, enum_ParameterDirection direction,
                     const std::string& name, const platform::OleDate* value, int withTime,
                     int isNull) {
    // A null pointer gives an empty text, but only isNull marks the parameter as null.
    std::string text = !isNull && value ? dateText(*value, withTime) : "";
    add(list, direction, name, ParameterType_DateTime, text, 0, isNull);
}

void EmptyParameterList(kzlParameterList* list) {
    // Each parameter leaves the list before it is deleted, so the list holds no dead pointer. The
    // list itself remains and can be filled again.
    while (list && !list->IsEmpty())
        delete list->RemoveHead();
}

int GetIndexFromParameters(const kzlParameterList* list, const std::string& name) {
    if (!list)
        return -1;
    int index = 0;
    for (VeltoPosition position = list->GetHeadPosition(); position; ++index) {
        // GetNext also moves position on, which is why the loop header only advances index.
        if (list->GetNext(position)->GetName() == name)
            return index;
    }
    return -1;
}

std::string GetFromParameters(const kzlParameterList* list, long position) {
    const kzlClass_Parameter* parameter = parameterAt(list, position);
    return parameter ? parameter->sGetValue() : "";
}

std::string sGetFromParameters(const kzlParameterList* list, const std::string& name) {
    return GetFromParameters(list, GetIndexFromParameters(list, name));
}

char cGetFromParameters(const kzlParameterList* list, const std::string& name) {
    std::string text = sGetFromParameters(list, name);
    // An unknown name ends here too, as its text is empty.
    return text.empty() ? unknownCharacter : text[0];
}

long lGetFromParameters(const kzlParameterList* list, const std::string& name) {
    return StrToInt(sGetFromParameters(list, name));
}

int iGetFromParameters(const kzlParameterList* list, const std::string& name) {
    return int(StrToLong(sGetFromParameters(list, name)));
}

double dGetFromParameters(const kzlParameterList* list, const std::string& name) {
    return ODBCStrToDouble(sGetFromParameters(list, name));
}

int bGetFromParameters(const kzlParameterList* list, const std::string& name) {
    return StrToFlag(sGetFromParameters(list, name));
}

void oGetFromParameters(const kzlParameterList* list, const std::string& name,
                        platform::OleDate* out) {
    StrToOleDateTime(sGetFromParameters(list, name), out, 0);
}

int nullGetFromParameters(const kzlParameterList* list, const std::string& name) {
    // Asks the parameter itself, because its value text does not show whether it is null.
    const kzlClass_Parameter* parameter = parameterAt(list, GetIndexFromParameters(list, name));
    return parameter ? parameter->IsNull() : 1;
}
