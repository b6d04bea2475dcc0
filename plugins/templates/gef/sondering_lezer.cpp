/*
 * Turns GEF sounding files into locations on the map, each with one column of measured curves, and
 * gathers what the user must be told about them. LeesObject handles one file at a time: the file
 * is read into a gef_context, refused or given a location, and then LeesCurves splits the scans
 * into runs, LeesDeel selects the scans that have a depth, and KolomWaarden takes their readings.
 * Findings travel as diagnostics in the context, so texts and logs built from them must come after
 * the curves are read. The member strings collect the outcome per file until Verslag and
 * Afsluitregel join them. The frame pointer must be set by Open or LeesObject before progress is
 * shown.
 */
#include "plugins/templates/gef/sondering_lezer.h"

#include "framework/contracts/talvenor_template_interface.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "framework/meet_tabel.h"
#include "framework/object_reference_list.h"
#include "platform/run_together.h"
#include "plugins/templates/common/afronden.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/getekende_curve.h"
#include "plugins/templates/common/tekenbereik.h"
#include "plugins/templates/common/verre_waarde.h"
#include "plugins/templates/gef/gef_data.h"
#include "plugins/templates/gef/gef_reader.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Quantity numbers as gef_get_column_quantity returns them. CurveKolommen takes every quantity
// above penetratieLengte as a curve, so the corrected depth is a curve column as well as a
// possible depth column.
constexpr int penetratieLengte = 1;
constexpr int gecorrigeerdeDiepte = 11;
constexpr std::int32_t kolomSoortCurves = 2;
constexpr std::int32_t kolomTypeCurves = 1;
constexpr std::int32_t kolomNummerCurves = 1;
constexpr const char* nogNiets = "<bezig met initialiseren>";
constexpr const char* vraagTitel = "Tarvik Sbb5 template";
// The scans between two repaints of the depth field.
constexpr int scansPerVerversing = 5;
// A sounding of many scans is read in runs of at least this many, side by
// side, in no more than so many runs.
constexpr int scansPerDeel = 25000;
constexpr std::size_t meesteDelen = 4;

// Indexed by quantity less eersteKanaal: quantity 2 gives CONUS, 11 gives TVD and 20, the last,
// gives EVG. A name inserted halfway would shift the channel of every quantity after it.
constexpr const char* kanalen[] = {
    "CONUS", "PLKL",   "WRGT",   "WTR1", "WTR2", "WTR3", "HELLING0", "HELLING1", "HELLING2", "TVD",
    "TIJD",  "CORCON", "NETCON", "BQ",   "CWG",  "VG",   "IWTR",     "TVG",      "EVG"};
constexpr int eersteKanaal = 2;
// The data block's diagnostic of a row with a missing or an extra value.
constexpr int kGefMisfitRow = 1012;

// A coordinate that RondAf cannot round to a whole number of this type becomes 0 without a remark;
// 12.345 m becomes 12345.
std::int32_t Millimeters(double meters) {
    return RondAf(meters * 1000).value_or(0);
}

// The ground level of ZID in millimetres; 0, with a warning, when a profile
// cannot draw it.
std::int32_t Maaiveld(gef_context& gef) {
    const double z = gef_get_z(gef);
    // The optional is tested, not the number in it, so a ground level of exactly 0 is accepted
    // like any other. The test is in millimetres: -1.25 m is tried as -1250.
    if (const std::optional<std::int32_t> maaiveld = TekenbareDiepte(z * 1000))
        return *maaiveld;
    gef_push_error(gef, kGefUndrawableGroundLevel, 0, z, 0, "", GEF_WARNING);
    return 0;
}

// Meters with three decimals, as the report shows a depth.
std::string Meters(std::int32_t millimeters) {
    // Dividing by 1000.0 keeps the fraction: 12345 becomes 12.345, where an integer division would
    // leave 12.
    return DoubleToStr(millimeters / 1000.0, 3);
}

// COLUMN, held to what the reader can hold.
int AantalKolommen(const gef_context& gef) {
    // Columns are numbered from 1, so with a count of 0 the loops over the columns do not run.
    return std::clamp(gef_get_column_count(gef), 0, kGefMaxColumns);
}

int AantalScans(const gef_context& gef) {
    // A negative count becomes 0 here. LeesCurves converts the result to an unsigned size for its
    // buffers, where a negative number would turn into a huge one.
    return std::max(gef_get_row_count(gef), 0);
}

// The first column of the quantity that holds a value in any scan; none
// when no column does.
std::optional<int> KolomVan(gef_context& gef, int grootheid) {
    // The search stops at the first value, so a column costs a full pass only when it is empty or
    // its first value stands at the end. Only the exact void and NaN count as empty: a column
    // holding nothing but void-like values is still chosen, and LeesDeel then judges its scans one
    // by one.
    const int kolommen = AantalKolommen(gef);
    const int scans = AantalScans(gef);
    for (int kolom = 1; kolom <= kolommen; ++kolom) {
        if (gef_get_column_quantity(gef, kolom) != grootheid)
            continue;
        const double leeg = gef_get_column_void(gef, kolom);
        for (int scan = 1; scan <= scans; ++scan)
            if (const double waarde = gef_get_value(gef, kolom, scan);
                waarde != leeg && !std::isnan(waarde))
                return kolom;
    }
    return std::nullopt;
}

// The first column of the penetration length, if any.
std::optional<int> LengteKolom(gef_context& gef) {
    // Unlike KolomVan this does not look at the values, so a length column that is wholly void is
    // still returned.
    const int kolommen = AantalKolommen(gef);
    for (int kolom = 1; kolom <= kolommen; ++kolom)
        if (gef_get_column_quantity(gef, kolom) == penetratieLengte)
            return kolom;
    return std::nullopt;
}

// The column of the depths: the corrected depth when the file has one (the
// penetration length runs longer than the depth once the cone leans), else
// the penetration length, else the first column.
int DiepteKolom(gef_context& gef) {
    // KolomVan reads the values, so this must be called while the context still holds them. A
    // corrected depth column without any value is passed over here, which leaves the penetration
    // length in charge.
    if (const std::optional<int> kolom = KolomVan(gef, gecorrigeerdeDiepte))
        return *kolom;
    return LengteKolom(gef).value_or(1);
}

