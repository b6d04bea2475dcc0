#pragma once

#include "framework/object.h"
#include "framework/object_list.h"
#include "platform/logical_font.h"
#include "talvenor/document/boorstaat_item.h"

#include <cstdint>
#include <string>
#include <vector>

// The entries of one data definition in a display list, in print order; the
// list's own name is the data definition's name.
using kzlClass_BoorstaatItemLijst = kzlClass_ObjectLijst<kzlClass_BoorstaatItem>;
// A display list: one entry list per data definition.
using kzlClass_BoorstaatWeergaveLijst = kzlClass_ObjectLijst<kzlClass_BoorstaatItemLijst>;

class FrameworkServices;

// The layout of the borehole-log report: page header (text, logo, font),
// footer, the size of the column-group titles, four display lists saying what
// is printed per data definition, and the data definitions reported at all.
// It is never archived field by field: it is stored and copied as its XML text.
class kzlClass_BoorstaatTemplate : public kzlClass_Object {
public:
    // The logo text that stands for the built-in logo (compared trimmed, in any case).
    static constexpr char ingebouwdLogo[] = "Orvel";

    // The default layout with empty display lists.
    kzlClass_BoorstaatTemplate();
    ~kzlClass_BoorstaatTemplate() override;

    const std::string& GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }
    std::string GetHeaderText() const { return m_HeaderText; }
    void SetHeaderText(const std::string& text) { m_HeaderText = text; }
    // A picture file, or "Orvel" for the built-in logo.
    std::string GetLogo() const { return m_Logo; }
    void SetLogo(const std::string& logo) { m_Logo = logo; }
    // In page units; 0: as high as the header text.
    std::int32_t GetLogoHoogte() const { return m_LogoHoogte; }
    void SetLogoHoogte(std::int32_t hoogte) { m_LogoHoogte = hoogte; }
    platform::LogicalFont GetHeaderFont() const { return m_HeaderFont; }
    void SetHeaderFont(const platform::LogicalFont& font) { m_HeaderFont = font; }
    std::string GetFooterText() const { return m_FooterText; }
    void SetFooterText(const std::string& text) { m_FooterText = text; }
    platform::LogicalFont GetFooterFont() const { return m_FooterFont; }
    void SetFooterFont(const platform::LogicalFont& font) { m_FooterFont = font; }
    std::int32_t GetKolomgroepKopFontSize() const { return m_KolomgroepKopFontSize; }
    void SetKolomgroepKopFontSize(std::int32_t size) { m_KolomgroepKopFontSize = size; }

    // The names of the data definitions to report, in report order; callers
    // edit it in place.
    std::vector<std::string>& GetRapporteren() { return m_Rapporteren; }
    const std::vector<std::string>& GetRapporteren() const { return m_Rapporteren; }

    // The layer table's columns, the header rows under a column's heading,
    // the header rows of the location itself and those under a column group's title.
    kzlClass_BoorstaatWeergaveLijst& GetLaagLijst() { return m_LaagLijst; }
    kzlClass_BoorstaatWeergaveLijst& GetKolomkopLijst() { return m_KolomkopLijst; }
    kzlClass_BoorstaatWeergaveLijst& GetPuntLijst() { return m_PuntLijst; }
    kzlClass_BoorstaatWeergaveLijst& GetKolomgroepkopLijst() { return m_KolomgroepkopLijst; }

    // The first entry list whose name, trimmed and upper-cased, equals the
    // given name upper-cased (not trimmed); null when there is none.
    static kzlClass_BoorstaatItemLijst*
    ZoekWeergaveLijst(const std::string& naam, const kzlClass_BoorstaatWeergaveLijst& lijst);
    kzlClass_BoorstaatItemLijst* ZoekLaagLijst(const std::string& naam) const;
    kzlClass_BoorstaatItemLijst* ZoekKolomkopLijst(const std::string& naam) const;
    kzlClass_BoorstaatItemLijst* ZoekPuntLijst(const std::string& naam) const;
    kzlClass_BoorstaatItemLijst* ZoekKolomgroepkopLijst(const std::string& naam) const;

    // Deletes every entry list of the display list with its entries.
    static void MaakLijstLeeg(kzlClass_BoorstaatWeergaveLijst& lijst);

    // The whole template but its name as one XML document (root "boorstaat").
    std::string ToXML() const;
    // Becomes what FromXML(bron.ToXML()) makes of it, without the text: the
    // lists of one name joined as the text joins them, every column list in
    // all three kinds, multipliers to seven decimals, the fonts as their
    // texts give them. The name stays.
    void CopyFrom(const kzlClass_BoorstaatTemplate& bron);
    // Rebuilds the display lists and the data definitions to report from the
    // text, and the layout when the text has one. Text that is not XML is
    // reported through the services' messages and leaves only the empty
    // "Monsters", "Boorgatmeting" and "Boormethode" column lists.
    void FromXML(const std::string& xml, const FrameworkServices* services);

private:
    std::string m_Naam;
    std::string m_HeaderText;
    std::string m_Logo;
    std::int32_t m_LogoHoogte = 0;
    platform::LogicalFont m_HeaderFont;
    std::string m_FooterText;
    platform::LogicalFont m_FooterFont;
    std::int32_t m_KolomgroepKopFontSize;
    kzlClass_BoorstaatWeergaveLijst m_LaagLijst;
    kzlClass_BoorstaatWeergaveLijst m_KolomkopLijst;
    kzlClass_BoorstaatWeergaveLijst m_PuntLijst;
    kzlClass_BoorstaatWeergaveLijst m_KolomgroepkopLijst;
    std::vector<std::string> m_Rapporteren;
};
