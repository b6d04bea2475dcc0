#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class kzlClass_Datadefinitie;
class kzlClass_Datainterpretatie;
class kzlClass_DefinitieKoppeling;
class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_InterpretatieKoppeling;
class kzlClass_Profiel;
class kzlClass_Rorudoz;
class KoppelingStand;

// What the data-interpretation and legend pages do to a profile: links of
// data definitions to interpretations (list 1000 of its settings) and of
// those to legends and column widths (its definition links).

// Link keys as the pages show them: in lower case.
std::string KleineLetters(std::string sleutel);

// The data definitions of the profile's locations, each once in the order
// met; a definition without a definition link gets one.
std::vector<kzlClass_Datadefinitie*> ProfielDefinities(kzlClass_Profiel& profiel);

// Links the interpretation to the definition in list 1000, after the last
// line of the definition's first run; the message when it is linked already.
std::optional<std::string> KoppelInterpretatie(kzlClass_DocIni& instellingen,
                                               const kzlClass_Datadefinitie& definitie,
                                               const kzlClass_Datainterpretatie& interpretatie);
// Removes the line of list 1000 (case ignored) and the profile's links of
// that interpretation under that definition; false when there is no such line.
// The links taken out go to the stand when one is given, else they are freed.
bool OntkoppelInterpretatie(kzlClass_Profiel& profiel, const std::string& definitie,
                            const std::string& interpretatie, KoppelingStand* stand = nullptr);

// The registry's legends for the interpretation's criterion, by name.
std::vector<kzlClass_Rorudoz*> Legendas(kzlClass_Definities& definities,
                                        const kzlClass_Datainterpretatie& interpretatie);

// One column of a location record: an interpretation link with a legend.
struct KoppelingKolom {
    kzlClass_DefinitieKoppeling* definitie = nullptr;
    kzlClass_InterpretatieKoppeling* koppeling = nullptr;
};
std::vector<KoppelingKolom> Kolommen(kzlClass_Profiel& profiel);
// Moves the column before its predecessor or after its successor in its
// definition link; false when it has none there.
bool VerplaatsKolom(const KoppelingKolom& kolom, bool omhoog);

// The profile's links and lists 1000 and 1001 as they were, put back when
// the user cancels the pages. The profile's legend engines point at the
// interpretation links, so the very objects go back: links the pages take
// out are kept here until the stand ends.
class KoppelingStand {
public:
    explicit KoppelingStand(kzlClass_Profiel& profiel);
    ~KoppelingStand();
    void Bewaar(std::unique_ptr<kzlClass_InterpretatieKoppeling> koppeling);
    void Herstel();

private:
    struct Deel {
        kzlClass_InterpretatieKoppeling* koppeling;
        long breedte;
        // A move numbers the link anew; the file stores the number.
        std::uint32_t id;
    };
    struct Definitie {
        kzlClass_DefinitieKoppeling* koppeling;
        std::vector<Deel> delen;
        std::uint32_t volgendeId;
    };
    using LosseKoppelingen = std::vector<std::unique_ptr<kzlClass_InterpretatieKoppeling>>;
    static void Herstel(const Definitie& definitie, LosseKoppelingen& bewaard);

    kzlClass_Profiel& m_Profiel;
    std::vector<Definitie> m_Koppelingen;
    std::uint32_t m_VolgendeId;
    LosseKoppelingen m_Bewaard;
    std::vector<std::string> m_Definities;
    std::vector<std::string> m_Legendas;
};