// The code lists for position and height overlap with different meanings: 31000 is RD here and NAP
// in HoogteSysteem. Each function must get the code of its own kind.
std::string CoordinaatSysteem(int code) {
    switch (code) {
    case 31000:
        return "RD";
    case 31001:
        return "U3N50";
    case 31002:
        return "U9N50";
    case 32000:
        return "BL";
    case 49000:
        return "GK";
    default:
        return "?";
    }
}

// An unknown code gives a question mark rather than an empty text, so the RV field of the header
// has a value for every file.
std::string HoogteSysteem(int code) {
    switch (code) {
    case 31000:
        return "NAP";
    case 1:
        return "LWS";
    case 32000:
        return "OST";
    case 32001:
        return "TAW";
    case 49000:
        return "DNN";
    default:
        return "?";
    }
}

// Of a file that was read, what a user must see: every error in full, and
// the warnings counted by kind on one line that says where they are listed.
std::string Opmerkingen(const gef_context& gef) {
    // The map keeps the kinds sorted by code, whatever order the warnings came in. Three warnings
    // of one kind and one of another give a line that opens with "4 waarschuwingen (3 x"; that
    // line precedes the errors.
    std::string fouten;
    std::map<int, int> waarschuwingen;
    for (const gef_diagnostic& d : gef.diagnostics) {
        if (d.severity == GEF_ERROR)
            fouten += "    " + gef_diagnostic_text(d) + "\r\n";
        else if (d.severity == GEF_WARNING)
            ++waarschuwingen[d.code];
    }
    // Without warnings the result is just the errors, and empty when there are none either.
    // LeesGEFBestand relies on that emptiness to leave the file out of the list of remarks.
    if (waarschuwingen.empty())
        return fouten;
    int aantal = 0;
    std::string soorten;
    for (const auto& [code, keer] : waarschuwingen) {
        aantal += keer;
        soorten += (soorten.empty() ? "" : ", ") + std::to_string(keer) + " x " +
                   std::string(gef_diagnostic_description(code));
    }
    return "    " + std::to_string(aantal) +
           (aantal == 1 ? " waarschuwing (" : " waarschuwingen (") + soorten +
           "), zie het logboek\r\n" + fouten;
}

// The rows of the data block left out for their values, by their numbers
// and why ("2 rijen overgeslagen (rij 100, kolom 2: "1,55" is geen getal;
// rij 7 heeft meer dan 10 waarden)"); empty when none is.
std::string OvergeslagenRijen(const gef_context& gef) {
    // All rows are counted, but only the first ten are quoted: with 12 such rows the text gives
    // ten reasons and ends in "; en nog 2".
    constexpr int genoemd = 10;
    constexpr std::string_view overgeslagen = "; de rij wordt overgeslagen";
    int aantal = 0;
    std::string redenen;
    for (const gef_diagnostic& d : gef.diagnostics) {
        if (d.code != kGefMisfitRow && d.code != kGefUnreadableRow)
            continue;
        // The count goes up before the limit is tested, so the rows that are not quoted still
        // reach the total.
        if (++aantal > genoemd)
            continue;
        // The closing words are cut off because the sentence built below already says of all rows
        // together that they were skipped.
        std::string_view reden = d.text;
        if (reden.ends_with(overgeslagen))
            reden.remove_suffix(overgeslagen.size());
        redenen += (redenen.empty() ? "" : "; ") + std::string(reden);
    }
    if (aantal == 0)
        return {};
    return std::to_string(aantal) + (aantal == 1 ? " rij" : " rijen") + " overgeslagen (" +
           redenen + (aantal > genoemd ? "; en nog " + std::to_string(aantal - genoemd) : "") + ")";
}

// What of a sounding that is drawn lies beyond the drawing, as its warnings
// say; empty when nothing does.
std::string BuitenTekenbereik(const gef_context& gef) {
    // The skipped rows come first, then the other kinds in the order they were recorded. Void-like
    // values are not among the kinds listed: they are logged as warnings, but do not by themselves
    // put a file among those not drawn in full.
    std::string tekst = OvergeslagenRijen(gef);
    for (const gef_diagnostic& d : gef.diagnostics)
        if (d.code == kGefUndrawableScans || d.code == kGefUndrawableValues ||
            d.code == kGefUndrawableGroundLevel || d.code == kGefSkippedScans ||
            d.code == kGefNotANumberRow || d.code == kGefUnreadRest || d.code == kGefScansByLength)
            tekst += (tekst.empty() ? "" : ", ") + std::string(gef_diagnostic_description(d.code)) +
                     (d.text.empty() ? "" : " (" + d.text + ")");
    return tekst;
}

// Every warning of a file that was read, for the log.
std::vector<std::string> Waarschuwingen(const std::string& pad, const gef_context& gef) {
    // Each line carries the path, so it can be read on its own among the lines of other files.
    // Errors are left out; Opmerkingen gives those in full.
    std::vector<std::string> regels;
    for (const gef_diagnostic& d : gef.diagnostics)
        if (d.severity == GEF_WARNING)
            regels.push_back(pad + ": " + gef_diagnostic_text(d));
    return regels;
}

// A value that only stands in for a missing one: the void value, or the void
// with its sign turned, as writers get it wrong.
bool LijktLeeg(double waarde, double leeg) {
    // Most readings lie under half the void value, where gef_is_void says no
    // for either sign at its first test.
    if (std::fabs(leeg) >= 1e-200 && std::fabs(waarde) < 0.5 * std::fabs(leeg))
        return false;
    // With a void of -999 a reading of 100 has already returned above, as it lies under 499.5,
    // while 999 gets here and matches the turned sign. A void of 0 skips the shortcut, since
    // nothing is smaller than half of it.
    return gef_is_void(leeg, waarde) || gef_is_void(-leeg, waarde);
}

// A penetration length that is no measurement: negative, void-like, or a
// run of nines of a kilometre or more (999.999, 9999.99) that writers put
// where nothing was measured.
bool GeenSondeerlengte(double waarde, double leeg) {
    // A negative or void-like value is settled before the nines are looked at, so the text
    // comparison below sees positive values only.
    if (waarde < 0 || LijktLeeg(waarde, leeg))
        return true;
    // Shorter runs of nines, such as 99.99, are plausible lengths and stay measurements.
    if (waarde < 999)
        return false;
    // Written with three decimals, then stripped of zeros and point at the end: 999 becomes
    // "999.000" and then "999", all nines, so no length. 1000 becomes "1000.000" and then "1",
    // which is not a nine, so it stays a length.
    std::string cijfers = DoubleToStr(waarde, 3);
    cijfers.erase(cijfers.find_last_not_of("0.") + 1);
    return cijfers.find_first_not_of("9.") == std::string::npos;
}

