#pragma once

#include <string>
#include <vector>

namespace delvo3 {

class cKenmerk;
class cKenmerkSet;

// The attribute edit dialog's own check of a header-data text: the token
// scan with the checks per value type, the normalisations it writes back
// (upper-case codes, quotes, date and time separators, decimal commas,
// completed attribute codes), the repeated-assignment check, the listing of
// what the text assigns, and the live check while typing. Works on its own
// copy of the text and message list, which the dialog shows.
class cKenmerkTekstControle {
public:
    explicit cKenmerkTekstControle(const cKenmerkSet* set) : m_pBM(set) {}

    // The scan over the whole text; returns the caret shifted by what the
    // checks inserted. With m_bVolledigeControle the whole-text checks run too.
    int ControleerTekst(int caret);
    // The check after the character before the caret was typed; returns the
    // new caret.
    int OnChangeTekst(int caret);

    // The value-type code with the sub-layer rule; -1 when unknown.
    int GetKenmerkType(const std::string& code) const;
    // For [AUTO KENMERK]: the first value-list attribute with an item of
    // exactly this code; empty when none.
    std::string ZoekKenmerkBijWaarde(const std::string& waarde) const;
    bool ControleerDubbel();
    void ToonKenmerken(std::string& tekst, const std::string& prefix);
    void ToonKenmerk(std::string& tekst, const std::string& code, const std::string& prefix);
    std::string GetWaardeOmschrijving(const std::string& code, const std::string& waarde) const;
    // A message of this pass: the first one clears the list.
    void Melding(const std::string& tekst);

    std::string m_sTekst;
    std::vector<std::string> m_Meldingen;
    bool m_bAutoSelect = false;
    bool m_bAutoKenmerk = false;
    bool m_bVolledigeControle = false;
    bool m_bSyntaxOk = false;
    bool m_bMeldingenGewist = false;
    // Level 4 applies the "@NietBijSubLaag" / "@AlleenBijSubLaag" marks.
    int m_nNiveau = 1;
    bool m_bSubLaagModus = false;
    // With [AUTO SELECT]: what a message selects; -1 when nothing.
    int m_nSelectieBegin = -1;
    int m_nSelectieEinde = -1;

private:
    struct Token {
        std::string code;
        std::string waarde;
        bool isGelijk = false;
        bool isGroep = false;
        std::size_t begin = 0;
        std::size_t einde = 0; // the blank (or "]") that ends the token
    };
    // Reads a token from the position; stops at a blank outside quotes and
    // brackets, or (inside a group) at the closing "]".
    static Token LeesToken(const std::string& tekst, std::size_t positie, bool inGroep);
    // Checks one token and writes it back; returns whether it passed, and
    // adds the inserted characters to verschuiving.
    bool ControleerToken(const Token& token, int& verschuiving);
    bool ControleerCode(const Token& token, int& verschuiving);
    bool ControleerWaarde(const Token& token, int& verschuiving);
    bool ControleerGroep(const Token& token, int& verschuiving);
    // Replaces the token's text by the new one; returns the length change.
    int Herschrijf(const Token& token, const std::string& nieuw);
    // A date and time typed with a blank between them (STRT=15.03.2026 08:30)
    // gets "-" in its place, so the time stays part of the value.
    void VerbindDatumEnTijd();
    void Selecteer(int begin, int einde);

    const cKenmerkSet* m_pBM;
};

} // namespace delvo3
