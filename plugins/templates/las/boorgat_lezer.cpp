#include "plugins/templates/las/boorgat_lezer.h"

#include "framework/attribuut_waarde.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/helpers/vul_waarden.h"
#include "framework/kolom_data.h"
#include "platform/text.h"
#include "plugins/templates/common/afronden.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/getekende_curve.h"
#include "plugins/templates/common/tekenbereik.h"
#include "plugins/templates/common/verre_waarde.h"
#include "plugins/templates/las/las_file.h"
#include "plugins/templates/las/meet_tabel_bouwer.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr std::int32_t kolomSoortMetingen = 2;
constexpr std::int32_t kolomTypeMetingen = 1;
constexpr std::int32_t kolomNummerMetingen = 1;
constexpr const char* nogNiets = "<bezig met initialiseren>";
constexpr const char* vraagTitel = "Tarvik Sbb5 template";
constexpr const char* kolomKop = "KOLOMKOP:";
// The rows between two repaints of the depth field.
constexpr int rijenPerVerversing = 5;

bool IsDiepteNaam(const std::string& kolomNaam) {
    return ToUpper(TrimStr(kolomNaam)).starts_with("DEPT");
}

// The column of the index: the first curve, as LAS 2.0 has it, whatever its
// name.
constexpr std::size_t indexKolom = 0;

// Millimetres per unit of length, by the unit's common spellings.
constexpr std::pair<std::string_view, double> lengteEenheden[] = {
    {"M", 1000.0},   {"METER", 1000.0}, {"METERS", 1000.0}, {"METRE", 1000.0}, {"METRES", 1000.0},
    {"CM", 10.0},    {"MM", 1.0},       {"F", 304.8},       {"FT", 304.8},     {"FEET", 304.8},
    {"FOOT", 304.8}, {"IN", 25.4},      {"INCH", 25.4},     {"INCHES", 25.4},  {".1IN", 2.54},
};

// The unit in upper case without the brackets it may stand in.
std::string Sleutel(const std::string& eenheid) {
    std::string sleutel = ToUpper(TrimStr(eenheid));
    if (sleutel.size() >= 2 && ((sleutel.front() == '[' && sleutel.back() == ']') ||
                                (sleutel.front() == '(' && sleutel.back() == ')')))
        sleutel = TrimStr(sleutel.substr(1, sleutel.size() - 2));
    return sleutel;
}

std::optional<double> Factor(const std::string& eenheid) {
    const std::string sleutel = Sleutel(eenheid);
    for (const auto& [naam, factor] : lengteEenheden)
        if (sleutel == naam)
            return factor;
    return std::nullopt;
}

// A value of the well section, else of the parameter section.
std::string WellOfParameter(const kzlClass_LASBestand& las, const std::string& mnemonic) {
    const std::string waarde = las.GetWellSectie().ZoekWaarde(mnemonic);
    return waarde.empty() ? las.GetParameterSectie().ZoekWaarde(mnemonic) : waarde;
}

std::int32_t Coordinaat(const std::string& waarde) {
    return RondAf(StrToDouble(waarde) * 1000).value_or(0);
}

// The curves' names in column order. A mnemonic that comes again gets the
// number of its coming, as LAS 3.0 numbers them ("GR", "GR:2"), so that each
// curve keeps a name of its own and is drawn or named by it.
std::vector<std::string> KolomNamen(const kzlClass_LASBestand& las) {
    std::vector<std::string> namen = las.GetData().GetKolomNamen();
    if (namen.empty())
        for (const kzlClass_LASRegel& regel : las.GetCurveSectie().GetRegels())
            namen.push_back(regel.GetName());
    for (std::size_t i = 1; i < namen.size(); ++i) {
        if (namen[i].empty())
            continue;
        const auto eerder = std::count(namen.begin(), namen.begin() + std::ptrdiff_t(i), namen[i]);
        if (eerder == 0)
            continue;
        for (auto keer = eerder + 1;; ++keer) {
            std::string genummerd = namen[i] + ":" + std::to_string(keer);
            if (std::find(namen.begin(), namen.end(), genummerd) == namen.end()) {
                namen[i] = std::move(genummerd);
                break;
            }
        }
    }
    return namen;
}

// The unit of STRT, else of STOP: the index's unit as the well section gives it.
std::string KopEenheid(const kzlClass_LASBestand& las) {
    const kzlClass_LASSectie& well = las.GetWellSectie();
    const std::string begin = TrimStr(well.ZoekEenheid("STRT"));
    return begin.empty() ? TrimStr(well.ZoekEenheid("STOP")) : begin;
}

// The unit of the depths: the first curve's, or, when it has none (or the
// file has no curve section), the well section's.
std::string DiepteEenheid(const kzlClass_LASBestand& las) {
    const auto& curves = las.GetCurveSectie().GetRegels();
    const std::string eenheid =
        curves.empty() ? std::string() : TrimStr(curves.front().GetEenheid());
    return eenheid.empty() ? KopEenheid(las) : eenheid;
}

std::string BekendeEenheden() {
    return "bekend zijn M, CM, MM, F, FT, FEET, IN en .1IN";
}

