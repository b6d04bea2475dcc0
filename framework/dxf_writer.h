#pragma once

#include "framework/dxf/dxf_entity.h"
#include "platform/forwarding_device_context.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A device context that records lines, rectangles, solid fills, ellipses and
// texts (each line of a text block, turned text at its angle) as DXF entities, in the palette
// colour nearest to the pen or fill, while every call also reaches the device context it was given
// (which measures text and holds the pen). Coordinates are taken as they come. Each entity is
// written to the ASCII file's temporary file as it is recorded, so that an export holds no more
// than the entity in hand; Save puts the file in place. Without Save the target stays as it was.
class kzlClass_DXFWriter : public platform::ForwardingDeviceContext {
public:
    // The file name is a path text, converted as every file name is.
    kzlClass_DXFWriter(std::string fileName, platform::DeviceContext& deviceContext);
    ~kzlClass_DXFWriter() override;

    // Completes the file and puts it in place, once; false when it could not
    // be opened, an entity could not be written or the file cannot be closed.
    bool Save() { return WriteDXF(); }
    bool WriteDXF();

    const std::string& GetFileName() const { return m_FileName; }
    // Why the file could not be opened or written, as the system put it;
    // empty when nothing failed or no reason is known.
    const std::string& GetWriteFailure() const { return m_WriteFailure; }
    // The number of entities recorded.
    std::size_t GetEntityCount() const { return m_EntityCount; }

    void AddLine(int x1, int y1, int x2, int y2);
    void AddRectangle(int left, int top, int right, int bottom);
    void AddSolid(int x, int y, std::int64_t width, std::int64_t height, platform::Colour colour);
    void AddText(int x, int y, std::string_view text);
    void AddEllipse(int left, int top, int right, int bottom);
    // The palette number (1..255) nearest to the colour.
    static int NearestColor(platform::Colour colour);
    // The palette colour of a number as red, green and blue between 0 and 255.
    struct PaletteColour {
        double red, green, blue;
    };
    static PaletteColour PaletteColourOf(int number);

    platform::Size SetViewportExtSize(platform::Size size) { return setViewportExtent(size); }
    platform::Size SetWindowExtSize(platform::Size size) { return setWindowExtent(size); }

    // The export is no print, whatever the device context behind it.
    platform::DeviceCapabilities capabilities() const override;
    platform::Point moveTo(platform::Point point) override;
    bool lineTo(platform::Point point) override;
    platform::Point currentPosition() const override { return m_Position; }
    bool rectangle(const platform::Rect& rect) override;
    bool ellipse(const platform::Rect& bounds) override;
    void fillSolidRect(const platform::Rect& rect, platform::Colour colour) override;
    bool textOut(platform::Point point, std::string_view text) override;
    bool extTextOut(platform::Point point, std::uint32_t options,
                    const std::optional<platform::Rect>& clip, std::string_view text) override;
    // Lays the block out as the target would and records each line.
    std::int32_t drawText(std::string_view text, platform::Rect& rect,
                          std::uint32_t format) override;

private:
    // A text from its reference point, aligned there by its top, bottom or
    // baseline, turned by the escapement (tenths of a degree).
    void AddTextAt(int x, int y, std::string_view text, std::int32_t escapement,
                   std::uint32_t verticalAlign);
    void UpdatePenColor();
    void Append(std::unique_ptr<DxfEntity> entity, int colour);
    void Write(DxfEntity& entity, int colour);
    void WriteAsIs(const DxfEntity& entity);

    std::string m_FileName;
    std::string m_WriteFailure;
    std::unique_ptr<DxfFile> m_pFile;   // none once saved or when it could not be opened
    std::unique_ptr<DxfEntity> m_pLine; // the LINE written last, filled in again for the next
    // Its groups 10, 20, 11 and 21: the ends of the next line go straight in.
    std::array<DxfGroup*, 4> m_LineEnds{};
    int m_LineColour = 0; // its colour, set again only when it changes
    std::size_t m_EntityCount = 0;
    bool m_bEntityFailed = false;
    double m_AngleStep;
    platform::Point m_Position;
    int m_CurrentColour = 0;
    // Empty until a pen was seen, so that the first pen (black too) gets its colour.
    std::optional<platform::Colour> m_LastPenColour;
};
