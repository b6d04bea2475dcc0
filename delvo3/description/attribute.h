#pragma once

#include "delvo3/description/condition_rule_set.h"
#include "delvo3/description/value_type.h"
#include "delvo3/model/linked_list.h"

#include "platform/message_sink.h"

#include <array>
#include <memory>
#include <string>

namespace delvo3 {

inline constexpr int kRegelsNietGemaakt = -81;
inline constexpr int kWaardeTypeNietGemaakt = -80;
inline constexpr int kAantalTeksten = 5;

// One attribute definition ("[KENMERK]" block) of a description method.
class cKenmerk {
public:
    cKenmerk() = default;
    cKenmerk(const cKenmerk&) = delete;
    cKenmerk& operator=(const cKenmerk&) = delete;
    ~cKenmerk();

    void SetCode(std::string code) { m_sCode = std::move(code); }
    void SetNaam(std::string naam) { m_sNaam = std::move(naam); }
    void SetOmschrijving(std::string tekst) { m_sOmschrijving = std::move(tekst); }
    void SetWaarden(std::string domein) { m_sWaarden = std::move(domein); }
    void SetVoorwaarde(std::string voorwaarde) { m_sVoorwaarde = std::move(voorwaarde); }
    void SetXPath(std::string xpath) { m_sXPath = std::move(xpath); }
    // Texts 1 to 5; any other number stores nothing.
    void SetTekst(std::string tekst, int nummer);

    std::string GetCode() const { return m_sCode; }
    std::string GetNaam() const { return m_sNaam; }
    std::string GetOmschrijving() const { return m_sOmschrijving; }
    std::string GetVoorwaarde() const { return m_sVoorwaarde; }
    std::string GetXPath() const { return m_sXPath; }
    std::string GetTekst(int nummer) const;
    const std::string& GetWaarden() const { return m_sWaarden; }

    // Builds the rule set, then (when it was accepted) the value type; returns
    // the status and keeps it.
    int BuildVoorwaardeEnType(platform::MessageSink& meldingen);
    // Uses the value type of another attribute of the same set, which keeps it.
    void ShareWaardeType(const cWaardeType* gedeeld);
    void AddMember(cKenmerk* lid);

    const cWaardeType* GetWaardeType() const { return m_pWaardeType; }
    // The value type's kind (kDatum, ...); -1 without a value type.
    int GetTypeSoort() const { return m_pWaardeType != nullptr ? m_pWaardeType->m_nType : -1; }

    int m_nStatus = 0;
    int m_nMinVoorkomens = 0;
    int m_nMaxVoorkomens = 0;
    std::unique_ptr<cVoorwaarden> m_pVoorwaarden;
    bool m_bGedeeld = false;
    bool m_bGroep = false;
    cLijst<cKenmerk> m_Leden;

private:
    std::string m_sCode;
    std::string m_sNaam;
    std::string m_sOmschrijving;
    std::array<std::string, kAantalTeksten> m_Teksten;
    std::string m_sWaarden;
    std::string m_sVoorwaarde;
    std::string m_sXPath;
    std::unique_ptr<cWaardeType> m_pEigenWaardeType;
    const cWaardeType* m_pWaardeType = nullptr;
};

} // namespace delvo3
