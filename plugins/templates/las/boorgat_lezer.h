#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/templates/common/reading_frame.h"

class kzlClass_KolomData;
class kzlClass_LASBestand;

// The reading behind the LAS template's reading window, one file per step:
// every chosen LAS file gives one column data "boorgatmetingen" with a record
// per data row, attached to the borehole location of its well name, made new
// when the map has none. A file that cannot be read makes no location and is
// listed in the report at the end, with the files read with remarks.
class BoorgatLezer : public ReadingSteps {
public:
    static constexpr const char* boringDefinitie = "BORING";
    static constexpr const char* metingDefinitie = "BOORGATMETING";
    static constexpr const char* kolomNaam = "boorgatmetingen";
    // What a value equal to the file's null value becomes.
    static constexpr double ontbrekend = -99999;

    explicit BoorgatLezer(std::vector<std::string> bestanden);

    std::string VensterNaam() const override { return "dlg_GetBoorgatData"; }
    std::vector<DefinitieVraag> Definities() const override;
    std::optional<std::string> Open(ReadingFrame& kader) override;
    int AantalObjecten() const override { return static_cast<int>(m_Bestanden.size()); }
    void LeesObject(int index, ReadingFrame& kader) override;
    std::string Verslag() const override;
    std::string Afsluitregel() const override;

    // A length in the unit (M, METER, METRES, CM, MM, F, FT, FEET, IN, .1IN
    // and the like, in any case, also in brackets) as whole millimetres,
    // rounded; nothing for an empty or unknown unit, or for a length the
    // drawing cannot hold (plugins/templates/common/tekenbereik.h). A file
    // whose depths have an unknown unit is not read.
    static std::optional<std::int32_t> Millimeters(const std::string& waarde,
                                                   const std::string& eenheid);

    // Values of one kind left out, counted, with the first as an example.
    struct Afwijkend {
        int aantal = 0;
        std::string voorbeeld;
        void Tel(std::string_view waarde);
    };
    // What the rows of one file gave: the depths they reach, in whole
    // millimetres, the rows left out, whether any curve has a value, and per
    // column the values that were no number or beyond what can be drawn.
    struct Metingen {
        std::optional<std::int32_t> ondiepste;
        std::optional<std::int32_t> diepste;
        // The next depth in from either end: a single row far beyond the
        // others would decide the depth axis alone.
        std::optional<std::int32_t> opEenNaOndiepst;
        std::optional<std::int32_t> opEenNaDiepst;
        std::string ondiepsteTekst;
        std::string diepsteTekst;
        int rijen = 0;
        Afwijkend zonderDiepte;
        Afwijkend diepteBuitenBereik;
        // Rows left out for holding more or fewer values than there are
        // curves, and the first of them by line ("regel 66: 3 waarden, 4
        // verwacht").
        int anderAantal = 0;
        std::string anderAantalRegels;
        bool metMeting = false;
        // Rows above ground level, where the column, which starts there,
        // draws nothing.
        Afwijkend bovenMaaiveld;
        std::vector<Afwijkend> geenGetal;
        std::vector<Afwijkend> buitenBereik;
    };

private:
    void LeesLASBestand(const std::string& pad);
    std::string MaakKopgegevens(const kzlClass_LASBestand& las);
    std::string MaakKolomKopTekst(const kzlClass_LASBestand& las);
    void VoegKopgegevenToe(const std::string& code, const std::string& waarde, std::string& tekst);
    std::string EenhedenTekst(const kzlClass_LASBestand& las) const;
    Metingen LeesMetingen(const kzlClass_LASBestand& las, kzlClass_KolomData& kolomData);
    std::vector<std::string> Opmerkingen(const kzlClass_LASBestand& las,
                                         const Metingen& metingen) const;

    std::vector<std::string> m_Bestanden;
    ReadingFrame* m_pKader = nullptr;
    std::string m_NietIngelezen;
    std::string m_MetMeldingen;
    // Per file from which nothing is drawn: the path and why.
    std::string m_NietsGetekend;
    // Per file drawn in part: the path and the rows and values the drawing
    // cannot hold.
    std::string m_NietAllesGetekend;
    // Per file with likely fill values: the path and the values per curve.
    std::string m_VulWaarden;
    // Per file with a reading far beyond the others: the path and the readings.
    std::string m_VerreWaarden;
    // Per file whose readings lie in a small part of its column: the path
    // and their depths.
    std::string m_KleinDeel;
};
