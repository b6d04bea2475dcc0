#pragma once

#include "framework/object.h"
#include "framework/object_list.h"
#include "talvenor/document/interpretatie_koppeling.h"

#include <memory>

class kzlClass_Datadefinitie;
class kzlClass_Definities;

// A data definition that a profile shows, with the interpretation links that
// become its columns; the link owns them and numbers them, and legend
// engines store those numbers. The changed flag tells, after reading, that
// the database's records moved on since the document was written; the
// removed flag tells column building to drop this definition's engines.
class kzlClass_DefinitieKoppeling : public kzlClass_Object {
public:
    // Its element type in the profile's link list.
    static constexpr long elementType = 132;

    kzlClass_DefinitieKoppeling();
    explicit kzlClass_DefinitieKoppeling(kzlClass_Datadefinitie* definitie);
    ~kzlClass_DefinitieKoppeling() override;

    // Names the definition by key, id and version with the registry's
    // database version (the registry is the first context, handed on to the
    // interpretation links), then the interpretation links; without a
    // definition only a zero flag. Reading finds the definition again in the
    // registry or asks the user; a missing one is reported and left out.
    void Serialize(platform::Archive& archive) override;
    // 131 makes an interpretation link, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    kzlClass_Datadefinitie* GetDataDefinitie() const { return m_pDatadefinitie; }
    kzlClass_InterpretatieKoppelingLijst& GetInterpretatieKoppelingen() { return m_Koppelingen; }
    const kzlClass_InterpretatieKoppelingLijst& GetInterpretatieKoppelingen() const {
        return m_Koppelingen;
    }

    bool IsVeranderd() const { return m_bVeranderd; }
    bool IsVerwijderd() const { return m_bVerwijderd; }
    void SetVerwijderd(bool verwijderd) { m_bVerwijderd = verwijderd; }

    // The first link of exactly this interpretation and legend; null when none.
    kzlClass_InterpretatieKoppeling* ZoekKoppeling(const kzlClass_Datainterpretatie* interpretatie,
                                                   const kzlClass_Rorudoz* rorudoz) const;
    // Takes the link out of the list and hands it to the caller; null when
    // it is not there.
    std::unique_ptr<kzlClass_InterpretatieKoppeling>
    RemoveKoppeling(const kzlClass_InterpretatieKoppeling* koppeling);

private:
    void Store(platform::Archive& archive, const kzlClass_Definities* definities);
    void Load(platform::Archive& archive, kzlClass_Definities* definities);

    kzlClass_Datadefinitie* m_pDatadefinitie = nullptr;
    kzlClass_InterpretatieKoppelingLijst m_Koppelingen;
    bool m_bVeranderd = false;
    bool m_bVerwijderd = false;
};

using kzlClass_DefinitieKoppelingLijst = kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>;