// Why the depths of the file cannot be read: the index (its first curve) is
// no length, or its unit is unknown; or the stop depth has an unknown unit.
std::optional<std::string> IndexFout(const kzlClass_LASBestand& las) {
    const std::vector<std::string> namen = KolomNamen(las);
    const bool zonderCurven = las.GetCurveSectie().GetAantal() == 0;
    const bool heeftRijen = las.GetData().GetAantalRijen() > 0;
    const std::string eenheid = DiepteEenheid(las);
    if (namen.empty() && heeftRijen)
        return "Er is geen curvesectie (~C) en de ~A-regel noemt geen curven: welke kolom de "
               "diepte is, is onbekend.";
    if (!namen.empty() && heeftRijen && TrimStr(eenheid).empty() &&
        (zonderCurven || !IsDiepteNaam(namen[indexKolom])))
        return zonderCurven
                   ? "Er is geen curvesectie (~C) en STRT en STOP in ~W hebben geen eenheid: de "
                     "diepte-eenheid van " +
                         namen[indexKolom] + " is onbekend."
                   : "De eerste curve, " + namen[indexKolom] +
                         ", is de index maar heeft geen eenheid (ook STRT en STOP in ~W niet): "
                         "de diepte-eenheid is onbekend.";
    if (!TrimStr(eenheid).empty() && !Factor(eenheid)) {
        if (!namen.empty() && !IsDiepteNaam(namen[indexKolom]))
            return "De eerste curve, " + namen[indexKolom] +
                   ", is de index maar geen diepte: " + "de eenheid \"" + eenheid +
                   "\" is geen lengte (" + BekendeEenheden() + ").";
        return "De diepte-eenheid \"" + eenheid + "\" is onbekend (" + BekendeEenheden() + ").";
    }
    if (const std::string stop = las.GetWellSectie().ZoekEenheid("STOP");
        !TrimStr(stop).empty() && !Factor(stop))
        return "De diepte-eenheid \"" + stop + "\" is onbekend (" + BekendeEenheden() + ").";
    return std::nullopt;
}

// How the depths were found when the file does not say so the usual way: an
// index not named DEPT, or a unit from the well section.
std::optional<std::string> IndexOpmerking(const kzlClass_LASBestand& las) {
    const std::vector<std::string> namen = KolomNamen(las);
    if (namen.empty() || las.GetData().GetAantalRijen() == 0)
        return std::nullopt;
    const auto& curves = las.GetCurveSectie().GetRegels();
    const bool eenheidUitKop = curves.empty() || TrimStr(curves.front().GetEenheid()).empty();
    const std::string eenheid = DiepteEenheid(las);
    if (IsDiepteNaam(namen[indexKolom]) && !(eenheidUitKop && !eenheid.empty()))
        return std::nullopt;
    return "De eerste curve, " + namen[indexKolom] + ", is als diepte gelezen (eenheid " + eenheid +
           (eenheidUitKop ? ", van STRT en STOP in ~W" : "") + ").";
}

// How a message names a column: its mnemonic, or its place when it has none.
std::string CurveNaam(const std::vector<std::string>& namen, std::size_t index) {
    return namen[index].empty() ? "zonder naam (kolom " + std::to_string(index + 1) + ")"
                                : namen[index];
}

// The curves of the file that no interpretation of the definition takes,
// separated by commas; none for a definition without interpretations.
std::string NietGetekendeCurven(const kzlClass_LASBestand& las,
                                const kzlClass_Datadefinitie* definitie) {
    std::string curven;
    const std::vector<std::string> namen = KolomNamen(las);
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (i != indexKolom && NietGetekendeCurve(definitie, namen[i]))
            curven += (curven.empty() ? "" : ", ") + CurveNaam(namen, i);
    return curven;
}

// The curves of the file beside its index, by name, separated by commas.
std::string AlleCurven(const kzlClass_LASBestand& las) {
    std::string curven;
    const std::vector<std::string> namen = KolomNamen(las);
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (i != indexKolom)
            curven += (curven.empty() ? "" : ", ") + CurveNaam(namen, i);
    return curven;
}

// The value when the text is a number and nothing else; LAS data hold
// numbers or the null value, so any other text is a missing value.
std::optional<double> Getal(std::string_view tekst) {
    const auto gelezen = platform::readNumber(tekst, platform::DecimalMark::pointOrComma);
    if (tekst.empty() || gelezen.length != tekst.size())
        return std::nullopt;
    return gelezen.value;
}

// A depth of the data as a record code: whole millimetres, or the whole
// number as it stands when its unit is empty; nothing when the drawing cannot
// hold it.
std::optional<std::int32_t> Diepte(double getal, const std::string& waarde,
                                   const std::string& eenheid) {
    if (TrimStr(eenheid).empty())
        return TekenbareDiepte(std::trunc(getal));
    return BoorgatLezer::Millimeters(waarde, eenheid);
}

// STRT, STOP or STEP of the well section in millimetres (a value without unit
// in metres); nothing when it is absent or no number.
std::optional<std::int32_t> KopDiepte(const kzlClass_LASSectie& well, const char* mnemonic) {
    const std::string waarde = TrimStr(well.ZoekWaarde(mnemonic));
    if (!Getal(waarde))
        return std::nullopt;
    const std::string eenheid = well.ZoekEenheid(mnemonic);
    return BoorgatLezer::Millimeters(waarde, TrimStr(eenheid).empty() ? "M" : eenheid);
}

std::string Meters(std::int32_t millimeters) {
    return DoubleToStr(millimeters / 1000.0, 3);
}

// The end depth a file without data gives its location: the deeper of STRT
// and STOP, whichever way the log runs.
std::int32_t KopOnderdiepte(const kzlClass_LASBestand& las) {
    const kzlClass_LASSectie& well = las.GetWellSectie();
    return std::max({KopDiepte(well, "STRT").value_or(0), KopDiepte(well, "STOP").value_or(0),
                     std::int32_t{0}});
}

