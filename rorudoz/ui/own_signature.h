#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/logical_font.h"

class kzlClass_SetManager;
class kzlClass_WeergavePatroon;

// A display pattern the program draws itself (a `weergavepatroon` row
// without component): lines, text and area, as the row stores them.
struct OwnSignature {
    static constexpr int noHatch = 15;

    // Red line of width 2, white background, black text, no hatch, Arial 10.
    OwnSignature();

    int lineType = 0; // PS_SOLID .. PS_DASHDOTDOT
    int lineWidth = 2;
    int brush = noHatch; // HS_HORIZONTAL .. HS_DIAGCROSS, or noHatch
    platform::Colour lineColour = platform::rgb(255, 0, 0);
    platform::Colour textColour = platform::black;
    platform::Colour backgroundColour = platform::white;
    std::string text;
    platform::LogicalFont font;

    // Reads the pattern row of that id; the defaults stay where it has none.
    static OwnSignature Load(kzlClass_SetManager& manager, long weergavepatroonID,
                             long databaseIndex);
    // The statement that writes the signature as a new row with that id
    // (the id also its key), or that rewrites the row of that id.
    std::string InsertStatement(long weergavepatroonID) const;
    std::string UpdateStatement(long weergavepatroonID) const;
    // The plain display pattern Talvenor makes of the stored row.
    std::unique_ptr<kzlClass_WeergavePatroon> Pattern() const;
};

// "RRRGGGBBB", each part three decimal digits.
std::string ColourToStoredText(platform::Colour colour);
// The stored form read back: the first, middle and last three digits, each
// counted by its low byte; an empty text is white.
platform::Colour StoredTextToColour(const std::string& text);

const char* LineTypeName(int code);
int LineTypeCode(const std::string& name);
const char* BrushName(int code);
int BrushCode(const std::string& name);
