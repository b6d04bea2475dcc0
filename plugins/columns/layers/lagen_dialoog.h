#pragma once

#include <string>
#include <utility>
#include <vector>

class kzlClass_LaagWeergave;
class kzlClass_LagenKolomWeergave;
class kzlClass_WeergavePatroon;

// The logic of the layers column's two property dialogs, without windows:
// the window copies its controls into the state before each action and
// shows the state again after it.
namespace lagen_dialoog {

// Dialog 207 "Kolom eigenschappen": the column's flags, its header texts and
// per layer the unit name, boundary line, visibility and pattern flag.
class KolomEigenschappen {
public:
    struct Staat {
        bool grensElkeLaag = false;
        bool toonKop = false;
        bool verbergen = false;
        bool volgnummers = false;
        std::string kopTekst;
        std::string kenmerkCodes; // the header's own text 2
        std::string eigenTekst;   // the header's own text 1
        int selectie = -1;
        std::string data;
        std::string gemetenDikte;
        std::string eenheid;
        std::string dikte;
        bool laagGrens = false;
        bool laagPatroon = false;
        bool laagVerbergen = false;
    };

    explicit KolomEigenschappen(kzlClass_LagenKolomWeergave& kolom);

    Staat& GetStaat() { return m_Staat; }
    // One line per layer: code (level) - unit name.
    std::vector<std::string> Regels() const;
    // "Nieuwe waarde zetten" and the layer's "Verbergen" work only with layers.
    bool LaagKnoppenActief() const;
    // The layer's boundary check works while not every layer has one.
    bool LaagGrensActief() const { return !m_Staat.grensElkeLaag; }
    bool IsGewijzigd() const { return m_bGewijzigd; }

    void GrensElkeLaag();
    // The column checks "Verbergen", "Kop gegevens weergeven", "Laagnummers weergeven".
    void KolomVlag();
    void LaagVerbergen();
    void LaagGrens();
    void LaagPatroon();
    void KiesLaag(int index);
    void ZetEenheid();
    void Ok();
    // The column and its layers as the dialog found them: the edits shown
    // meanwhile are dropped.
    void Annuleer();

private:
    // What the dialog changes in a layer before OK.
    struct LaagWaarden {
        std::string eenheid;
        std::string gemetenEenheid;
        std::string sleutel;
        std::string gemetenSleutel;
        std::string sleutelBoven;
        kzlClass_WeergavePatroon* patroon = nullptr;
        bool zichtbaar = true;
        bool grens = false;
        bool toonPatroon = false;
    };

    void ToonLaag();
    void PasLaagToe();

    kzlClass_LagenKolomWeergave& m_Kolom;
    bool m_bBeginGrensElkeLaag = false;
    std::vector<std::pair<kzlClass_LaagWeergave*, LaagWaarden>> m_Begin;
    kzlClass_LaagWeergave* m_pLaag = nullptr;
    kzlClass_LaagWeergave* m_pVolgende = nullptr;
    bool m_bGewijzigd = false;
    Staat m_Staat;
};

// Dialog 208 "Laag eigenschappen ...": one layer's key, drawn height and flags.
class LaagEigenschappen {
public:
    static constexpr int kleinsteHoogte = 1;
    static constexpr int grootsteHoogte = 1000;

    struct Staat {
        std::string tekst;
        std::string dikte;
        std::string sleutel;
        int hoogte = kleinsteHoogte; // the spin's position
        bool grens = false;
        bool patroon = false;
        bool verbergen = false;
    };

    LaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende);

    Staat& GetStaat() { return m_Staat; }
    // Applies the state; the height only when the spin was moved.
    void Ok();

private:
    kzlClass_LaagWeergave& m_Laag;
    kzlClass_LaagWeergave* m_pVolgende;
    int m_GetoondeHoogte;
    Staat m_Staat;
};

} // namespace lagen_dialoog
