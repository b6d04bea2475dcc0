#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/object.h"
#include "talvenor/document/locatie.h"

class kzlClass_Profiellijn;

// The document's location map: the locations that import templates deliver,
// which it owns, and the profile line along which they lie. The line is
// normally the profile's, handed over with SetProfiellijn and never deleted
// by the map; a line the map makes by reading is its own until
// NeemProfiellijnOver hands it to the profile.
class kzlClass_LocatieKaart : public kzlClass_Object {
public:
    kzlClass_LocatieKaart();
    ~kzlClass_LocatieKaart() override;

    // The locations, "VERSION=1" and the profile line, which is given the
    // location list as its first context. Reading makes a new line.
    void Serialize(platform::Archive& archive) override;
    // 140 makes a location, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    kzlClass_Profiellijn* GetProfiellijn() const { return m_pProfiellijn; }
    // Points the map at a line it does not own.
    void SetProfiellijn(kzlClass_Profiellijn* profiellijn);
    // The line the map made by reading, for its new owner; the map keeps
    // pointing at it. Null when the map's line is not its own.
    std::unique_ptr<kzlClass_Profiellijn> NeemProfiellijnOver();

    // Appends the location, numbered by the list; the map owns it from now on.
    kzlClass_Locatie* AddLocatie(std::unique_ptr<kzlClass_Locatie> locatie);
    // The first location with exactly this id; null when there is none.
    kzlClass_Locatie* ZoekLocatie(const std::string& id) const;
    kzlClass_LocatieLijst& GetLocaties() { return m_Locaties; }
    const kzlClass_LocatieLijst& GetLocaties() const { return m_Locaties; }

    // Deletes every profile location of the line, then every location.
    void Leegmaken();

    // How many locations the map holds and the id the next one gets.
    struct Stand {
        std::size_t aantal = 0;
        std::uint32_t volgendId = 1;
    };
    Stand GetStand() const;
    // Deletes the locations added since the stand was taken; the next one
    // added gets the id it would have got then.
    void HerstelStand(const Stand& stand);

private:
    kzlClass_Profiellijn* m_pProfiellijn = nullptr;
    std::unique_ptr<kzlClass_Profiellijn> m_pEigenProfiellijn;
    kzlClass_LocatieLijst m_Locaties{this, kzlClass_Locatie::elementType};
};
