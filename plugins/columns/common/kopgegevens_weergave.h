#pragma once

#include "framework/graphical_component.h"

#include <string>

class kzlClass_KolomData;

// The header strip above a column: the borehole number taken from the
// location's header data.
class kzlClass_KopgegevensWeergave : public kzlClass_GrafischeComponent {
public:
    void setKolomData(kzlClass_KolomData* kolomData) { m_pKolomData = kolomData; }
    // The text after "BNR=" in the column data's header text, up to the next
    // space or to the end; unchanged when the header names no number.
    void UpdateTekst();
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return {}; }

    const std::string& GetTekst() const { return m_Tekst; }
    bool GetToonTekst() const { return m_bToonTekst; }
    void SetToonTekst(bool toon) { m_bToonTekst = toon; }
    const std::string& GetEigenTekst1() const { return m_EigenTekst1; }
    void SetEigenTekst1(const std::string& tekst) { m_EigenTekst1 = tekst; }
    const std::string& GetEigenTekst2() const { return m_EigenTekst2; }
    void SetEigenTekst2(const std::string& tekst) { m_EigenTekst2 = tekst; }

private:
    bool m_bToonTekst = true;
    kzlClass_KolomData* m_pKolomData = nullptr;
    std::string m_Tekst;
    std::string m_EigenTekst1;
    std::string m_EigenTekst2;
};
