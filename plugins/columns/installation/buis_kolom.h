#pragma once

#include "framework/object_list.h"
#include "plugins/columns/installation/boorgat_laag_weergave.h"

class kzlClass_RorudozEngine;

// One tube of a borehole installation as a stack of segments, top down, or
// the backfill around the tubes as a stack of layers.
class kzlClass_BuisKolom : public kzlClass_Object {
public:
    // Its element type in the column's list.
    static constexpr long elementType = 1002;

    kzlClass_BuisKolom();

    // The object's record, "VERSION=1", the visible and boundary flags and the layers.
    void Serialize(platform::Archive& archive) override;
    // 1001 makes a layer, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    kzlClass_ObjectLijst<kzlClass_BoorgatLaagWeergave>& GetLagen() { return m_Lagen; }
    const kzlClass_ObjectLijst<kzlClass_BoorgatLaagWeergave>& GetLagen() const { return m_Lagen; }
    bool IsZichtbaar() const { return m_bZichtbaar; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    bool GetGrenslijn() const { return m_bGrenslijn; }
    void SetGrenslijn(bool grenslijn) { m_bGrenslijn = grenslijn; }

    void Move(platform::Size by);
    // Every layer takes the pattern the engine's legend gives its key.
    void KoppelPatronen(const kzlClass_RorudozEngine* engine);
    void AttachGlobalPatern(kzlClass_WeergavePatroon* patroon);

private:
    kzlClass_ObjectLijst<kzlClass_BoorgatLaagWeergave> m_Lagen;
    bool m_bZichtbaar = true;
    bool m_bGrenslijn = true;
};
