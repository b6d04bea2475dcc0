#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/gef/gef_context.h"

class kzlClass_KolomData;

// The reading behind the Sondix template's reading window, one file per step:
// every chosen GEF file, in order, becomes one sounding location in the
// location map, with its header data and one column data "sonderingcurves"
// holding the scans' readings as a table. A file the GEF reader rejects gives no location;
// it is listed in the report shown at the end, and so is every file read with
// errors or warnings.
class SonderingLezer : public ReadingSteps {
public:
    // The data definitions of the location and of its curves.
    static constexpr const char* sonderingDefinitie = "SONDERING";
    static constexpr const char* curveDefinitie = "SDS 3.2 SONDERINGCURVE";
    static constexpr const char* kolomNaam = "sonderingcurves";

    explicit SonderingLezer(std::vector<std::string> bestanden);

    std::string VensterNaam() const override { return "dlg_GetSonderingData"; }
    std::vector<DefinitieVraag> Definities() const override;
    std::optional<std::string> Open(ReadingFrame& kader) override;
    int AantalObjecten() const override { return static_cast<int>(m_Bestanden.size()); }
    void LeesObject(int index, ReadingFrame& kader) override;
    // The files not read, one line each with the reason, then the files read
    // with errors or warnings, each followed by them.
    std::string Verslag() const override;
    // The files from which nothing is drawn, each with why, on one line.
    std::string Afsluitregel() const override;

    // The channel code of a column: the CPT code of its quantity number, else
    // its name without blanks in upper case.
    static std::string KanaalNaam(int grootheid, const std::string& kolomNaam);

private:
    void LeesGEFBestand(const std::string& pad);
    std::string MaakKopgegevens(gef_context& gef);
    void VoegKopgegevenToe(const std::string& code, const std::string& waarde, std::string& tekst);
    std::string EenhedenTekst(gef_context& gef) const;
    // The columns beside the depth that the drawing leaves out: those no
    // interpretation of the curve definition draws, and a column of a channel
    // an earlier column has; each by number, name and channel.
    std::string NietGetekendeKolommen(gef_context& gef, int diepteKolom) const;
    // A column that gives a curve: its number, its channel code, its void
    // value, and its values when the reader holds them for it.
    struct CurveKolom {
        int kolom;
        std::string naam;
        double leeg;
        const double* waarden;
    };
    static std::vector<CurveKolom> CurveKolommen(gef_context& gef);
    // Values left out of one column, counted for one warning.
    struct Overgeslagen {
        int aantal = 0;
        int eersteScan = 0;
        double eersteWaarde = 0;
        // Why the first was left out, when the kind leaves that open.
        std::string eersteReden;
        void Tel(int scan, double waarde, std::string reden = {});
        // Adds those of a later run of scans.
        void Voeg(const Overgeslagen& later);
        // The warning, when any were left out.
        void Meld(gef_context& gef, int code, int kolom) const;
    };
    // The depths of a run of scans, read apart from the other runs.
    struct ScanDeel {
        int eerste = 1;
        int laatste = 0;
        std::vector<std::int32_t> diepten;
        Overgeslagen zonderLengte;
        Overgeslagen buitenBereik;
        // Scans without a corrected depth, placed by their penetration length.
        Overgeslagen opLengte;
        std::vector<Overgeslagen> lijktLeeg;
        std::vector<Overgeslagen> waardeBuitenBereik;
        std::optional<std::int32_t> ondiepste;
        std::int32_t diepste = 0;
        bool metWaarde = false;
        // The depth the depth field shows last for this run, if any.
        std::optional<std::int32_t> getoond;
    };
    // The readings of the scans (in order), column by column, each written
    // to its place in `uit` (the column's start in `begins`). Void-like values
    // and values beyond what a profile can draw are written as missing and
    // counted in the run. True when a curve has a value.
    static bool KolomWaarden(gef_context& gef, const std::vector<CurveKolom>& kolommen,
                             ScanDeel& deel, const std::vector<int>& scans, double* uit,
                             const std::vector<std::size_t>& begins);
    // What the scans of a file gave: how many there are, records and curve
    // columns, the depths the records reach in millimetres, whether a curve
    // has a value, and the scans left out.
    struct Curves {
        int scans = 0;
        // Rows of the data block left out for holding too few or too many
        // values, and whether RECORDSEPARATOR was given empty (a blank).
        int misvormdeRijen = 0;
        bool misvormdeRijenGeteld = true; // false when the diagnostics ran out of room
        bool blankeRecordScheiding = false;
        std::size_t kolommen = 0;
        std::size_t records = 0;
        std::optional<std::int32_t> ondiepste;
        std::int32_t diepste = 0;
        bool metWaarde = false;
        Overgeslagen zonderLengte;
        Overgeslagen buitenBereik;
        Overgeslagen opLengte;
    };
    // Reads the readings of every scan into the column data's table.
    Curves LeesCurves(gef_context& gef, kzlClass_KolomData& kolomData);
    // Why nothing of the sounding is drawn; empty when something is.
    static std::string NietsGetekend(const Curves& curves);
    // Reads the scans of `deel`: the depths of those with a place in the
    // column, marked in `bewaard`, and their readings into `uit`; `melden`
    // shows the depth now and then, as reading goes on.
    void LeesDeel(gef_context& gef, const std::vector<CurveKolom>& kolommen, int diepteKolom,
                  ScanDeel& deel, bool melden, std::vector<char>& bewaard, double* uit,
                  const std::vector<std::size_t>& begins);
    void ZetTekst(int veld, const std::string& tekst);
    void Verversen();

    std::vector<std::string> m_Bestanden;
    ReadingFrame* m_pKader = nullptr;
    std::string m_NietIngelezen;
    std::string m_MetMeldingen;
    // Per file from which nothing is drawn: the path and why.
    std::string m_NietsGetekend;
    // Per file drawn in part: the path and what the drawing cannot hold.
    std::string m_NietAllesGetekend;
    // Per file with a reading far beyond the others: the path and the readings.
    std::string m_VerreWaarden;
};