// The warning when STRT and STOP do not span the depths of the data (by more
// than half a step); the data decide where the column ends.
std::optional<std::string> AfwijkendeKop(const kzlClass_LASBestand& las,
                                         std::optional<std::int32_t> ondiepste,
                                         std::optional<std::int32_t> diepste) {
    const kzlClass_LASSectie& well = las.GetWellSectie();
    const std::optional<std::int32_t> begin = KopDiepte(well, "STRT");
    const std::optional<std::int32_t> einde = KopDiepte(well, "STOP");
    if (!ondiepste || !diepste || !begin || !einde || !Factor(DiepteEenheid(las)))
        return std::nullopt;
    const std::int64_t marge =
        1 + std::llabs(std::int64_t{KopDiepte(well, "STEP").value_or(0)}) / 2;
    const auto [kopBoven, kopOnder] = std::minmax(*begin, *einde);
    if (std::llabs(std::int64_t{kopBoven} - *ondiepste) <= marge &&
        std::llabs(std::int64_t{kopOnder} - *diepste) <= marge)
        return std::nullopt;
    return "STRT " + TrimStr(well.ZoekWaarde("STRT")) + " en STOP " +
           TrimStr(well.ZoekWaarde("STOP")) +
           " in de kop wijken af van de diepten in de gegevens (" + Meters(*ondiepste) + " tot " +
           Meters(*diepste) + " m); de kolom volgt de gegevens.";
}

// The rows left out for a depth the drawing cannot hold, with an example.
std::string DiepteBuitenBereik(const BoorgatLezer::Afwijkend& diepten) {
    return std::to_string(diepten.aantal) + (diepten.aantal == 1 ? " rij" : " rijen") +
           " met een diepte buiten het tekenbereik (" + tekenbareDiepteTekst +
           " boven of onder maaiveld, zoals \"" + diepten.voorbeeld + "\")";
}

// The rows left out for want of a depth, with an example.
std::string ZonderDiepte(const BoorgatLezer::Afwijkend& rijen) {
    return std::to_string(rijen.aantal) + (rijen.aantal == 1 ? " rij" : " rijen") +
           " zonder diepte (geen getal of de NULL-waarde, zoals \"" + rijen.voorbeeld + "\")";
}

// The rows left out for lying above ground level, with the highest.
std::string BovenMaaiveld(const BoorgatLezer::Metingen& metingen) {
    const int aantal = metingen.bovenMaaiveld.aantal;
    return std::to_string(aantal) + (aantal == 1 ? " rij" : " rijen") +
           " boven het maaiveld, tot " + Meters(metingen.ondiepste.value_or(0)) +
           " m (de kolom begint bij het maaiveld)";
}

// Rows named by their lines, up to this many; the rest are counted.
constexpr int genoemdeRegels = 10;

// The rows left out for a number of values that differs from the number of
// curves, by their lines.
std::string AnderAantal(const BoorgatLezer::Metingen& metingen) {
    const int rest = metingen.anderAantal - genoemdeRegels;
    return std::to_string(metingen.anderAantal) + (metingen.anderAantal == 1 ? " rij" : " rijen") +
           " met een ander aantal waarden dan curven (" + metingen.anderAantalRegels +
           (rest > 0 ? "; en nog " + std::to_string(rest) : "") + ")";
}

// Why nothing of the file is drawn, naming the curves left out: no row with a
// depth, all rows at one depth, no curve that an interpretation of the
// definition draws, or no value in any curve. Empty when something is drawn.
std::string NietsGetekend(const kzlClass_LASBestand& las, const kzlClass_Datadefinitie* definitie,
                          const BoorgatLezer::Metingen& metingen, const std::string& nietGetekend) {
    const std::string alle = AlleCurven(las);
    const std::string curven = alle.empty() ? "" : " (curven " + alle + ")";
    if (!metingen.diepste)
        return "geen meetwaarden met een diepte" + curven +
               (metingen.diepteBuitenBereik.aantal > 0
                    ? "; " + DiepteBuitenBereik(metingen.diepteBuitenBereik)
                    : std::string()) +
               (metingen.zonderDiepte.aantal > 0 ? "; " + ZonderDiepte(metingen.zonderDiepte)
                                                 : std::string()) +
               (metingen.anderAantal > 0 ? "; " + AnderAantal(metingen) : std::string());
    if (*metingen.ondiepste == *metingen.diepste)
        return "alle meetwaarden op een diepte, " + Meters(*metingen.diepste) + " m" + curven;
    if (*metingen.diepste < 0)
        return "alle " + BovenMaaiveld(metingen) + curven;
    if (alle.empty())
        return "geen curven naast de diepte";
    if (definitie && !definitie->GetDataInterpretaties().IsEmpty() && nietGetekend == alle)
        return "geen datainterpretatie tekent de curven " + alle;
    if (!metingen.metMeting)
        return "geen curve heeft een meetwaarde (alle waarden ontbreken, zijn de NULL-waarde of "
               "liggen buiten het tekenbereik)" +
               curven;
    return {};
}

// How far a depth beyond all others may lie, against the span of the others,
// before it alone would decide the depth axis.
constexpr std::int64_t verreDiepteFactor = 100;
// Below this (100 m) no gap counts as far: a sparse log may have such steps.
constexpr std::int64_t kleinsteVerreSprong = 100'000;