// Why a depth or length is none, or nothing when it is one (or lies beyond
// the drawing): a huge length of either sign lies beyond the drawing rather
// than being negative.
const char* GeenDiepte(double waarde, double leeg) {
    // NaN must go first, because every comparison with it further down would be false.
    if (std::isnan(waarde))
        return "geen getal";
    // Void-likeness is judged before the range, so a void-like value too large to draw is reported
    // as void-like and not as beyond the drawing.
    if (LijktLeeg(waarde, leeg))
        return "lijkt op de lege waarde";
    // Null here does not mean that the value can be drawn. LeesDeel tries TekenbareDiepte itself
    // and counts such a scan as out of range.
    if (!TekenbareDiepte(waarde * 1000))
        return nullptr;
    if (waarde < 0)
        return "negatief";
    // Negative and void-like values have returned by now, so what GeenSondeerlengte can still find
    // is a run of nines.
    return GeenSondeerlengte(waarde, leeg) ? "alleen negens: niet gemeten" : nullptr;
}

// What a GEF report that is no cone-penetration test holds, for the refusal.
constexpr std::pair<const char*, const char*> rapportSoorten[] = {
    {"BORE", "boorbeschrijving"},   {"DISS", "dissipatietest"},      {"SIEVE", "zeefanalyse"},
    {"WATER", "waterstandsmeting"}, {"PPT", "waterspanningsmeting"},
};

// Why a file that reads as GEF is no sounding: its report or procedure
// code names another kind of report. Nothing for a sounding or a file
// without either code.
std::optional<std::string> GeenSondering(const gef_context& gef) {
    // The report code is looked at before the procedure code. A code without the word REPORT
    // decides nothing and passes the question on; the first one that has it settles the matter, so
    // a CPT report code makes a file a sounding whatever its procedure code says.
    for (const int sleutel : {GEF_REPORTCODE, GEF_PROCEDURECODE}) {
        const gef_record* code = gef.find(sleutel);
        if (!code || !code->has(1))
            continue;
        const std::string naam = code->text(1);
        // Capitals serve the comparison only; the refusal quotes the code as the file spells it.
        const std::string hoofdletters = ToUpper(naam);
        if (hoofdletters.find("REPORT") == std::string::npos)
            continue;
        if (hoofdletters.find("CPT") != std::string::npos)
            return std::nullopt;
        // Stays empty for a report of a kind the table does not know; the refusal then names the
        // code alone. GEF-BORE-Report gets " (boorbeschrijving)" added.
        std::string soort;
        for (const auto& [kenmerk, omschrijving] : rapportSoorten)
            if (hoofdletters.find(kenmerk) != std::string::npos)
                soort = " (" + std::string(omschrijving) + ")";
        return "het bestand is geen sondering (GEF-CPT-Report) maar een " + naam + soort +
               "; de Sondix template leest alleen sonderingen.";
    }
    return std::nullopt;
}

// The reason for a failed read: the first fatal diagnostic, as the cause, else the last one
// recorded. Empty when nothing was recorded.
std::string Weigering(const gef_context& gef) {
    const auto& diagnostieken = gef.diagnostics;
    const auto fataal =
        std::find_if(diagnostieken.begin(), diagnostieken.end(),
                     [](const gef_diagnostic& d) { return d.severity == GEF_FATAL; });
    if (fataal != diagnostieken.end())
        return gef_diagnostic_text(*fataal);
    return diagnostieken.empty() ? std::string() : gef_diagnostic_text(diagnostieken.back());
}

} // namespace

// The order of this list is the numbering of the objects: LeesObject uses its index straight into
// it.
SonderingLezer::SonderingLezer(std::vector<std::string> bestanden)
    : m_Bestanden(std::move(bestanden)) {}

// The order is a contract with LeesGEFBestand, which takes Definitie(0) for the location and
// Definitie(1) for the curve column. NietGetekendeKolommen also counts on the curve definition
// being number 1.
std::vector<DefinitieVraag> SonderingLezer::Definities() const {
    return {{sonderingDefinitie, "SONDERING", vraagTitel},
            {curveDefinitie, "SDS 3.2 Sonderingcurve", vraagTitel}};
}

// The frame is kept as a plain pointer, not owned, and must outlive the calls that show progress.
// It is set first because ZetTekst goes through it. No file is opened yet, and the result is empty
// in every case.
std::optional<std::string> SonderingLezer::Open(ReadingFrame& kader) {
    m_pKader = &kader;
    ZetTekst(ReadingFrame::veldActie, "Lezen sondering");
    ZetTekst(ReadingFrame::veldObjectId, nogNiets);
    ZetTekst(ReadingFrame::veldDiepte, nogNiets);
    return std::nullopt;
}

// The index counts from 0 and is not checked here, so the caller must keep it below the number of
// files. A file that fails is noted by LeesGEFBestand and does not throw from there, so the next
// can follow.
void SonderingLezer::LeesObject(int index, ReadingFrame& kader) {
    m_pKader = &kader;
    LeesGEFBestand(m_Bestanden[static_cast<std::size_t>(index)]);
}

// The member texts already hold complete lines with their line ends; only the closing line still
// needs one. A file with remarks can appear both in the second list and in the closing line. Empty
// when all files went in without anything to tell.
std::string SonderingLezer::Verslag() const {
    std::string verslag;
    if (!m_NietIngelezen.empty())
        verslag += "De volgende GEF bestanden zijn niet ingelezen:\r\n" + m_NietIngelezen;
    if (!m_MetMeldingen.empty())
        verslag += "De volgende GEF bestanden zijn ingelezen met fouten of waarschuwingen:\r\n" +
                   m_MetMeldingen;
    if (const std::string regel = Afsluitregel(); !regel.empty())
        verslag += regel + "\r\n";
    return verslag;
}

