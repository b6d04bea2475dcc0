#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/logical_font.h"
#include "platform/picture.h"

// One drawing element of a report page, in page units with y down. Elements
// are drawn in list order; fonts and pens are elements too, so the order is
// also the order in which fonts and pens change.
class kzlClass_RapportElement {
public:
    enum Soort : int { lijn = 0, tekst = 1, font = 2, pen = 3, bitmap = 4 };

    virtual ~kzlClass_RapportElement() = default;

    Soort GetSoort() const { return m_Soort; }
    // The lowest y it covers.
    std::int32_t GetBodem() const { return m_Bodem; }
    bool IsVerborgen() const { return m_bVerborgen; }
    void SetVerborgen(bool verborgen) { m_bVerborgen = verborgen; }
    // Lines and texts take part in heights and page breaks.
    bool IsZichtbaarDeel() const { return m_Soort == lijn || m_Soort == tekst; }
    // The highest y of a line or text; the bottom for other elements.
    virtual std::int32_t GetTop() const { return m_Bodem; }

    // Moves the element down by dy.
    virtual void Verschuif(std::int32_t dy) { m_Bodem += dy; }
    virtual std::unique_ptr<kzlClass_RapportElement> Kopie() const = 0;

protected:
    explicit kzlClass_RapportElement(Soort soort) : m_Soort(soort) {}
    kzlClass_RapportElement(const kzlClass_RapportElement&) = default;

    std::int32_t m_Bodem = 0;

private:
    Soort m_Soort;
    bool m_bVerborgen = false;
};

class kzlClass_RapportLijn final : public kzlClass_RapportElement {
public:
    kzlClass_RapportLijn() : kzlClass_RapportElement(lijn) {}
    void Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

    std::int32_t GetTop() const override { return std::min(m_Y1, m_Y2); }
    void Verschuif(std::int32_t dy) override;
    std::unique_ptr<kzlClass_RapportElement> Kopie() const override {
        return std::make_unique<kzlClass_RapportLijn>(*this);
    }

    platform::Point GetVan() const { return {m_X1, m_Y1}; }
    platform::Point GetNaar() const { return {m_X2, m_Y2}; }

private:
    std::int32_t m_X1 = 0, m_Y1 = 0, m_X2 = 0, m_Y2 = 0;
};

// A text wrapped in the box from x1 to x2 at y1, aligned as DrawTextBlock
// takes it: 1 left, 2 centred, 3 right.
class kzlClass_RapportTekst final : public kzlClass_RapportElement {
public:
    static constexpr int links = 1;
    static constexpr int midden = 2;
    static constexpr int rechts = 3;

    kzlClass_RapportTekst() : kzlClass_RapportElement(tekst) {}
    // The bottom is measured on the device context in its current font.
    void Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2, const std::string& tekst,
             int uitlijning, platform::DeviceContext& dc);

    std::int32_t GetTop() const override { return m_Y1; }
    void Verschuif(std::int32_t dy) override;
    std::unique_ptr<kzlClass_RapportElement> Kopie() const override {
        return std::make_unique<kzlClass_RapportTekst>(*this);
    }

    std::int32_t GetX1() const { return m_X1; }
    std::int32_t GetX2() const { return m_X2; }
    std::int32_t GetY1() const { return m_Y1; }
    const std::string& GetTekst() const { return m_Tekst; }
    void SetTekst(const std::string& tekst) { m_Tekst = tekst; }
    int GetUitlijning() const { return m_Uitlijning; }

private:
    std::int32_t m_X1 = 0, m_Y1 = 0, m_X2 = 0;
    std::string m_Tekst;
    int m_Uitlijning = links;
};

// A font change. The stored size is scaled to the device it is made for.
class kzlClass_RapportFont final : public kzlClass_RapportElement {
public:
    kzlClass_RapportFont() : kzlClass_RapportElement(font) {}
    // Takes the font (its height is the size), makes it for the device
    // context and selects it there.
    void Zet(const platform::LogicalFont& font, platform::DeviceContext& dc);
    void MaakFont(const platform::DeviceContext& dc);

    std::unique_ptr<kzlClass_RapportElement> Kopie() const override {
        return std::make_unique<kzlClass_RapportFont>(*this);
    }
    std::int32_t GetSize() const { return m_Size; }
    const platform::LogicalFont& GetFont() const { return m_Font; }

private:
    std::int32_t m_Size = 0;
    platform::LogicalFont m_Font;
};

// A pen change: solid, of a width and colour.
class kzlClass_RapportPen final : public kzlClass_RapportElement {
public:
    kzlClass_RapportPen() : kzlClass_RapportElement(pen) {}
    void Zet(std::int32_t breedte, platform::Colour kleur, platform::DeviceContext& dc);

    std::unique_ptr<kzlClass_RapportElement> Kopie() const override {
        return std::make_unique<kzlClass_RapportPen>(*this);
    }
    const platform::Pen& GetPen() const { return m_Pen; }

private:
    platform::Pen m_Pen;
};

// A picture stretched into its box; without a picture it draws nothing.
class kzlClass_RapportBitmap final : public kzlClass_RapportElement {
public:
    kzlClass_RapportBitmap() : kzlClass_RapportElement(bitmap) {}
    void Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void SetBeeld(std::optional<platform::Picture> beeld) { m_Beeld = std::move(beeld); }

    std::unique_ptr<kzlClass_RapportElement> Kopie() const override {
        return std::make_unique<kzlClass_RapportBitmap>(*this);
    }
    const std::optional<platform::Picture>& GetBeeld() const { return m_Beeld; }
    std::int32_t GetBitmapBreedte() const { return m_Beeld ? m_Beeld->size.cx : 0; }
    std::int32_t GetBitmapHoogte() const { return m_Beeld ? m_Beeld->size.cy : 0; }
    platform::Rect GetVak() const { return {m_X1, m_Y1, m_X2, m_Y2}; }

private:
    std::int32_t m_X1 = 0, m_Y1 = 0, m_X2 = 0, m_Y2 = 0;
    std::optional<platform::Picture> m_Beeld;
};

// A page of the report, or a section or footer being built: its elements in
// drawing order, numbered as they are added.
class kzlClass_RapportPagina {
public:
    template <class Element> Element* Voeg(std::unique_ptr<Element> element) {
        Element* toegevoegd = element.get();
        VoegToe(std::move(element));
        return toegevoegd;
    }
    void VoegToe(std::unique_ptr<kzlClass_RapportElement> element);
    void VoegVooraan(std::unique_ptr<kzlClass_RapportElement> element);
    // Moves every element of the other list to the end of this one.
    void NeemOver(kzlClass_RapportPagina& andere);
    // Takes the elements from index on out of the list.
    std::vector<std::unique_ptr<kzlClass_RapportElement>> NeemVanaf(std::size_t index);

    const std::vector<std::unique_ptr<kzlClass_RapportElement>>& GetElementen() const {
        return m_Elementen;
    }
    std::size_t GetAantal() const { return m_Elementen.size(); }
    void Leeg() { m_Elementen.clear(); }
    // Moves every element down by dy.
    void Verschuif(std::int32_t dy);
    // The highest bottom minus the lowest top of the lines and texts.
    std::int32_t GetHoogte() const;

    std::int32_t GetNummer() const { return m_Nummer; }
    void SetNummer(std::int32_t nummer) { m_Nummer = nummer; }

private:
    std::vector<std::unique_ptr<kzlClass_RapportElement>> m_Elementen;
    std::int32_t m_Nummer = 0;
};

// The font that report fonts start from: height 10, width 10, normal, Arial.
platform::LogicalFont RapportStandaardFont();