// The row whose depth lies far beyond those of all other rows, so that it
// alone stretches the depth axis; empty when none does.
std::string VerreDiepte(const BoorgatLezer::Metingen& metingen) {
    if (metingen.rijen < 3 || !metingen.opEenNaOndiepst || !metingen.opEenNaDiepst)
        return {};
    // The gap to the others against the span of the others.
    const auto ver = [](std::int64_t sprong, std::int64_t rest) {
        return sprong > kleinsteVerreSprong && sprong > verreDiepteFactor * rest;
    };
    const auto tekst = [](const std::string& waarde, std::int32_t van, std::int32_t tot) {
        return "1 rij op diepte \"" + waarde + "\" ligt ver buiten de andere (" + Meters(van) +
               " tot " + Meters(tot) + " m) en rekt de diepte-as op";
    };
    const std::int32_t ondiepste = *metingen.ondiepste;
    const std::int32_t diepste = *metingen.diepste;
    const std::int32_t opEenNaDiepst = *metingen.opEenNaDiepst;
    const std::int32_t opEenNaOndiepst = *metingen.opEenNaOndiepst;
    if (ver(std::int64_t{diepste} - opEenNaDiepst, std::int64_t{opEenNaDiepst} - ondiepste))
        return tekst(metingen.diepsteTekst, ondiepste, opEenNaDiepst);
    if (ver(std::int64_t{opEenNaOndiepst} - ondiepste, std::int64_t{diepste} - opEenNaOndiepst))
        return tekst(metingen.ondiepsteTekst, opEenNaOndiepst, diepste);
    return {};
}

// What of a file that is drawn is left out, lies beyond the drawing or out of
// place: the curves no interpretation draws, the rows by their depth or line
// and the values per curve. Empty when nothing is.
std::string BuitenTekenbereik(const std::vector<std::string>& namen,
                              const BoorgatLezer::Metingen& metingen,
                              const std::string& nietGetekend) {
    std::string tekst = nietGetekend.empty()
                            ? ""
                            : "curven die geen datainterpretatie tekent (" + nietGetekend + ")";
    if (metingen.diepteBuitenBereik.aantal > 0)
        tekst += (tekst.empty() ? "" : ", ") + DiepteBuitenBereik(metingen.diepteBuitenBereik);
    if (metingen.zonderDiepte.aantal > 0)
        tekst += (tekst.empty() ? "" : ", ") + ZonderDiepte(metingen.zonderDiepte);
    if (metingen.anderAantal > 0)
        tekst += (tekst.empty() ? "" : ", ") + AnderAantal(metingen);
    if (metingen.bovenMaaiveld.aantal > 0)
        tekst += (tekst.empty() ? "" : ", ") + BovenMaaiveld(metingen);
    if (const std::string ver = VerreDiepte(metingen); !ver.empty())
        tekst += (tekst.empty() ? "" : ", ") + ver;
    for (std::size_t i = 0; i < metingen.buitenBereik.size(); ++i)
        if (const int aantal = metingen.buitenBereik[i].aantal; aantal > 0)
            tekst += (tekst.empty() ? "" : ", ") + CurveNaam(namen, i) + " " +
                     std::to_string(aantal) + (aantal == 1 ? " waarde" : " waarden") +
                     " buiten het tekenbereik (-" + tekenbareWaardeTekst + " tot " +
                     tekenbareWaardeTekst + ", zoals \"" + metingen.buitenBereik[i].voorbeeld +
                     "\")";
    for (std::size_t i = 0; i < metingen.geenGetal.size(); ++i)
        if (const int aantal = metingen.geenGetal[i].aantal; aantal > 0)
            tekst += (tekst.empty() ? "" : ", ") + CurveNaam(namen, i) + " " +
                     std::to_string(aantal) + (aantal == 1 ? " waarde" : " waarden") +
                     " die geen getal " + (aantal == 1 ? "is" : "zijn") + " (zoals \"" +
                     metingen.geenGetal[i].voorbeeld + "\")";
    return tekst;
}

// Whether the readings can be held as a table: a record text names each
// curve as "NAME=value", which a name holding a blank or "=" makes ambiguous;
// those are read from records as written.
bool AlsTabel(const std::vector<std::string>& namen) {
    return std::none_of(namen.begin(), namen.end(), [](const std::string& naam) {
        return naam.find_first_of(" =") != std::string::npos;
    });
}

// The curves beside the index that have a mnemonic, in order.
std::vector<std::string> GenoemdeCurven(const std::vector<std::string>& namen) {
    std::vector<std::string> genoemd;
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (i != indexKolom && !namen[i].empty())
            genoemd.push_back(namen[i]);
    return genoemd;
}

// A row as a record: its depth as the code and "NAME=value" for each value,
// in the order of the named curves.
void VoegRecordToe(kzlClass_KolomData& kolomData, std::int32_t diepte,
                   const std::vector<std::string>& genoemd, const std::vector<double>& waarden) {
    std::string tekst;
    std::string waarde;
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        waarde.clear();
        MeetTabel::VoegWaardeToe(waarde, waarden[i]);
        AppendCode(genoemd[i], waarde, tekst, false);
    }
    auto record = std::make_unique<kzlClass_AttribuutWaarde>(diepte, tekst);
    record->SetDataType(kolomData.GetDataType());
    kolomData.AddAttribuut(std::move(record));
}

