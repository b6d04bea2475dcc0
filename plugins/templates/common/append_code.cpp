#include "plugins/templates/common/append_code.h"

#include "framework/helpers/code_value.h"

namespace {

void appendItem(std::string& part, std::string_view code, std::string_view value) {
    // The bare marker is no exception: a blank follows it as it follows an item.
    if (!part.empty() && part.back() != ' ')
        part += ' ';
    part += code;
    part += '=';
    part += QuoteCodeValue(value);
}

} // namespace

void AppendCode(std::string_view code, std::string_view value, std::string& target, bool subLayer) {
    if (value.empty())
        return;
    const auto marker = target.find(kSubLayerMarker);
    // Appended where it goes, the text is not copied.
    if (subLayer ? marker != std::string::npos : marker == std::string::npos) {
        appendItem(target, code, value);
        return;
    }
    std::string mainPart = target.substr(0, marker);
    std::string subLayerPart = marker == std::string::npos ? std::string() : target.substr(marker);
    if (subLayer && subLayerPart.empty())
        subLayerPart = kSubLayerMarker;
    appendItem(subLayer ? subLayerPart : mainPart, code, value);
    target = mainPart + subLayerPart;
}
