#pragma once

#include "platform/message_sink.h"

#include <string>
#include <string_view>

namespace delvo3 {

// A rule that cannot be made (also: its condition's parentheses do not balance).
inline constexpr int kRegelNietGemaakt = -82;
// An @FORMAT without its opening or its closing double quote.
inline constexpr int kFormaatZonderOpening = -150;
inline constexpr int kFormaatZonderSluiting = -151;

class cRecord;

// Classes of the characters of an @FORMAT pattern.
enum class FormaatKlasse {
    Geheel,       // I mandatory, i optional
    Decimaal,     // D, d
    Letters,      // C, c
    Hoofdletters, // H, h
    Alles,        // X, x
    Marker,       // backquote: the literal run that follows is mandatory
    Einde,        // "@" or the closing double quote
    Letterlijk,   // anything else stands for itself
};

// One rule of a condition text: "if (condition) consequence 'message'".
class cVoorwaarde {
public:
    // A message without its closing quote is reported through the sink each
    // time the rule is parsed; the rule then has an empty message.
    cVoorwaarde(const std::string& regelTekst, std::string code, platform::MessageSink& meldingen);

    // The replacement of an @FORMAT term: "0" when the quoted value does not fit
    // the pattern (given with its double quotes), else "(1 & (" tail "))" with
    // the matched parts filled in for #1, #2, ...
    static std::string CheckFormat(const std::string& waarde, const std::string& patroon);
    static FormaatKlasse GetFormaatKlasse(char teken);
    static bool IsGeheel(std::string_view tekst);
    static bool IsDecimaal(std::string_view tekst);
    static bool IsLetters(std::string_view tekst);
    static bool IsHoofdletters(std::string_view tekst);
    static bool IsVerplichtTeken(char teken);

    // Running the rule against a text (condition_evaluation.cpp): the text
    // ends in " ~"; set level, record, child count and token text first.
    // Empty when the rule holds, else its message and the token.
    std::string Check(const std::string& tekst);
    int Evaluate(const std::string& expressie);
    std::string ExpandTerms(const std::string& expressie);
    static std::string VergelijkTeksten(std::string tekst);
    // What a level reference (kRefObject ... kRefVolgendeLaag) reaches from the record.
    std::string TestRefDefined(const std::string& code, int ref) const;
    std::string GetRefWaarde(const std::string& code, int ref) const;

    std::string m_sCode;
    int m_nStatus = 0;
    std::string m_sConditie; // empty when the rule has none
    std::string m_sConsequentie;
    std::string m_sMelding;
    int m_nAantalKinderen = 0;
    std::string m_sTokenTekst;
    std::string m_sLaatsteExpressie;
    std::string m_sGecontroleerdeTekst;
    int m_nNiveau = 0;
    const cRecord* m_pRecord = nullptr;

private:
    std::string VervangFunctie(const std::string& naam, std::string& na);
    const std::string* RefTekst(int ref) const;
};

} // namespace delvo3