// Per curve of the table the likely fill values it holds ("GR: -9999 in 40
// van de 100 rijen"); the scale of the analog column leaves them out too.
std::vector<std::string> VulWaardenPerCurve(const MeetTabel& tabel) {
    std::vector<std::string> curven;
    std::vector<double> waarden;
    for (std::size_t curve = 0; curve < tabel.GetCurven().size(); ++curve) {
        waarden.clear();
        const double* gelezen = tabel.Waarden(curve);
        for (std::size_t rij = 0; rij < tabel.GetAantal(); ++rij)
            if (gelezen[rij] != MeetTabel::ontbreekt && std::isfinite(gelezen[rij]))
                waarden.push_back(gelezen[rij]);
        std::string tekst;
        for (const vul_waarden::VulWaarde& vul : vul_waarden::Zoek(waarden))
            tekst += (tekst.empty() ? "" : ", ") + KortGetal(vul.waarde) + " in " +
                     std::to_string(vul.aantal) + " van de " + std::to_string(tabel.GetAantal()) +
                     " rijen";
        if (!tekst.empty())
            curven.push_back(tabel.GetCurven()[curve].naam + ": " + tekst);
    }
    return curven;
}

// Readings that span less than this share of their column, which starts at
// ground level, lie in a small part of it.
constexpr double kleinDeel = 0.25;

// Where the readings lie when that is a small part of the column ("953.000
// tot 1012.000 m, 6 % van de kolom"); nothing otherwise.
std::optional<std::string> KleinDeelVanKolom(const BoorgatLezer::Metingen& metingen) {
    if (!metingen.ondiepste || !metingen.diepste || *metingen.diepste <= 0 ||
        *metingen.diepste <= *metingen.ondiepste)
        return std::nullopt;
    const double deel = (double(*metingen.diepste) - *metingen.ondiepste) / *metingen.diepste;
    if (deel >= kleinDeel)
        return std::nullopt;
    const double procent = deel * 100;
    return Meters(*metingen.ondiepste) + " tot " + Meters(*metingen.diepste) + " m, " +
           (procent < 1 ? "minder dan 1" : std::to_string(static_cast<int>(procent))) +
           " % van de kolom vanaf het maaiveld";
}

// Takes a row's depth into the range of the file's depths, keeping the next
// depth in from either end.
void NeemDiepte(BoorgatLezer::Metingen& metingen, std::int32_t diepte, std::string_view tekst) {
    ++metingen.rijen;
    if (!metingen.diepste || diepte > *metingen.diepste) {
        metingen.opEenNaDiepst = metingen.diepste;
        metingen.diepste = diepte;
        metingen.diepsteTekst = std::string(tekst.substr(0, 24));
    } else if (!metingen.opEenNaDiepst || diepte > *metingen.opEenNaDiepst) {
        metingen.opEenNaDiepst = diepte;
    }
    if (!metingen.ondiepste || diepte < *metingen.ondiepste) {
        metingen.opEenNaOndiepst = metingen.ondiepste;
        metingen.ondiepste = diepte;
        metingen.ondiepsteTekst = std::string(tekst.substr(0, 24));
    } else if (!metingen.opEenNaOndiepst || diepte < *metingen.opEenNaOndiepst) {
        metingen.opEenNaOndiepst = diepte;
    }
}

void NeemAnderAantal(BoorgatLezer::Metingen& metingen,
                     const kzlClass_LASBestand::AfwijkendeRij& rij, std::size_t curven) {
    if (++metingen.anderAantal > genoemdeRegels)
        return;
    metingen.anderAantalRegels += (metingen.anderAantal == 1 ? "regel " : "; regel ") +
                                  std::to_string(rij.regel) + ": " + std::to_string(rij.waarden) +
                                  " waarden, " + std::to_string(curven) + " verwacht";
}

std::string Regels(const std::vector<std::string>& meldingen) {
    std::string tekst;
    for (const std::string& melding : meldingen)
        tekst += "    " + melding + "\r\n";
    return tekst;
}

} // namespace

void BoorgatLezer::Afwijkend::Tel(std::string_view waarde) {
    // An example of a value, cut short: a number may run for megabytes.
    constexpr std::size_t voorbeeldLengte = 24;
    if (aantal++ == 0)
        voorbeeld = waarde.size() <= voorbeeldLengte
                        ? std::string(waarde)
                        : std::string(waarde.substr(0, voorbeeldLengte)) + "...";
}

BoorgatLezer::BoorgatLezer(std::vector<std::string> bestanden)
    : m_Bestanden(std::move(bestanden)) {}

std::vector<DefinitieVraag> BoorgatLezer::Definities() const {
    return {{boringDefinitie, "BORING", vraagTitel},
            {metingDefinitie, "Boorgatmeting", vraagTitel}};
}

std::optional<std::string> BoorgatLezer::Open(ReadingFrame& kader) {
    m_pKader = &kader;
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen boorgat");
    kader.ZetTekst(ReadingFrame::veldObjectId, nogNiets);
    kader.ZetTekst(ReadingFrame::veldDiepte, nogNiets);
    return std::nullopt;
}

void BoorgatLezer::LeesObject(int index, ReadingFrame& kader) {
    m_pKader = &kader;
    LeesLASBestand(m_Bestanden[static_cast<std::size_t>(index)]);
}

std::string BoorgatLezer::Verslag() const {
    std::string verslag;
    if (!m_NietIngelezen.empty())
        verslag += "De volgende LAS bestanden zijn niet ingelezen:\r\n" + m_NietIngelezen;
    if (!m_MetMeldingen.empty())
        verslag += "De volgende LAS bestanden zijn ingelezen met opmerkingen:\r\n" + m_MetMeldingen;
    if (const std::string regel = Afsluitregel(); !regel.empty())
        verslag += regel + "\r\n";
    return verslag;
}

