#pragma once

#include <string>
#include <vector>

class kzlClass_TekstKolomWeergave;
class kzlClass_TekstLaagWeergave;

// The logic of the text column's property dialog, without windows: the
// window copies its controls into the state before each action and shows
// the state again after it.
namespace tekst_dialoog {

class Eigenschappen {
public:
    struct Staat {
        bool grenslijnen = false;
        bool toonKop = false;
        bool verbergen = false;
        std::string kopTekst;
        std::string kenmerkCodes; // the header's own text 2
        std::string eigenTekst;   // the header's own text 1
        int selectie = -1;
        std::string dikte;
        std::string tekst;
        bool laagRand = false;
        bool laagVerbergen = false;
    };

    explicit Eigenschappen(kzlClass_TekstKolomWeergave& kolom);

    Staat& GetStaat() { return m_Staat; }
    // One line per entry: code (level) - unit name.
    std::vector<std::string> Regels() const;
    // An entry's border is set per entry while the column draws none.
    bool LaagRandActief() const { return !m_Staat.grenslijnen; }
    bool LaagVerbergenActief() const;
    bool IsGewijzigd() const { return m_bGewijzigd; }

    void Grenslijnen();
    void Verbergen();
    void LaagVerbergen();
    void LaagRand();
    void KiesLaag(int index);
    void Ok();

private:
    void ToonLaag();

    kzlClass_TekstKolomWeergave& m_Kolom;
    kzlClass_TekstLaagWeergave* m_pLaag = nullptr;
    bool m_bGewijzigd = false;
    Staat m_Staat;
};

} // namespace tekst_dialoog
