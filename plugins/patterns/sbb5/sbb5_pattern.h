#pragma once

#include "framework/graphical_component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The pattern of an SBB5 soil code: a main lithology in two side strips (or
// over the whole rectangle), up to three admixture columns between them, and
// a sand-median or gravel class from a "_Z..." or "_G..." suffix. The
// symbols are laid out from the rectangle in force when the key is set or
// read; a later rectangle moves nothing until the next key.
class kzlClass_Sbb5Patroon : public kzlClass_GrafischeComponent {
public:
    // Slots: 0 left strip, 1 gravel column, 2 clay/silt/sand column,
    // 3 humus column, 4 right strip, 5 whole rectangle.
    static constexpr std::size_t slotCount = 6;
    enum Slot : std::size_t {
        leftStrip,
        gravelColumn,
        mixtureColumn,
        humusColumn,
        rightStrip,
        whole
    };

    using RandomSource = std::function<int()>;

    kzlClass_Sbb5Patroon();
    ~kzlClass_Sbb5Patroon() override;

    // Stores the key and rebuilds the symbols from it.
    void SetKey(const std::string& key);
    const std::string& GetKey() const { return m_Key; }
    // Only moves the bound rectangle.
    void SetRect(const platform::Rect& rect) { setBoundRect(rect); }
    // The bound rectangle as 16 bytes, then the key; reading rebuilds.
    void Serialize(platform::Archive& archive) override;
    // Draws the symbols of slots 0 to 5 with the pattern's DXF flag.
    void DrawPattern(platform::DeviceContext* dc);
    std::string GetOmschrijving() override { return {}; }

    // The symbol in a slot, or null.
    kzlClass_GrafischeComponent* GetSymbool(std::size_t slot) const {
        return m_Symbols[slot].get();
    }
    // The random numbers of the scattered very fine sand (by default an
    // unpredictable generator, so that the scatter changes between drawings).
    void SetRandomSource(RandomSource source) { m_Random = std::move(source); }

    // A main class from the key: sand median 4 to 9, gravel class 1 to 3, else 0.
    static std::int32_t KlasseOf(const std::string& mainCode, const std::string& paddedKey);

private:
    void BuildSymbols();
    std::unique_ptr<kzlClass_GrafischeComponent> CreateSymbol(const std::string& code,
                                                              const platform::Rect& rect,
                                                              char digit, std::int32_t klasse,
                                                              bool rechts);

    std::string m_Key;
    std::array<std::unique_ptr<kzlClass_GrafischeComponent>, slotCount> m_Symbols;
    RandomSource m_Random;
};
