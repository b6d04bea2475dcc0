/*
 * Keeps a stack of layers as one object: it makes the elements for its list, stores and loads its
 * flags ahead of the layers, and passes moves and patterns on to each layer in turn.
 */
#include "plugins/columns/installation/buis_kolom.h"

#include "platform/archive.h"
#include "plugins/columns/installation/boorgat_patroon.h"

namespace {

constexpr std::string_view versieTekst = "VERSION=1";

} // namespace

kzlClass_BuisKolom::kzlClass_BuisKolom()
    : m_Lagen(this, kzlClass_BoorgatLaagWeergave::elementType) {}

std::unique_ptr<kzlClass_Object> kzlClass_BuisKolom::CreateElement(long typeCode) {
    if (typeCode == kzlClass_BoorgatLaagWeergave::elementType)
        return std::make_unique<kzlClass_BoorgatLaagWeergave>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_BuisKolom::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    if (archive.isStoring()) {
        archive << versieTekst << platform::archivedFlag(m_bZichtbaar)
                << platform::archivedFlag(m_bGrenslijn);
    } else {
        // Read to get past it in the record; its text is not compared with the version written
        // above.
        std::string versie;
        archive >> versie;
        m_bZichtbaar = archive.readFlag();
        m_bGrenslijn = archive.readFlag();
    }
    m_Lagen.Serialize(archive);
}

void kzlClass_BuisKolom::Move(platform::Size by) {
    for (kzlClass_BoorgatLaagWeergave* laag : m_Lagen)
        laag->Move(by);
}

void kzlClass_BuisKolom::KoppelPatronen(const kzlClass_RorudozEngine* engine) {
    // Without an engine each layer's pattern becomes null, so none keeps a pattern from an earlier
    // engine.
    for (kzlClass_BoorgatLaagWeergave* laag : m_Lagen)
        laag->SetWeergavePatroon(engine ? BoorgatPatroon(*engine, laag->GetSleutel()) : nullptr);
}

void kzlClass_BuisKolom::AttachGlobalPatern(kzlClass_WeergavePatroon* patroon) {
    for (kzlClass_BoorgatLaagWeergave* laag : m_Lagen)
        laag->AttachGlobalPatern(patroon);
}
