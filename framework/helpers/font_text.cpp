#include "framework/helpers/font_text.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <cstdint>

namespace {

constexpr char separator[] = ";";
// Lets the face name be found in a text that ends without ";" after it.
constexpr char padding[] = ";;;;;;;;;;";

} // namespace

std::string LogFontToStr(const platform::LogicalFont& font) {
    std::string text;
    for (int field : {font.height, font.width, font.escapement, font.orientation, font.weight,
                      int(font.italic), int(font.underline), int(font.strikeOut)})
        text += IntToStr(field) + separator;
    return text + font.faceName() + separator + IntToStr(font.charSet);
}

platform::LogicalFont StrToLogFont(std::string_view text) {
    platform::LogicalFont font;
    if (text.size() < 2)
        return font;
    // Without a ";" left the cut gives an empty part and keeps the text whole.
    std::string rest(text);
    const auto next = [&rest] { return sGetNextPartNoCase(rest, separator, true); };
    for (std::int32_t* field :
         {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight})
        *field = StrToInt(next());
    for (std::uint8_t* flag : {&font.italic, &font.underline, &font.strikeOut})
        *flag = std::uint8_t(StrToInt(next()));
    rest += padding;
    font.setFaceName(next());
    if (const std::string charSet = next(); !charSet.empty())
        font.charSet = std::uint8_t(StrToInt(charSet));
    return font;
}
