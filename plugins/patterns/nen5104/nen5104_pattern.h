#pragma once

#include "plugins/patterns/common/special_symbol.h"
#include "plugins/patterns/nen5104/nen_main_symbols.h"

#include "framework/graphical_component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The pattern of a NEN 5104 soil name: the main soil on the left and one
// strip per admixture against the right edge, as wide as its class says.
// Special legend codes fill the whole rectangle. The placement is made when
// the key is set; a later rectangle only sizes the next placement's strips.
class kzlClass_NEN5104Patroon : public kzlClass_GrafischeComponent {
public:
    // Strip widths in percent of the width for the classes 1, 2, 3, 4 and x.
    static constexpr std::array<int, 5> stripPercentages{10, 15, 20, 25, 15};

    kzlClass_NEN5104Patroon();
    ~kzlClass_NEN5104Patroon() override;

    void SetKey(const std::string& key);
    const std::string& GetKey() const { return m_Key; }
    // Stores the bound rectangle and sizes the strips from its width.
    void SetRect(const platform::Rect& rect);
    // The strip width of the class named by the text's first character
    // ('1' to '4' or 'x'); 0 for any other.
    std::int32_t GetStrookBreedte(std::string_view klasse) const;
    void BuildSymbols();
    void DrawPattern(platform::DeviceContext* dc);
    void ToggleOutline() { m_Outline = m_Outline != 0 ? 0 : 1; }
    bool GetOutline() const { return m_Outline != 0; }
    // Stores nothing; reading rebuilds from the key the pattern holds.
    void Serialize(platform::Archive& archive) override;
    std::string GetOmschrijving() override { return {}; }

    kzlClass_NENGrind_Symbool& GetGrind() { return m_Grind; }
    kzlClass_NENZand_Symbool& GetZand() { return m_Zand; }
    kzlClass_NENLeem_Symbool& GetLeem() { return m_Leem; }
    kzlClass_NENKlei_Symbool& GetKlei() { return m_Klei; }
    kzlClass_NENVeen_Symbool& GetVeen() { return m_Veen; }
    kzlClass_BijzonderRorudozSymbool* GetExtra() const { return m_pExtra.get(); }

private:
    // The five embedded symbols in drawing order: gravel, sand, loam, clay, peat.
    std::array<kzlClass_NENHoofdSymbool*, 5> HoofdSymbolen();
    kzlClass_NENHoofdSymbool* AdmixtureSymbol(char letter, const std::string& mainName);
    void PlaceMain(const std::string& mainName, const platform::Rect& area);
    void DrawSeparator(const platform::Rect& symbolRect);

    std::string m_Key;
    kzlClass_NENGrind_Symbool m_Grind;
    kzlClass_NENZand_Symbool m_Zand;
    kzlClass_NENLeem_Symbool m_Leem;
    kzlClass_NENKlei_Symbool m_Klei;
    kzlClass_NENVeen_Symbool m_Veen;
    std::unique_ptr<kzlClass_BijzonderRorudozSymbool> m_pExtra;
    std::array<std::int32_t, 5> m_StripWidths{};
    std::int32_t m_Outline = 0;
};
