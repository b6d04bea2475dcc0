/*
 * Finds a form in which a heading fits its column by trying the mildest change first: unchanged,
 * wrapped, smaller, and at last upright. Each trial measures text through a Meter, which selects a
 * font into the device context for as long as it exists. The lines depend on the font they were
 * measured in, so they are made again after the font has changed.
 */
#include "talvenor/document/kolomkop_passing.h"

#include <algorithm>
#include <cmath>

#include "framework/text_drawing.h"

namespace {

// Below half its height a heading reads better turned upright.
constexpr double kleinsteFactor = 0.5;

std::vector<std::string> Woorden(const std::string& tekst) {
    std::vector<std::string> woorden;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        // A missing space gives the end of the text, so the last word needs no case of its own.
        // Leading, trailing and double spaces give no empty words: " a  b" becomes "a" and "b".
        const std::size_t eind = std::min(tekst.find(' ', begin), tekst.size());
        if (eind > begin)
            woorden.push_back(tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
    return woorden;
}

class Meter {
public:
    Meter(platform::DeviceContext& dc, const platform::LogicalFont& font)
        : m_DC(dc), m_Vorige(dc.selectFont(DrawingFont(font))) {}
    // Puts the earlier font back on each way out, early returns included.
    ~Meter() { m_DC.selectFont(m_Vorige); }
    // A copy would select the earlier font back while the other Meter is still measuring.
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    std::int32_t Breedte(const std::string& tekst) const {
        return std::abs(m_DC.textExtent(tekst).cx);
    }
    std::int32_t Hoogte() const { return std::abs(m_DC.textExtent("Hg").cy); }

private:
    platform::DeviceContext& m_DC;
    platform::LogicalFont m_Vorige;
};

// The words in lines as long as fit; a word wider than the width has a line
// of its own.
std::vector<std::string> Regels(const Meter& meter, const std::vector<std::string>& woorden,
                                std::int32_t breedte) {
    std::vector<std::string> regels;
    for (const std::string& woord : woorden) {
        if (!regels.empty() && meter.Breedte(regels.back() + " " + woord) <= breedte)
            regels.back() += " " + woord;
        else
            regels.push_back(woord);
    }
    return regels;
}

} // namespace

platform::LogicalFont Verkleind(const platform::LogicalFont& font, double factor) {
    platform::LogicalFont klein = font;
    // Rounded down, so the font does not come out larger than asked: height 7 at factor 0.5
    // becomes 3.
    klein.height = std::max(1, static_cast<int>(std::floor(font.height * factor)));
    klein.width = static_cast<int>(std::floor(font.width * factor));
    return klein;
}

KolomkopPassing PasKolomkop(platform::DeviceContext& dc, const std::string& tekst,
                            const platform::LogicalFont& font, std::int32_t breedte) {
    KolomkopPassing passing{{tekst}, font, false};
    const std::vector<std::string> woorden = Woorden(tekst);
    std::int32_t breedsteWoord = 0;
    {
        // The braces end this Meter before another is made, so only one font is selected at a
        // time.
        const Meter meter(dc, font);
        if (woorden.empty() || meter.Breedte(tekst) <= breedte)
            return passing;
        for (const std::string& woord : woorden)
            breedsteWoord = std::max(breedsteWoord, meter.Breedte(woord));
        if (breedsteWoord <= breedte) {
            passing.regels = Regels(meter, woorden, breedte);
            return passing;
        }
    }
    // Here the widest word is wider than the column. A word of 400 over a width of 300 gives 0.75
    // and a smaller font; a width of 100 gives 0.25 and an upright heading. A width of 0 or less
    // gives 0, so it also ends upright.
    const double factor = breedte > 0 ? double(breedte) / breedsteWoord : 0;
    if (factor >= kleinsteFactor) {
        passing.font = Verkleind(font, factor);
        const Meter meter(dc, passing.font);
        passing.regels = Regels(meter, woorden, breedte);
        return passing;
    }
    passing.rechtop = true;
    const Meter meter(dc, font);
    const std::int32_t hoogte = meter.Hoogte();
    // Turned upright, the text's height lies across the column: height 200 over width 150 scales
    // the font by 0.75. The minimum of 1 keeps the factor above zero.
    if (hoogte > breedte && hoogte > 0)
        passing.font = Verkleind(font, double(std::max(breedte, 1)) / hoogte);
    return passing;
}
