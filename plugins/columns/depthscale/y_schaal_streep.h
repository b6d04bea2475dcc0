#pragma once

#include "framework/graphical_component.h"

#include <cstdint>
#include <string>

// One tick of the Y-scale: a horizontal span at one y with its label, on the
// left or the right scale, linked to the tick below it.
class kzlClass_YSchaalStreep : public kzlClass_GrafischeComponent {
public:
    // The distance within which the tick above loses its label.
    static constexpr std::int32_t labelAfstand = 200;
    static constexpr std::int32_t streepLengte = 250;
    static constexpr std::int32_t labelInspringing = 375;

    kzlClass_YSchaalStreep(std::int32_t left, std::int32_t right, std::int32_t y, bool links,
                           std::string label);

    std::string GetOmschrijving() override { return m_Label; }
    void Draw(platform::DeviceContext*, const SelectionList*) override {}

    // Draws the tick line and, unless the next tick was drawn too close, its label.
    void TekenStreep(platform::DeviceContext* dc);

    void SetZijde(std::int32_t left, std::int32_t right, bool links);
    void SetVolgende(const kzlClass_YSchaalStreep* volgende) { m_pVolgende = volgende; }
    std::int32_t GetY() const { return m_BoundRect.top; }
    std::int32_t GetGetekendeY() const { return m_GetekendeY; }
    const std::string& GetLabel() const { return m_Label; }

private:
    bool m_bLinks;
    std::string m_Label;
    std::int32_t m_GetekendeY = 0;
    const kzlClass_YSchaalStreep* m_pVolgende = nullptr;
};