std::string BoorgatLezer::Afsluitregel() const {
    std::string regel;
    if (!m_NietsGetekend.empty())
        regel = "Van deze LAS bestanden is niets getekend: " + m_NietsGetekend;
    if (!m_NietAllesGetekend.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("Van deze LAS bestanden is niet alles getekend: ") +
                 m_NietAllesGetekend;
    if (!m_VulWaarden.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("In deze LAS bestanden staan vermoedelijke vulwaarden, die de "
                             "schaal buiten beschouwing laat: ") +
                 m_VulWaarden;
    if (!m_VerreWaarden.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("In deze LAS bestanden liggen metingen ver buiten de andere, die de "
                             "schaal buiten beschouwing laat: ") +
                 m_VerreWaarden;
    if (!m_KleinDeel.empty())
        regel += (regel.empty() ? "" : ". ") +
                 std::string("Van deze LAS bestanden liggen de metingen in een klein deel van de "
                             "kolom, die bij het maaiveld begint (zoom in of stel het "
                             "dieptebereik van het profiel in): ") +
                 m_KleinDeel;
    return regel;
}

std::optional<std::int32_t> BoorgatLezer::Millimeters(const std::string& waarde,
                                                      const std::string& eenheid) {
    const std::optional<double> factor = Factor(eenheid);
    if (!factor)
        return std::nullopt;
    return TekenbareDiepte(StrToDouble(waarde) * *factor);
}

void BoorgatLezer::LeesLASBestand(const std::string& pad) {
    ReadingFrame& kader = *m_pKader;
    kader.ZetTekst(ReadingFrame::veldActie, "Inlezen LAS-bestand...");
    kader.ZetTekst(ReadingFrame::veldBron, pad);
    kader.ZetTekst(ReadingFrame::veldDiepte, "");
    kader.Verversen();
    kzlClass_LASBestand las;
    if (!las.Lees(pad)) {
        m_NietIngelezen += pad + ":\r\n" + Regels(las.GetMeldingen());
        kader.Mislukt();
        return;
    }
    if (const std::optional<std::string> fout = IndexFout(las)) {
        m_NietIngelezen += pad + ":\r\n    " + *fout + "\r\n";
        kader.Mislukt();
        return;
    }

    kader.ZetTekst(ReadingFrame::veldActie, "Lezen locatie gegevens...");
    kader.Verversen();
    const std::string kopgegevens = MaakKopgegevens(las) + " ";

    kader.ZetTekst(ReadingFrame::veldActie, "Lezen boorgat kop...");
    kader.ZetTekst(ReadingFrame::veldDetail, "");
    kader.ZetTekst(ReadingFrame::veldDiepte, "");
    kader.Verversen();

    const kzlClass_LASSectie& well = las.GetWellSectie();
    const std::string put = well.ZoekWaarde("WELL");
    kzlClass_Locatie* locatie = kader.Kaart().ZoekLocatie(put);
    if (!locatie) {
        auto nieuw = std::make_unique<kzlClass_Locatie>();
        nieuw->SetMaaiveld(0, true);
        nieuw->SetKopgegevens(kopgegevens);
        nieuw->SetX(Coordinaat(WellOfParameter(las, "X")));
        nieuw->SetY(Coordinaat(WellOfParameter(las, "Y")));
        nieuw->SetId(put);
        nieuw->SetDataDefinitie(kader.Definitie(0));
        locatie = kader.Kaart().AddLocatie(std::move(nieuw));
    }

    auto nieuweKolomData = std::make_unique<kzlClass_KolomData>();
    nieuweKolomData->SetNaam(kolomNaam);
    nieuweKolomData->SetDataType(std::string(attribuut_type::text));
    nieuweKolomData->SetDataSoort(kolomSoortMetingen);
    nieuweKolomData->SetKolomType(kolomTypeMetingen);
    nieuweKolomData->SetKolomNummer(kolomNummerMetingen);
    nieuweKolomData->SetDatadefinitie(kader.Definitie(1));
    nieuweKolomData->SetMaaiveld(0);
    nieuweKolomData->SetKolomKopTekst(MaakKolomKopTekst(las));
    kzlClass_KolomData* kolomData = locatie->AddKolomGroepTekst(std::move(nieuweKolomData), "");

    kader.ZetTekst(ReadingFrame::veldActie, "Lezen boorgatmetingen...");
    kader.Verversen();
    const Metingen metingen = LeesMetingen(las, *kolomData);
    // The data decide where the column ends, whichever way the log runs; a
    // log joining a location deepens it as far as its data reach.
    locatie->SetOnderdiepte(std::max(locatie->GetAbsoluteOnderdiepte(),
                                     metingen.diepste.value_or(KopOnderdiepte(las))));

    std::vector<std::string> meldingen = las.GetMeldingen();
    if (std::optional<std::string> index = IndexOpmerking(las))
        meldingen.push_back(std::move(*index));
    for (std::string& opmerking : Opmerkingen(las, metingen))
        meldingen.push_back(std::move(opmerking));
    const std::string curven = NietGetekendeCurven(las, kader.Definitie(1));
    if (!curven.empty())
        meldingen.push_back("Geen datainterpretatie tekent de curven: " + curven);
    if (!meldingen.empty())
        m_MetMeldingen += pad + ":\r\n" + Regels(meldingen);
    const std::string ongelezen = las.GetOngelezen();
    const std::string reden = NietsGetekend(las, kader.Definitie(1), metingen, curven);
    if (!reden.empty())
        m_NietsGetekend += (m_NietsGetekend.empty() ? "" : "; ") + pad + ": " + reden +
                           (ongelezen.empty() ? "" : "; " + ongelezen);
    else if (std::string buiten = BuitenTekenbereik(KolomNamen(las), metingen, curven);
             !buiten.empty() || !ongelezen.empty())
        m_NietAllesGetekend += (m_NietAllesGetekend.empty() ? "" : "; ") + pad + ": " + buiten +
                               (buiten.empty() || ongelezen.empty() ? "" : ", ") + ongelezen;
    if (!reden.empty())
        return;
    std::vector<std::string> opmerkingen;
    if (const std::shared_ptr<const MeetTabel> tabel = kolomData->GetMeetTabel()) {
        std::string vul;
        for (const std::string& curve : VulWaardenPerCurve(*tabel)) {
            opmerkingen.push_back("Curve " + curve +
                                  ": vermoedelijk een vulwaarde (niet de NULL-waarde), ver buiten "
                                  "de andere metingen; de schaal houdt haar buiten beschouwing "
                                  "en tekent haar aan de rand van de kolom.");
            vul += (vul.empty() ? "" : "; ") + curve;
        }
        if (!vul.empty())
            m_VulWaarden += (m_VulWaarden.empty() ? "" : "; ") + pad + ": " + vul;
        if (const std::string verre = VerreWaardenTekst(VerreWaarden(*tabel)); !verre.empty()) {
            opmerkingen.push_back("Ver buiten de andere metingen, aan de rand van de kolom "
                                  "getekend: " +
                                  verre + ".");
            m_VerreWaarden += (m_VerreWaarden.empty() ? "" : "; ") + pad + ": " + verre;
        }
    }
    if (const std::optional<std::string> deel = KleinDeelVanKolom(metingen)) {
        opmerkingen.push_back("De metingen liggen van " + *deel +
                              ": zoom in of stel het dieptebereik van het profiel in.");
        m_KleinDeel += (m_KleinDeel.empty() ? "" : "; ") + pad + ": " + *deel;
    }
    if (!opmerkingen.empty())
        m_MetMeldingen += (meldingen.empty() ? pad + ":\r\n" : "") + Regels(opmerkingen);
}

std::string BoorgatLezer::MaakKopgegevens(const kzlClass_LASBestand& las) {
    const std::string put = las.GetWellSectie().ZoekWaarde("WELL");
    m_pKader->ZetTekst(ReadingFrame::veldObjectId, put);
    std::string tekst;
    VoegKopgegevenToe("XCO", WellOfParameter(las, "X"), tekst);
    VoegKopgegevenToe("YCO", WellOfParameter(las, "Y"), tekst);
    VoegKopgegevenToe("OBJECT_TYPE", "Boorgat", tekst);
    VoegKopgegevenToe("BNR", put, tekst);
    return tekst;
}

std::string BoorgatLezer::MaakKolomKopTekst(const kzlClass_LASBestand& las) {
    std::string tekst;
    if (const kzlClass_Datadefinitie* definitie = m_pKader->Definitie(1)) {
        for (const kzlClass_DataObject* object : definitie->GetDataObjecten()) {
            const std::string naam = ToUpper(TrimStr(object->GetNaam()));
            const std::size_t kop = naam.find(kolomKop);
            if (kop == std::string::npos || naam.ends_with("#UOM"))
                continue;
            const std::string mnemonic = naam.substr(kop + std::string_view(kolomKop).size());
            VoegKopgegevenToe(mnemonic, WellOfParameter(las, mnemonic), tekst);
        }
    }
    // In double quotes, as the analog column reads a curve's unit from it.
    std::string eenheden = EenhedenTekst(las);
    std::erase_if(eenheden, [](char teken) { return teken == '"'; });
    AppendCode("UNITS", "\"" + eenheden + "\"", tekst, false);
    return tekst;
}

void BoorgatLezer::VoegKopgegevenToe(const std::string& code, const std::string& waarde,
                                     std::string& tekst) {
    std::string schoon = waarde;
    std::erase_if(schoon, [](char teken) { return teken == '"' || teken == '\''; });
    AppendCode(code, schoon, tekst, false);
    m_pKader->ZetTekst(ReadingFrame::veldDetail,
                       schoon.empty() ? "Toevoegen: " : "Toevoegen: " + code + "=" + schoon);
    m_pKader->Verversen();
}

std::string BoorgatLezer::EenhedenTekst(const kzlClass_LASBestand& las) const {
    std::string tekst;
    const std::vector<std::string> namen = KolomNamen(las);
    const auto& curven = las.GetCurveSectie().GetRegels();
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const std::string& naam = namen[i];
        if (i == indexKolom || naam.empty())
            continue;
        if (!tekst.empty())
            tekst += ";";
        tekst +=
            naam + ":" +
            (i < curven.size() ? curven[i].GetEenheid() : las.GetCurveSectie().ZoekEenheid(naam));
    }
    return tekst;
}

BoorgatLezer::Metingen BoorgatLezer::LeesMetingen(const kzlClass_LASBestand& las,
                                                  kzlClass_KolomData& kolomData) {
    const std::vector<std::string> namen = KolomNamen(las);
    const std::string nullTekst = las.GetWellSectie().ZoekWaarde("NULL");
    const double nullWaarde = TrimStr(nullTekst).empty() ? ontbrekend : StrToDouble(nullTekst);
    const std::string diepteEenheid = DiepteEenheid(las);
    Metingen metingen;
    metingen.geenGetal.assign(namen.size(), {});
    metingen.buitenBereik.assign(namen.size(), {});
    const std::vector<std::string> genoemd = GenoemdeCurven(namen);
    std::optional<MeetTabelBouwer> tabel;
    if (AlsTabel(genoemd))
        tabel.emplace(genoemd, std::size_t(las.GetData().GetAantalRijen()));
    // A row without a depth column stands at the depth of the row before.
    std::int32_t diepte = 0;
    int nummer = 0;
    // The row's values of the named curves it reaches, in order.
    std::vector<double> waarden;
    const auto& afwijkend = las.GetAfwijkendeRijen();
    auto volgendeAfwijkende = afwijkend.begin();
    std::size_t rijNummer = 0;
    for (const kzlClass_LASRij rij : las.GetData().GetRijen()) {
        if (volgendeAfwijkende != afwijkend.end() && volgendeAfwijkende->rij == rijNummer++) {
            NeemAnderAantal(metingen, *volgendeAfwijkende++, namen.size());
            continue;
        }
        waarden.clear();
        bool zonderDiepte = false;
        bool diepteBuitenBereik = false;
        bool gemeten = false;
        std::size_t i = 0;
        for (auto waarde = rij.begin(); waarde != rij.end() && i < namen.size(); ++waarde, ++i) {
            const std::optional<double> getal = Getal(*waarde);
            if (i == indexKolom) {
                zonderDiepte = !getal || *getal == nullWaarde;
                if (zonderDiepte)
                    continue;
                const std::optional<std::int32_t> gelezen =
                    Diepte(*getal, std::string(*waarde), diepteEenheid);
                diepteBuitenBereik = !gelezen;
                if (diepteBuitenBereik)
                    metingen.diepteBuitenBereik.Tel(*waarde);
                else
                    diepte = *gelezen;
                continue;
            }
            // A curve without a mnemonic has no code to be drawn by.
            if (namen[i].empty())
                continue;
            if (!getal)
                metingen.geenGetal[i].Tel(*waarde);
            else if (*getal != nullWaarde && !IsTekenbareWaarde(*getal))
                metingen.buitenBereik[i].Tel(*waarde);
            const bool meting = getal && *getal != nullWaarde && IsTekenbareWaarde(*getal);
            gemeten = gemeten || meting;
            waarden.push_back(meting ? MeetTabel::AlsMeting(*getal) : ontbrekend);
        }
        const std::string_view diepteTekst =
            rij.begin() == rij.end() ? std::string_view() : std::string_view(*rij.begin());
        if (zonderDiepte)
            metingen.zonderDiepte.Tel(diepteTekst);
        if (zonderDiepte || diepteBuitenBereik)
            continue;
        m_pKader->ZetTekst(ReadingFrame::veldDiepte, LongToStr(diepte));
        metingen.metMeting = metingen.metMeting || gemeten;
        NeemDiepte(metingen, diepte, diepteTekst);
        if (diepte < 0)
            metingen.bovenMaaiveld.Tel(diepteTekst);
        if (tabel)
            tabel->Voeg(diepte, waarden);
        else
            VoegRecordToe(kolomData, diepte, genoemd, waarden);
        if (nummer++ % rijenPerVerversing == 0)
            m_pKader->Verversen();
    }
    if (tabel)
        if (std::shared_ptr<const MeetTabel> gelezen = tabel->Maak())
            kolomData.ZetMeetTabel(std::move(gelezen));
    m_pKader->ZetTekst(ReadingFrame::veldActie, "");
    m_pKader->ZetTekst(ReadingFrame::veldDetail, "");
    m_pKader->Verversen();
    return metingen;
}

std::vector<std::string> BoorgatLezer::Opmerkingen(const kzlClass_LASBestand& las,
                                                   const Metingen& metingen) const {
    std::vector<std::string> opmerkingen;
    const std::vector<std::string> namen = KolomNamen(las);
    for (std::size_t i = 0; i < metingen.geenGetal.size(); ++i) {
        if (const int aantal = metingen.geenGetal[i].aantal; aantal > 0)
            opmerkingen.push_back("Curve " + CurveNaam(namen, i) + ": " + std::to_string(aantal) +
                                  (aantal == 1 ? " waarde is geen getal en geldt"
                                               : " waarden zijn geen getal en gelden") +
                                  " als ontbrekend (zoals \"" + metingen.geenGetal[i].voorbeeld +
                                  "\").");
        if (const int aantal = metingen.buitenBereik[i].aantal; aantal > 0)
            opmerkingen.push_back("Curve " + CurveNaam(namen, i) + ": " + std::to_string(aantal) +
                                  (aantal == 1 ? " waarde ligt" : " waarden liggen") +
                                  " buiten het tekenbereik (-" + tekenbareWaardeTekst + " tot " +
                                  tekenbareWaardeTekst + ") en " +
                                  (aantal == 1 ? "geldt" : "gelden") + " als ontbrekend (zoals \"" +
                                  metingen.buitenBereik[i].voorbeeld + "\").");
    }
    if (const int aantal = metingen.zonderDiepte.aantal; aantal > 0)
        opmerkingen.push_back(std::to_string(aantal) + (aantal == 1 ? " rij" : " rijen") +
                              " zonder diepte (geen getal of de NULL-waarde) overgeslagen.");
    if (metingen.anderAantal > 0)
        opmerkingen.push_back(AnderAantal(metingen) + " overgeslagen.");
    if (metingen.bovenMaaiveld.aantal > 0)
        opmerkingen.push_back(BovenMaaiveld(metingen) + " niet getekend.");
    if (const std::string ver = VerreDiepte(metingen); !ver.empty())
        opmerkingen.push_back(ver + ".");
    if (metingen.diepteBuitenBereik.aantal > 0)
        opmerkingen.push_back(DiepteBuitenBereik(metingen.diepteBuitenBereik) + " overgeslagen.");
    if (const std::optional<std::string> kop =
            AfwijkendeKop(las, metingen.ondiepste, metingen.diepste))
        opmerkingen.push_back(*kop);
    return opmerkingen;
}