// Up to three sentences on one line, joined by a full stop and a space that are put in only when
// something precedes them.
std::string SonderingLezer::Afsluitregel() const {
    std::string regel;
    if (!m_NietsGetekend.empty())
        regel = "Van deze GEF bestanden is niets getekend: " + m_NietsGetekend;
    // The std::string around the second text is needed: without it two plain character pointers
    // would be added, which does not compile.
    if (!m_NietAllesGetekend.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("Van deze GEF bestanden is niet alles getekend: ") +
                 m_NietAllesGetekend;
    if (!m_VerreWaarden.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("In deze GEF bestanden liggen metingen ver buiten de andere, die de "
                             "schaal buiten beschouwing laat: ") +
                 m_VerreWaarden;
    return regel;
}

// A refused file leaves before a location is made, so the map holds nothing of it. For an accepted
// file the order matters: header and ground level, curves, then the texts built from the
// diagnostics that those steps added.
void SonderingLezer::LeesGEFBestand(const std::string& pad) {
    ZetTekst(ReadingFrame::veldActie, "Initialiseren...");
    ZetTekst(ReadingFrame::veldDetail, "");
    ZetTekst(ReadingFrame::veldDiepte, "");
    Verversen();
    gef_context gef;
    if (!gef_read_file(gef, pad)) {
        m_NietIngelezen += pad + ": " + Weigering(gef) + "\r\n";
        m_pKader->Mislukt();
        return;
    }
    // Such a file is sound GEF, so reading it succeeded; it is refused on its contents and counted
    // as failed in the same way.
    if (const std::optional<std::string> anders = GeenSondering(gef)) {
        m_NietIngelezen += pad + ": " + *anders + "\r\n";
        m_pKader->Mislukt();
        return;
    }

    ZetTekst(ReadingFrame::veldActie, "Lezen locatie gegevens...");
    Verversen();
    const std::string kopgegevens = MaakKopgegevens(gef) + " ";

    ZetTekst(ReadingFrame::veldActie, "Lezen sondering kop...");
    ZetTekst(ReadingFrame::veldDetail, "");
    ZetTekst(ReadingFrame::veldDiepte, "");
    Verversen();

    // The map takes ownership; the plain pointer is used to fill in the location afterwards.
    kzlClass_Locatie* locatie = m_pKader->Kaart().AddLocatie(std::make_unique<kzlClass_Locatie>());
    // Called once and kept, because each call on a level that cannot be drawn adds another
    // warning. Column and location must also share the same level.
    const std::int32_t maaiveld = Maaiveld(gef);
    // Filled in before it is handed over, after which the unique pointer is empty. The pointer
    // that AddKolomGroepTekst returns is the one the curves are written to.
    auto nieuweKolomData = std::make_unique<kzlClass_KolomData>();
    nieuweKolomData->SetNaam(kolomNaam);
    nieuweKolomData->SetDataType(std::string(attribuut_type::text));
    nieuweKolomData->SetDataSoort(kolomSoortCurves);
    nieuweKolomData->SetKolomType(kolomTypeCurves);
    nieuweKolomData->SetKolomNummer(kolomNummerCurves);
    nieuweKolomData->SetDatadefinitie(m_pKader->Definitie(1));
    nieuweKolomData->SetMaaiveld(maaiveld);
    kzlClass_KolomData* kolomData = locatie->AddKolomGroepTekst(std::move(nieuweKolomData), "");

    locatie->SetMaaiveld(maaiveld, true);
    locatie->SetKopgegevens(kopgegevens);
    locatie->SetX(Millimeters(gef_get_x(gef)));
    locatie->SetY(Millimeters(gef_get_y(gef)));
    locatie->SetId(gef_get_test_id(gef).value_or(""));
    locatie->SetDataDefinitie(m_pKader->Definitie(0));

    ZetTekst(ReadingFrame::veldActie, "Lezen sondering curves...");
    Verversen();
    // Taken before the curves take the values over.
    const int diepteKolom = DiepteKolom(gef);
    // Asked of the column chosen and not of the file: a corrected depth column without values is
    // present in the file but not used.
    const bool gecorrigeerd = gef_get_column_quantity(gef, diepteKolom) == gecorrigeerdeDiepte;
    // The data decide where the column ends: at the deepest scan read.
    Curves curves = LeesCurves(gef, *kolomData);
    curves.misvormdeRijen = static_cast<int>(
        std::count_if(gef.diagnostics.begin(), gef.diagnostics.end(), [](const gef_diagnostic& d) {
            return d.code == kGefMisfitRow || d.code == kGefUnreadableRow;
        }));
    // Once the list of diagnostics is full, further rows may have gone unrecorded, so the count is
    // a lower bound and NietsGetekend says "ten minste".
    curves.misvormdeRijenGeteld = gef.diagnostics.size() < kGefMaxDiagnostics;
    const gef_record* recordScheiding = gef.find(GEF_RECORDSEPARATOR);
    curves.blankeRecordScheiding = recordScheiding && recordScheiding->text(1) == " ";
    locatie->SetOnderdiepte(curves.diepste);

    // Has to follow LeesCurves, which adds its own warnings about skipped depths and values;
    // earlier, those would be missing from the log and from the texts below.
    for (const std::string& regel : Waarschuwingen(pad, gef))
        m_pKader->Ui().log(regel);
    std::string opmerkingen = Opmerkingen(gef);
    // Unless every scan stands at its length for want of one.
    if (gecorrigeerd && std::size_t(curves.opLengte.aantal) < curves.records)
        opmerkingen += "    De scans staan op hun gecorrigeerde diepte (kolom " +
                       std::to_string(diepteKolom) + "), niet op de sondeerlengte.\r\n";
    // Used twice: as a remark in the report and as the first reason why not everything is drawn.
    const std::string nietGetekend = NietGetekendeKolommen(gef, diepteKolom);
    if (!nietGetekend.empty())
        opmerkingen += "    Geen datainterpretatie tekent de kolommen: " + nietGetekend + ".\r\n";
    if (!opmerkingen.empty())
        m_MetMeldingen += pad + ":\r\n" + opmerkingen;
    std::string buiten = nietGetekend.empty()
                             ? ""
                             : "kolommen die geen datainterpretatie tekent (" + nietGetekend + ")";
    if (const std::string verder = BuitenTekenbereik(gef); !verder.empty())
        buiten += (buiten.empty() ? "" : ", ") + verder;
    // A file lands in one of the two lists at most: when nothing is drawn, the parts that are
    // missing need no separate mention.
    if (const std::string reden = NietsGetekend(curves); !reden.empty())
        m_NietsGetekend += (m_NietsGetekend.empty() ? "" : "; ") + pad + ": " + reden;
    else if (!buiten.empty())
        m_NietAllesGetekend += (m_NietAllesGetekend.empty() ? "" : "; ") + pad + ": " + buiten;
    // The table is there only when at least one scan was kept, so a sounding without records skips
    // this check.
    if (const std::shared_ptr<const MeetTabel> tabel = kolomData->GetMeetTabel())
        if (const std::string verre = VerreWaardenTekst(VerreWaarden(*tabel)); !verre.empty()) {
            // The heading with the path is added only when the remarks above did not already write
            // it; otherwise the file would be headed twice.
            m_MetMeldingen += (opmerkingen.empty() ? pad + ":\r\n" : "") +
                              "    Ver buiten de andere metingen, aan de rand van de kolom "
                              "getekend: " +
                              verre + ".\r\n";
            m_VerreWaarden += (m_VerreWaarden.empty() ? "" : "; ") + pad + ": " + verre;
        }
}

// Builds the header as coded fields and shows each one as it is added. XCO and YCO are in
// millimetres, the coordinates named after a system in metres: an x of 123456.789 gives 123456789
// and, for RD, 123457.
std::string SonderingLezer::MaakKopgegevens(gef_context& gef) {
    const std::string testId = gef_get_test_id(gef).value_or("");
    ZetTekst(ReadingFrame::veldObjectId, testId);
    std::string tekst;
    const double x = gef_get_x(gef);
    const double y = gef_get_y(gef);
    VoegKopgegevenToe("XCO", DoubleToStr(Millimeters(x), 0), tekst);
    VoegKopgegevenToe("YCO", DoubleToStr(Millimeters(y), 0), tekst);
    VoegKopgegevenToe("OBJECT_TYPE", "Sondering", tekst);
    VoegKopgegevenToe("BNR", testId, tekst);
    const int xyCode = gef_get_xy_code(gef);
    // Any other system gets no coordinates in metres, only its name in CS, or a question mark
    // there.
    if (xyCode == 31000 || xyCode == 31001) {
        const std::string systeem = xyCode == 31000 ? "RD" : "UTM";
        VoegKopgegevenToe("X_" + systeem + "_CRD", LongToStr(RondAf(x).value_or(0)), tekst);
        VoegKopgegevenToe("Y_" + systeem + "_CRD", LongToStr(RondAf(y).value_or(0)), tekst);
    }
    VoegKopgegevenToe("CS", CoordinaatSysteem(xyCode), tekst);
    VoegKopgegevenToe("RV", HoogteSysteem(gef_get_z_code(gef)), tekst);
    return tekst;
}

// A field without a value is still handed to AppendCode. The plus binds tighter than the question
// mark, so an empty value shows the bare "Toevoegen: " without the code.
void SonderingLezer::VoegKopgegevenToe(const std::string& code, const std::string& waarde,
                                       std::string& tekst) {
    AppendCode(code, waarde, tekst, false);
    ZetTekst(ReadingFrame::veldDetail,
             waarde.empty() ? "Toevoegen: " : "Toevoegen: " + code + "=" + waarde);
    Verversen();
}

// Picks the columns, divides the scans into runs, reads these side by side, joins the results in
// scan order and hands the table to the column. When the readings are written in place, the
// context loses its values on the way, so nothing after that may ask it for a measurement.
SonderingLezer::Curves SonderingLezer::LeesCurves(gef_context& gef, kzlClass_KolomData& kolomData) {
    std::string eenheden;
    AppendCode("UNITS", "\"" + EenhedenTekst(gef) + "\"", eenheden, false);
    kolomData.SetKolomKopTekst(eenheden);

    const int diepteKolom = DiepteKolom(gef);
    const int scans = AantalScans(gef);
    const std::vector<CurveKolom> kolommen = CurveKolommen(gef);
    // A long sounding is read in runs side by side, when every column's
    // values are at hand; the first run on this thread, which shows the
    // depth as it goes.
    const bool apartTeLezen =
        gef_get_column_values(gef, diepteKolom) &&
        std::all_of(kolommen.begin(), kolommen.end(),
                    [](const CurveKolom& kolom) { return kolom.waarden != nullptr; });
    // The division rounds down and the clamp does the rest: 24999 scans give 0 and so one run,
    // 60000 give two, 250000 would give ten but get four.
    const std::size_t aantalDelen =
        apartTeLezen ? std::clamp<std::size_t>(std::size_t(scans / scansPerDeel), 1, meesteDelen)
                     : 1;
    std::vector<ScanDeel> delen(aantalDelen);
    for (std::size_t i = 0; i < aantalDelen; ++i) {
        // The product is taken in 64 bits because scans times the run number can exceed an int.
        // Runs join without gap or overlap: 50001 scans in two runs give 1 to 25000 and 25001 to
        // 50001. Without scans the one run goes from 1 to 0 and its loop does not start.
        delen[i].eerste =
            int(std::int64_t(scans) * std::int64_t(i) / std::int64_t(aantalDelen)) + 1;
        delen[i].laatste =
            int(std::int64_t(scans) * std::int64_t(i + 1) / std::int64_t(aantalDelen));
        // One counter for each curve column, in the order of kolommen; KolomWaarden indexes them
        // without checking.
        delen[i].lijktLeeg.resize(kolommen.size());
        delen[i].waardeBuitenBereik.resize(kolommen.size());
    }
    // The readings of each curve column in place of its values when the
    // reader holds them all, else in a block of their own; the depth
    // column's place in the reader's block stays unused.
    std::vector<double> blok;
    // Where each curve column starts in the block. With 1000 scans, column 3 starts at 2000 in the
    // reader's block; in a block of its own the first curve starts at 0, whatever its column
    // number.
    std::vector<std::size_t> begins;
    const std::size_t rijen = std::size_t(scans);
    for (std::size_t i = 0; i < kolommen.size(); ++i)
        begins.push_back(apartTeLezen ? std::size_t(kolommen[i].kolom - 1) * rijen : i * rijen);
    if (!apartTeLezen)
        blok.resize(kolommen.size() * rijen);
    // Taken after the resize, which could move the block. Neither buffer may change size while the
    // runs write through this pointer.
    double* uit = apartTeLezen ? gef.values.data() : blok.data();
    // Bytes and not a vector of bool: that packs several scans into one byte, and runs marking
    // neighbouring scans at the same time would spoil each other's marks.
    std::vector<char> bewaard(rijen, 0);
    // The runs share the marks and the output but write only at their own scans, and each counts
    // in its own ScanDeel, so no lock is needed. Only the first run may touch the frame. All runs
    // must have ended before the block is moved below.
    platform::runTogether(aantalDelen, [&](std::size_t i) {
        LeesDeel(gef, kolommen, diepteKolom, delen[i], i == 0, bewaard, uit, begins);
    });
    // Takes the block over without copying. From here on gef.values must not be read.
    if (apartTeLezen)
        blok = std::move(gef.values);

    // The runs in scan order, as if read one after the other.
    std::size_t aantalRecords = 0;
    for (const ScanDeel& deel : delen)
        aantalRecords += deel.diepten.size();
    std::vector<std::int32_t> diepten;
    diepten.reserve(aantalRecords);
    Curves curves;
    curves.scans = scans;
    curves.kolommen = kolommen.size();
    curves.records = aantalRecords;
    std::vector<Overgeslagen> lijktLeeg(kolommen.size());
    std::vector<Overgeslagen> waardeBuitenBereik(kolommen.size());
    std::optional<std::int32_t> getoond;
    for (std::size_t d = 0; d < delen.size(); ++d) {
        ScanDeel& deel = delen[d];
        diepten.insert(diepten.end(), deel.diepten.begin(), deel.diepten.end());
        deel.diepten = {};
        curves.diepste = std::max(curves.diepste, deel.diepste);
        if (deel.ondiepste)
            curves.ondiepste =
                std::min(curves.ondiepste.value_or(*deel.ondiepste), *deel.ondiepste);
        curves.metWaarde = curves.metWaarde || deel.metWaarde;
        // Added in run order, so that the first occurrence kept is the earliest in the whole
        // sounding.
        curves.zonderLengte.Voeg(deel.zonderLengte);
        curves.opLengte.Voeg(deel.opLengte);
        curves.buitenBereik.Voeg(deel.buitenBereik);
        for (std::size_t i = 0; i < kolommen.size(); ++i) {
            lijktLeeg[i].Voeg(deel.lijktLeeg[i]);
            waardeBuitenBereik[i].Voeg(deel.waardeBuitenBereik[i]);
        }
        // The first run has shown its own depths; of the others, only the last depth they would
        // have shown is put on the screen, once all are done.
        if (d > 0 && deel.getoond)
            getoond = deel.getoond;
    }
    if (getoond) {
        ZetTekst(ReadingFrame::veldDiepte, DoubleToStr(*getoond, 3));
        Verversen();
    }
    // The readings of the scans left out are dropped, each column closing up.
    std::vector<MeetTabel::Curve> tabelCurven;
    // The depths hold kept scans only, so the readings must close up the same way or they would
    // stand at the wrong depth. With marks 1, 0, 1 the reading in slot 2 moves to slot 1. The
    // target never runs ahead of the source, so no reading is overwritten before it has moved. The
    // columns themselves stay where they begin.
    for (std::size_t i = 0; i < kolommen.size(); ++i) {
        double* kolom = blok.data() + begins[i];
        std::size_t naar = 0;
        for (std::size_t rij = 0; rij < rijen; ++rij)
            if (bewaard[rij])
                kolom[naar++] = kolom[rij];
        tabelCurven.push_back({kolommen[i].naam, begins[i]});
    }
    // Without records no table is set, which LeesGEFBestand tests for.
    if (aantalRecords > 0)
        kolomData.ZetMeetTabel(std::make_shared<const MeetTabel>(
            std::move(diepten), std::move(blok), std::move(tabelCurven)));
    // Recorded here, after the runs have joined, so that the list of diagnostics is changed by one
    // thread only and gets one line for each kind and column.
    curves.zonderLengte.Meld(gef, kGefSkippedScans, diepteKolom);
    curves.opLengte.Meld(gef, kGefScansByLength, diepteKolom);
    curves.buitenBereik.Meld(gef, kGefUndrawableScans, diepteKolom);
    for (std::size_t i = 0; i < kolommen.size(); ++i) {
        lijktLeeg[i].Meld(gef, kGefVoidLikeValues, kolommen[i].kolom);
        waardeBuitenBereik[i].Meld(gef, kGefUndrawableValues, kolommen[i].kolom);
    }
    ZetTekst(ReadingFrame::veldActie, "");
    ZetTekst(ReadingFrame::veldDetail, "");
    Verversen();
    return curves;
}

// Handles one run in two passes: first the depths, which decide what scans are kept, then the
// readings of those scans. It expects marks set to 0 and counters sized for the columns, and may
// run beside other runs as long as their scans do not overlap.
void SonderingLezer::LeesDeel(gef_context& gef, const std::vector<CurveKolom>& kolommen,
                              int diepteKolom, ScanDeel& deel, bool melden,
                              std::vector<char>& bewaard, double* uit,
                              const std::vector<std::size_t>& begins) {
    const double diepteLeeg = gef_get_column_void(gef, diepteKolom);
    const double* diepten = gef_get_column_values(gef, diepteKolom);
    // A scan without a corrected depth stands at its penetration length.
    const std::optional<int> lengteKolom =
        gef_get_column_quantity(gef, diepteKolom) == gecorrigeerdeDiepte ? LengteKolom(gef)
                                                                         : std::nullopt;
    // Stays null without a corrected depth, without a length column or when its values are not at
    // hand; in each case there is nothing to fall back on.
    const double* lengten = lengteKolom ? gef_get_column_values(gef, *lengteKolom) : nullptr;
    const double lengteLeeg = lengteKolom ? gef_get_column_void(gef, *lengteKolom) : 0;
    const int scans = AantalScans(gef);
    deel.diepten.reserve(std::size_t(std::max(deel.laatste - deel.eerste + 1, 0)));
    // The scans kept, whose readings are taken column by column after.
    std::vector<int> gehouden;
    gehouden.reserve(deel.diepten.capacity());
    for (int scan = deel.eerste; scan <= deel.laatste; ++scan) {
        // Scans count from 1 and the arrays from 0, hence the minus one here and wherever a scan
        // is looked up.
        double waarde = diepten ? diepten[scan - 1] : gef_get_value(gef, diepteKolom, scan);
        double leeg = diepteLeeg;
        const char* geenLengte = GeenDiepte(waarde, leeg);
        if (lengten && (waarde == leeg || geenLengte)) {
            const double lengte = lengten[scan - 1];
            // The length replaces the depth only when it is a proper one itself. Otherwise the
            // scan keeps its corrected depth and is judged by that. A void depth beside a length
            // of 12.34 puts the scan at 12340 mm.
            if (lengte != lengteLeeg && !GeenDiepte(lengte, lengteLeeg)) {
                // Counted before the value is replaced, so that the warning shows the corrected
                // depth that failed and why.
                deel.opLengte.Tel(scan, waarde,
                                  waarde == leeg ? "leeg"
                                  : geenLengte   ? geenLengte
                                                 : "");
                waarde = lengte;
                // The void goes along with the value: the test below must compare the length with
                // the void of its own column.
                leeg = lengteLeeg;
                geenLengte = nullptr;
            }
        }
        // A scan without depth has no place in the column; the declared void
        // is no remark, a void-like or negative length is.
        if (waarde == leeg)
            continue;
        const std::optional<std::int32_t> diepte = TekenbareDiepte(waarde * 1000);
        // A value with a reason is counted under that reason and goes no further, so no scan is
        // counted both here and as out of range.
        if (geenLengte) {
            deel.zonderLengte.Tel(scan, waarde, geenLengte);
            continue;
        }
        if (!diepte) {
            deel.buitenBereik.Tel(scan, waarde);
            continue;
        }
        // The depth shown is only formatted when it is shown.
        if (scan % scansPerVerversing == 1 || scan == scans) {
            // Scans 1, 6, 11 and so on, and the last of the sounding, if they are kept. Silent
            // runs record the depth too, for LeesCurves to show afterwards.
            deel.getoond = *diepte;
            if (melden) {
                ZetTekst(ReadingFrame::veldDiepte, DoubleToStr(*diepte, 3));
                Verversen();
            }
        }
        // The list, the mark and the depth must be added together: the number of marks has to
        // equal the number of depths when the columns close up.
        gehouden.push_back(scan);
        bewaard[std::size_t(scan - 1)] = 1;
        deel.diepten.push_back(*diepte);
        deel.ondiepste = std::min(deel.ondiepste.value_or(*diepte), *diepte);
        deel.diepste = std::max(deel.diepste, *diepte);
    }
    // Must follow the loop: a corrected depth column is a curve column too, and in place its
    // values are overwritten here. The call stands left of the "or" so that it runs in any case;
    // on the right it could be skipped.
    deel.metWaarde = KolomWaarden(gef, kolommen, deel, gehouden, uit, begins) || deel.metWaarde;
}

std::string SonderingLezer::NietGetekendeKolommen(gef_context& gef, int diepteKolom) const {
    const kzlClass_Datadefinitie* definitie = m_pKader->Definitie(1);
    std::string kolommen;
    // The channels met so far, each with its first column: the drawing takes
    // the first column of a channel only.
    std::vector<std::pair<std::string, int>> eerder;
    for (const CurveKolom& kolom : CurveKolommen(gef)) {
        // A corrected depth used for the scale is also in the list of curves, and is not missing
        // from the drawing.
        if (kolom.kolom == diepteKolom)
            continue;
        const auto zelfde = std::find_if(eerder.begin(), eerder.end(),
                                         [&kolom](const auto& k) { return k.first == kolom.naam; });
        // Settled before the list grows, which could invalidate the iterator. For a repeated
        // channel nothing is added, so zelfde can still be used below.
        const bool herhaald = zelfde != eerder.end();
        if (!herhaald)
            eerder.emplace_back(kolom.naam, kolom.kolom);
        // Passed over when it is the first of its channel and the definition draws it. A repeat is
        // named whatever the definition says, with the column that came before it.
        if (!herhaald && !NietGetekendeCurve(definitie, kolom.naam))
            continue;
        const std::string naam = TrimStr(gef_get_column_name(gef, kolom.kolom).value_or(""));
        kolommen +=
            (kolommen.empty() ? "" : ", ") + std::string("kolom ") + std::to_string(kolom.kolom) +
            " (" + (naam.empty() ? "" : naam + ", ") + kolom.naam +
            (herhaald ? ", dezelfde grootheid als kolom " + std::to_string(zelfde->second) : "") +
            ")";
    }
    return kolommen;
}

// Starts at column 2 whatever its quantity, unlike CurveKolommen, which goes by the quantity.
// Gives texts like "CONUS:MPa;PLKL:MPa"; a missing unit leaves the colon with nothing after it.
std::string SonderingLezer::EenhedenTekst(gef_context& gef) const {
    std::string tekst;
    const int kolommen = AantalKolommen(gef);
    for (int kolom = 2; kolom <= kolommen; ++kolom) {
        if (!tekst.empty())
            tekst += ";";
        tekst += KanaalNaam(gef_get_column_quantity(gef, kolom),
                            gef_get_column_name(gef, kolom).value_or("")) +
                 ":" + gef_get_column_unit(gef, kolom).value_or("");
    }
    return tekst;
}

std::vector<SonderingLezer::CurveKolom> SonderingLezer::CurveKolommen(gef_context& gef) {
    std::vector<CurveKolom> kolommen;
    const int aantal = AantalKolommen(gef);
    for (int kolom = 1; kolom <= aantal; ++kolom) {
        const int grootheid = gef_get_column_quantity(gef, kolom);
        // Leaves out the penetration length and any quantity below it. The values pointer may be
        // null, in which case KolomWaarden asks for each value separately and LeesCurves does not
        // split the scans.
        if (grootheid > penetratieLengte)
            kolommen.push_back(
                {kolom, KanaalNaam(grootheid, gef_get_column_name(gef, kolom).value_or("")),
                 gef_get_column_void(gef, kolom), gef_get_column_values(gef, kolom)});
    }
    return kolommen;
}

// Goes column by column over the kept scans and writes a reading or the mark for a missing one, so
// each kept scan has an entry in every column. True when at least one real reading was found.
// Slots of scans left out are not written; LeesCurves drops them.
bool SonderingLezer::KolomWaarden(gef_context& gef, const std::vector<CurveKolom>& kolommen,
                                  ScanDeel& deel, const std::vector<int>& scans, double* uit,
                                  const std::vector<std::size_t>& begins) {
    bool metWaarde = false;
    for (std::size_t i = 0; i < kolommen.size(); ++i) {
        const CurveKolom& kolom = kolommen[i];
        const double leeg = kolom.leeg;
        const double* const waarden = kolom.waarden;
        double* const kolomUit = uit + begins[i];
        Overgeslagen& lijktLeeg = deel.lijktLeeg[i];
        Overgeslagen& buitenBereik = deel.waardeBuitenBereik[i];
        for (const int scan : scans) {
            // Copied before the slot is written, because in place the source and the target are
            // the same slot.
            const double waarde =
                waarden ? waarden[scan - 1] : gef_get_value(gef, kolom.kolom, scan);
            double& gelezen = kolomUit[std::size_t(scan - 1)];
            // The declared void is expected and passes uncounted; the two cases after it are
            // counted, for a warning.
            if (waarde == leeg) {
                gelezen = MeetTabel::ontbreekt;
            } else if (LijktLeeg(waarde, leeg)) {
                lijktLeeg.Tel(scan, waarde);
                gelezen = MeetTabel::ontbreekt;
            } else if (!IsTekenbareWaarde(waarde)) {
                buitenBereik.Tel(scan, waarde);
                gelezen = MeetTabel::ontbreekt;
            } else {
                gelezen = MeetTabel::AlsMeting(waarde);
                metWaarde = true;
            }
        }
    }
    return metWaarde;
}

// Tests go from coarse to fine, and the first that holds gives the reason: no scans, no scan with
// a usable depth, no curves, no readings, all at one depth. An empty text means that something is
// drawn.
std::string SonderingLezer::NietsGetekend(const Curves& curves) {
    if (curves.scans == 0) {
        std::string reden = "het gegevensblok bevat geen scans";
        if (curves.misvormdeRijen > 0)
            reden += std::string(curves.misvormdeRijenGeteld ? "; " : "; ten minste ") +
                     std::to_string(curves.misvormdeRijen) +
                     (curves.misvormdeRijen == 1 ? " rij is" : " rijen zijn") +
                     " overgeslagen (meer of minder waarden dan kolommen, of een waarde die geen "
                     "getal is)";
        if (curves.blankeRecordScheiding)
            reden += " (#RECORDSEPARATOR is leeg en geldt als een spatie)";
        return reden;
    }
    if (curves.records == 0) {
        std::string reden =
            "geen van de " + std::to_string(curves.scans) + " scans heeft een sondeerlengte";
        if (curves.zonderLengte.aantal > 0)
            reden += "; " + std::to_string(curves.zonderLengte.aantal) +
                     " zonder sondeerlengte (negatief, leeg of alleen negens)";
        if (curves.buitenBereik.aantal > 0)
            reden += "; " + std::to_string(curves.buitenBereik.aantal) +
                     " met een sondeerlengte buiten het tekenbereik (" + tekenbareDiepteTekst + ")";
        return reden;
    }
    if (curves.kolommen == 0)
        return "er zijn geen curven naast de sondeerlengte";
    if (!curves.metWaarde)
        return "geen curve heeft een meetwaarde (alle waarden zijn leeg of liggen buiten het "
               "tekenbereik, -" +
               std::string(tekenbareWaardeTekst) + " tot " + tekenbareWaardeTekst + ")";
    // A sounding of which a single scan is left ends up here as well, since its shallowest and
    // deepest depth are the same.
    if (curves.ondiepste && *curves.ondiepste == curves.diepste)
        return "alle scans op een diepte, " + Meters(curves.diepste) + " m";
    return {};
}

// The scan, value and reason of the first call are kept; later calls only raise the number, so the
// cost stays small however many scans fail.
void SonderingLezer::Overgeslagen::Tel(int scan, double waarde, std::string reden) {
    if (aantal++ == 0) {
        eersteScan = scan;
        eersteWaarde = waarde;
        eersteReden = std::move(reden);
    }
}

// Expects the counts of scans that come later. When nothing was counted so far, the first
// occurrence is taken from them: none in run one and three from scan 30000 in run two give 3,
// first in 30000. The test must come before the addition.
void SonderingLezer::Overgeslagen::Voeg(const Overgeslagen& later) {
    if (aantal == 0) {
        eersteScan = later.eersteScan;
        eersteWaarde = later.eersteWaarde;
        eersteReden = later.eersteReden;
    }
    aantal += later.aantal;
}

// One warning for all occurrences together, such as "3 keer in kolom 2, het eerst in scan 17 (-1:
// negatief)". Nothing counted gives no warning.
void SonderingLezer::Overgeslagen::Meld(gef_context& gef, int code, int kolom) const {
    if (aantal == 0)
        return;
    // to_chars writes the shortest text that reads back as the same number, which for any double
    // fits in 32 characters. It adds no closing zero, so the string is made from the range up to
    // einde.
    char waarde[32];
    const auto [einde, fout] = std::to_chars(std::begin(waarde), std::end(waarde), eersteWaarde);
    const std::string getal = fout == std::errc() ? std::string(waarde, einde) : "?";
    gef_push_error(gef, code, kolom, eersteScan, eersteWaarde,
                   std::to_string(aantal) + " keer in kolom " + std::to_string(kolom) +
                       ", het eerst in scan " + std::to_string(eersteScan) + " (" + getal +
                       (eersteReden.empty() ? "" : ": " + eersteReden) + ")",
                   GEF_WARNING);
}

// Quantities 2 to 20 take their name from the table. Any other uses the column's own name in
// capitals without spaces, so "Soil temp" becomes "SOILTEMP", and an empty name stays empty.
std::string SonderingLezer::KanaalNaam(int grootheid, const std::string& kolomNaam) {
    const int index = grootheid - eersteKanaal;
    if (index >= 0 && index < static_cast<int>(std::size(kanalen)))
        return kanalen[index];
    std::string naam;
    // The cast to unsigned char is needed: toupper is undefined for the negative values that a
    // plain char can have.
    for (const char teken : kolomNaam)
        if (teken != ' ')
            naam += static_cast<char>(std::toupper(static_cast<unsigned char>(teken)));
    return naam;
}

// Goes through the frame of the latest Open or LeesObject. LeesDeel calls it only in the run that
// reports, so the frame is used from one thread.
void SonderingLezer::ZetTekst(int veld, const std::string& tekst) {
    m_pKader->ZetTekst(veld, tekst);
}

void SonderingLezer::Verversen() {
    m_pKader->Verversen();
}
