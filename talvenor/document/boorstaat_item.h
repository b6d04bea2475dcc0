#pragma once

#include "framework/object.h"

#include <cstdint>
#include <string>

// One entry of a report column list, printed in list order. The left and
// right x are layout scratch values that the layer table fills in; they are
// never stored.
class kzlClass_BoorstaatItem : public kzlClass_Object {
public:
    enum Soort : int { soortDiepte = 0, soortObject = 1, soortOmschrijving = 2 };

    int GetSoort() const { return m_Soort; }

    std::int32_t GetLinksX() const { return m_LinksX; }
    void SetLinksX(std::int32_t x) { m_LinksX = x; }
    std::int32_t GetRechtsX() const { return m_RechtsX; }
    void SetRechtsX(std::int32_t x) { m_RechtsX = x; }

protected:
    explicit kzlClass_BoorstaatItem(Soort soort) : m_Soort(soort) {}

private:
    Soort m_Soort;
    std::int32_t m_LinksX = 0;
    std::int32_t m_RechtsX = 0;
};

// The depth column of the layer table. Depths are millimetres; the multiplier
// gives the printed unit (1.0 cm, 0.1 dm, 0.01 m).
class kzlClass_BoorstaatDiepte : public kzlClass_BoorstaatItem {
public:
    kzlClass_BoorstaatDiepte() : kzlClass_BoorstaatItem(soortDiepte) {}

    double GetMul() const { return m_Mul; }
    void SetMul(double mul) { m_Mul = mul; }

private:
    double m_Mul = 1.0;
};

// An attribute of the header data, looked up as "%" + name; printed with a
// unit label only when it has a multiplier.
class kzlClass_BoorstaatObject : public kzlClass_BoorstaatItem {
public:
    kzlClass_BoorstaatObject() : kzlClass_BoorstaatItem(soortObject) {}

    const std::string& GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }
    double GetMul() const { return m_Mul; }
    bool HasMul() const { return m_bHasMul; }
    // Gives the entry a multiplier.
    void SetMul(double mul) {
        m_Mul = mul;
        m_bHasMul = true;
    }

private:
    std::string m_Naam;
    double m_Mul = 1.0;
    bool m_bHasMul = false;
};

// A description column; its text names a data template of the data definition.
class kzlClass_BoorstaatOmschrijving : public kzlClass_BoorstaatItem {
public:
    kzlClass_BoorstaatOmschrijving() : kzlClass_BoorstaatItem(soortOmschrijving) {}

    const std::string& GetTekst() const { return m_Tekst; }
    void SetTekst(const std::string& tekst) { m_Tekst = tekst; }

private:
    std::string m_Tekst;
};
