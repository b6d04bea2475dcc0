#pragma once

#include <cstdint>
#include <string>
#include <vector>

class kzlClass_BoorgatInrichtingKolomWeergave;
class kzlClass_BoorgatLaagWeergave;
class kzlClass_BuisKolom;
class kzlClass_KolomData;
class kzlClass_RorudozEngine;

// What the installation column's properties dialog shows and how its
// controls change the column, without a window: the column's flags, the
// backfill and the tubes (visibility, boundary, order) and, per layer or
// segment, unit name, boundary line and visibility.
class BoorgatKolomDialoog {
public:
    // The values the layer controls show.
    struct Laag {
        std::string kenmerken;         // 261: measured text
        std::int32_t gemetenDikte = 0; // 254
        std::string eenheid;           // 266: unit name, edited
        std::int32_t dikte = 0;        // 255
        bool grenslijn = false;        // 256
        bool toonPatroon = false;      // 257
        bool verbergen = false;        // 258
    };

    explicit BoorgatKolomDialoog(kzlClass_BoorgatInrichtingKolomWeergave& kolom);

    // 239, 235, 245: the column's flags as the dialog holds them.
    bool GetVerbergen() const { return m_bVerbergen; }
    bool GetGrenslijnen() const { return m_bGrenslijnen; }
    bool GetKopGegevens() const { return m_bKopGegevens; }
    void ZetVerbergen(bool aan);
    void ZetGrenslijnen(bool aan);
    void ZetKopGegevens(bool aan);

    // List 278: the backfill (first, when there is one) and the tubes.
    const std::vector<std::string>& GetKolommen() const { return m_KolomRegels; }
    int GetGekozenKolom() const { return m_GekozenKolom; }
    void KiesKolom(int positie);
    bool IsBuisGekozen() const;
    // 283: the header data of the chosen entry's column data.
    std::string GetKopgegevens() const;
    // 281, 282: the chosen tube's flags.
    bool GetBuisVerborgen() const;
    bool GetBuisGrenslijn() const;
    void ZetBuisVerborgen(bool aan);
    void ZetBuisGrenslijn(bool aan);
    // 279, 280: the chosen tube one place up or down, with its engine.
    void Omhoog();
    void Omlaag();

    // List 253: the layers of the chosen entry.
    const std::vector<std::string>& GetLagen() const { return m_LaagRegels; }
    int GetGekozenLaag() const { return m_GekozenLaag; }
    // Applies the edits of the layer shown, then shows the chosen one.
    void KiesLaag(int positie);
    Laag& GetLaag() { return m_LaagStaat; }
    // "&Zet" and the layer's "Verbergen" work only on a column with tubes;
    // 256 only while the column has no boundary lines.
    bool IsLaagBewerkbaar() const;
    bool IsGrenslijnBewerkbaar() const { return !m_bGrenslijnen; }
    void ZetLaagVerbergen(bool aan);
    void ZetLaagPatroon(bool aan);
    void ZetLaagGrenslijn(bool aan);
    // 276: the unit name typed in 266 with the key and pattern the legend gives it.
    void Zet();
    // OK: writes the flags and the shown layer's edits back when anything changed.
    void Ok();

private:
    struct Ingang {
        kzlClass_BuisKolom* kolom;
        kzlClass_KolomData* data;
        const kzlClass_RorudozEngine* engine;
        bool omstorting;
    };

    void VulKolommen(bool melden);
    void VulLagen();
    void ToonLaag(int positie);
    void PasLaagToe();
    kzlClass_BoorgatLaagWeergave* LaagOp(int positie) const;
    int BuisPositie() const;

    kzlClass_BoorgatInrichtingKolomWeergave& m_Kolom;
    bool m_bVerbergen;
    bool m_bGrenslijnen;
    bool m_bKopGegevens;
    bool m_bGewijzigd = false;
    std::vector<Ingang> m_Ingangen;
    std::vector<std::string> m_KolomRegels;
    int m_GekozenKolom = -1;
    std::vector<std::string> m_LaagRegels;
    int m_GekozenLaag = -1;
    kzlClass_BoorgatLaagWeergave* m_pLaag = nullptr;
    Laag m_LaagStaat;
};
