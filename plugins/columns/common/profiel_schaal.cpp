/*
 * Puts a document profile behind the conversion interface, so a column can draw without knowing
 * the profile class; each call goes straight to the profile.
 */
#include "plugins/columns/common/profiel_schaal.h"

#include "talvenor/document/profiel.h"

ProfielSchaal::~ProfielSchaal() = default;

namespace {

class DocumentProfielSchaal : public ProfielSchaal {
public:
    explicit DocumentProfielSchaal(const kzlClass_Profiel& profiel) : m_Profiel(profiel) {}

    std::int32_t DiepteNaarPapier(std::int32_t diepte) const override {
        return m_Profiel.DiepteNaarPapier(diepte);
    }
    std::int32_t PapierNaarDiepte(std::int32_t py) const override {
        return m_Profiel.YNaarDiepte(py);
    }
    platform::Rect Tekengebied() const override { return m_Profiel.GetAchtergrondRect(); }

private:
    // A reference, not a copy: the profile must outlive the conversions made from it.
    const kzlClass_Profiel& m_Profiel;
};

} // namespace

std::unique_ptr<ProfielSchaal> MaakProfielSchaal(const kzlClass_Profiel* profiel) {
    if (!profiel)
        return nullptr;
    return std::make_unique<DocumentProfielSchaal>(*profiel);
}
