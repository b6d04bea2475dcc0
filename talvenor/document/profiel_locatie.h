#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/object.h"
#include "framework/object_reference_list.h"
#include "talvenor/document/locatie.h"

// One point of the profile line: a named position (x and y in thousandths of
// a metre) with its ground level and end depth, at which the attached
// locations are drawn. It does not own its locations; they belong to the
// location map. A new point lies at 0, 0 with level and depth 0 and
// sequence number 0 (not placed yet).
class kzlClass_ProfielLocatie : public kzlClass_Object {
public:
    // The locations of the map that the point stands for.
    using Locaties = kzlClass_ObjectVerwijzingLijst<kzlClass_Locatie>;

    // Its element type in the profile line.
    static constexpr long elementType = 200;
    // The deepest end depth of a point without locations.
    static constexpr std::int32_t geenOnderdiepte = INT32_MIN;

    kzlClass_ProfielLocatie();
    ~kzlClass_ProfielLocatie() override;

    // The attached locations are written by id and found again, on reading,
    // in the location list that the first context names.
    void Serialize(platform::Archive& archive) override;

    // A changed ground level becomes the projected ground level of every
    // attached location and of their column data.
    void SetPositie(std::int32_t x, std::int32_t y, std::int32_t maaiveld);
    // A changed end depth becomes the visible end depth of every attached location.
    void SetOnderdiepte(std::int32_t onderdiepte);
    std::int32_t GetX() const { return m_X; }
    std::int32_t GetY() const { return m_Y; }
    std::int32_t GetMaaiveld() const { return m_Maaiveld; }
    std::int32_t GetOnderdiepte() const { return m_Onderdiepte; }

    const std::string& GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }
    // The 1-based place in the profile line; 0 while not placed.
    std::int32_t GetVolgnummer() const { return m_Volgnummer; }
    void SetVolgnummer(std::int32_t volgnummer) { m_Volgnummer = volgnummer; }

    // Attaches the location (its id kept) and gives it the point's ground
    // level as projected ground level and its end depth as visible end depth.
    void AddLocatie(kzlClass_Locatie* locatie);
    Locaties& GetLocaties() { return m_Locaties; }
    const Locaties& GetLocaties() const { return m_Locaties; }
    std::size_t GetAantalLocaties() const { return m_Locaties.GetCount(); }
    // The n-th attached location counted from 1, the last one for any n past
    // the end; null for n below 1 or without locations.
    kzlClass_Locatie* GetLocatie(long n) const;
    // The ids of the attached locations joined with ", ".
    std::string GetLocatieNamen() const;
    // That of the first attached location; "NONE" without one.
    std::string GetCoordinaatSysteem() const;
    // The largest absolute end depth of the attached locations.
    std::int32_t GetMaxOnderdiepte() const;

    // A copy with the same id, position, levels, number and name, holding
    // the same locations.
    std::unique_ptr<kzlClass_ProfielLocatie> Kloon() const;

private:
    void LoadLocaties(platform::Archive& archive);

    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    std::int32_t m_Maaiveld = 0;
    std::int32_t m_Onderdiepte = 0;
    std::int32_t m_Volgnummer = 0;
    std::string m_Naam;
    Locaties m_Locaties;
};
