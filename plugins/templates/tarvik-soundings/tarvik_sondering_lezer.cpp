/*
 * Reads one sounding from the Tarvik database and builds its location, header text and measurement
 * column in the map of the reading frame. Open() finds out which environment knows the identifier
 * and has to come before LeesObject(), which picks its queries by m_Omgeving. LeesObject() reads
 * the location and header first, because that step fills the members for position, ground level
 * and end depth that the new location takes over, and reads the curves last. Progress texts go
 * through m_pKader, which both entry points set before anything else uses it.
 */
#include "plugins/templates/tarvik-soundings/tarvik_sondering_lezer.h"

#include "framework/attribuut_waarde.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "velto/set_manager.h"

#include <iterator>
#include <memory>
#include <utility>

namespace {

constexpr const char* nogNiets = "<bezig met initialiseren>";
constexpr const char* vraagTitel = "Tarvik Sbb5 template";
constexpr int rijenPerVerversing = 5;
// These two follow the order of the list in Definities(): 0 is SONDERING, 1 is the curve
// definition. LeesObject() passes them to Definitie(), so a change of order there must be made
// here too.
constexpr std::size_t definitieSondering = 0;
constexpr std::size_t definitieCurve = 1;

// Columns of cpt_trace_value and their channels, in record order.
constexpr std::pair<const char*, const char*> kanalen[] = {
    {"conus", "CONUS"},
    {"corr_conus", "CORCON"},
    {"net_conus", "NETCON"},
    {"sleeve_frc", "PLKL"},
    {"frc_number", "WRGT"},
    {"porepress_0", "WTR0"},
    {"porepress_1", "WTR1"},
    {"porepress_2", "WTR2"},
    {"porepress_3", "WTR3"},
    {"porepress_ratio", "BQ"},
    {"conus_number", "CWG"},
    {"in_situ_ini_porepress", "IWTR"},
    {"vert_stress", "TVG"},
    {"eff_vert_stress", "EVG"},
    {"wght_unit_vol", "VG"},
    {"inclination_0", "HELLING0"},
    {"inclination_1", "HELLING1"},
    {"inclination_2", "HELLING2"},
};

// The import table has numbered value columns. val_01 is the depth, so the channels run from
// val_02 to val_21, which makes 20.
constexpr int eersteImportKanaal = 2;
constexpr int laatsteImportKanaal = 21;

// Translates an attribute name to its channel. The names come in upper case from the query in
// EenhedenTekst(), hence the ToUpper() on the column: CORR_CONUS gives CORCON. A name outside the
// table, such as TIME, is returned unchanged.
std::string Kanaal(const std::string& attribuut) {
    for (const auto& [kolom, kanaal] : kanalen)
        if (attribuut == ToUpper(kolom))
            return kanaal;
    return attribuut;
}

// Pads to the two digits of the import column names: 2 gives "02" and 21 gives "21".
std::string TweeCijfers(int n) {
    return (n < 10 ? "0" : "") + IntToStr(n);
}

// Builds the import query with 21 value columns and, for channels 02 to 21, the type name of each.
// Every channel has its own trace key, so cpt_trace_imp is joined 20 times under its own alias;
// channel 2 links trc_imp_id_02 to cpt_trace_imp02.trc_imp_id. The joins are outer joins, because
// a measurement that uses fewer channels would otherwise drop out of the result. The id goes into
// the text as it is and must already be an SQL literal.
std::string ImportCurvesStatement(bool oracle, const std::string& id) {
    std::string kolommen = "SELECT cpt_trace_value_imp.cpt_imp_id,cpt_trace_value_imp.sequence_nr";
    for (int n = 1; n <= laatsteImportKanaal; ++n)
        kolommen += ",cpt_trace_value_imp.val_" + TweeCijfers(n);
    std::string tabellen = "cpt_trace_value_imp";
    std::string koppelingen;
    for (int n = eersteImportKanaal; n <= laatsteImportKanaal; ++n) {
        const std::string nn = TweeCijfers(n);
        const std::string alias = "cpt_trace_imp" + nn;
        kolommen += "," + alias + ".trc_imp_type_cd AS trc_imp_type_cd" + nn;
        const std::string koppeling =
            "cpt_trace_value_imp.trc_imp_id_" + nn + " = " + alias + ".trc_imp_id";
        // Oracle gets the tables as a comma list with the (+) conditions behind the WHERE; other
        // databases get LEFT JOINs in the table part, and koppelingen stays empty.
        if (oracle) {
            tabellen += ",cpt_trace_imp " + alias;
            koppelingen += " AND " + koppeling + " (+)";
        } else {
            tabellen += " LEFT JOIN cpt_trace_imp " + alias + " ON " + koppeling;
        }
    }
    return kolommen + "  FROM " + tabellen + " WHERE cpt_trace_value_imp.CPT_IMP_ID = " + id +
           koppelingen + " ORDER BY sequence_nr ASC";
}

} // namespace

TarvikSonderingLezer::TarvikSonderingLezer(kzlClass_SetManager& verbinding, std::string id)
    : m_Verbinding(verbinding), m_Id(std::move(id)) {}

std::vector<DefinitieVraag> TarvikSonderingLezer::Definities() const {
    return {{"SONDERING", "SONDERING", vraagTitel},
            {"SDS 3.2 SONDERINGCURVE", "SDS 3.2 Sonderingcurve", vraagTitel}};
}

// Sets a text and refreshes the frame at once. Where several fields change together, the earlier
// ones use ZetTekst() and only the last one comes through here, as in Open().
void TarvikSonderingLezer::Tekst(int veld, const std::string& tekst) {
    m_pKader->ZetTekst(veld, tekst);
    m_pKader->Verversen();
}

// Reports that an expected row is absent and then returns. The reading goes on, with the members
// keeping the values they had, which are 0 and empty at the start.
void TarvikSonderingLezer::Melding(const std::string& tabel) {
    m_pKader->Ui().show("KZL SERVICE MESSAGE:\nASSERT( pRecordSet->IsEOF() ) (" + tabel + ")", {},
                        platform::Buttons::Ok, platform::Icon::Error);
}

// An empty optional means that the sounding can be read; a text is the reason why not. The normal
// environment is asked first, so an identifier that exists in both is read from there.
std::optional<std::string> TarvikSonderingLezer::Open(ReadingFrame& kader) {
    m_pKader = &kader;
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen sondering");
    kader.ZetTekst(ReadingFrame::veldObjectId, nogNiets);
    Tekst(ReadingFrame::veldDiepte, nogNiets);
    if (!m_Verbinding.IsDatabaseConnectionOpen())
        return std::string("Inloggen mislukt!");
    // The keys of both environments are whole numbers.
    if (IsSleutel(m_Id)) {
        // m_Omgeving starts as normaal, so only the import branch below has to set it.
        if (IsNormaleSondering())
            return std::nullopt;
        if (IsImportSondering()) {
            m_Omgeving = Omgeving::import;
            return std::nullopt;
        }
    }
    // Reached by an identifier that is no key as well as by a key that neither environment knows;
    // an empty one gets its own text.
    if (m_Id.empty())
        return std::string("Er is geen sondering gekozen.");
    return "Sondering '" + m_Id + "' is niet gevonden.";
}

// A row alone is not enough: spa_location also holds the type of its object, and one that is not
// "Sondering" makes Open() go on to the import environment.
bool TarvikSonderingLezer::IsNormaleSondering() {
    TarvikQuery locatie(m_Verbinding,
                        "SELECT spa_location.x_crd, spa_location.y_crd, "
                        "spa_location.spa_object_type_cd, spa_location.coord_system_cd, "
                        "spa_location.x_rd_crd, spa_location.y_rd_crd, spa_location.x_utm_crd, "
                        "spa_location.y_utm_crd, spa_location.longitude, spa_location.latitude, "
                        "spa_location.meth_coord_cd WHERE SPA_OBJECT_ID = " +
                            TarvikLiteral(m_Id) + " ORDER BY spa_object_id ASC",
                        TarvikQuery::Soort::easy);
    return !locatie.Eind() && locatie.Tekst("spa_object_type_cd") == "Sondering";
}

bool TarvikSonderingLezer::IsImportSondering() {
    TarvikQuery sondering(m_Verbinding,
                          "SELECT cpt_cone_pentr_tst_imp.cpt_imp_id WHERE CPT_IMP_ID = " +
                              TarvikLiteral(m_Id) + " ORDER BY cpt_imp_id ASC",
                          TarvikQuery::Soort::easy);
    return !sondering.Eind();
}

void TarvikSonderingLezer::LeesObject(int, ReadingFrame& kader) {
    m_pKader = &kader;
    const bool import = m_Omgeving == Omgeving::import;
    Tekst(ReadingFrame::veldActie, "Lezen projectielocatie...");
    kzlClass_ProfielLocatie* punt = nullptr;
    // Without a profile line punt stays null, and the sounding becomes a location only. The line
    // takes ownership of the new object; punt merely refers to it.
    if (kzlClass_Profiellijn* lijn = kader.Kaart().GetProfiellijn())
        punt = lijn->AddProfielLocatie(std::make_unique<kzlClass_ProfielLocatie>());

    Tekst(ReadingFrame::veldActie, "Lezen locatie gegevens...");
    // This call also fills m_X, m_Y, m_Maaiveld, m_Onderdiepte and m_Identificatie, so it must
    // come before the setters further down. The space is added even when the header is empty.
    const std::string kop = (import ? LeesImportLocatie(punt) : LeesLocatie(punt)) + " ";
    Tekst(ReadingFrame::veldActie,
          import ? "Lezen import sondering kop..." : "Lezen sondering kop...");

    // The map owns the location. The profile location only receives the pointer to it, so both
    // show the same object.
    kzlClass_Locatie* locatie = kader.Kaart().AddLocatie(std::make_unique<kzlClass_Locatie>());
    if (punt)
        punt->AddLocatie(locatie);
    auto nieuweKolomData = std::make_unique<kzlClass_KolomData>();
    nieuweKolomData->SetNaam("sonderingcurves");
    nieuweKolomData->SetDataType(std::string(attribuut_type::text));
    nieuweKolomData->SetKolomType(1);
    nieuweKolomData->SetKolomNummer(1);
    nieuweKolomData->SetDataSoort(2);
    nieuweKolomData->SetDatadefinitie(kader.Definitie(definitieCurve));
    // The column moves into the location, and the returned pointer is what LeesCurves() fills
    // afterwards.
    kzlClass_KolomData* kolomData = locatie->AddKolomGroepTekst(std::move(nieuweKolomData), "");
    locatie->SetMaaiveld(m_Maaiveld, true);
    locatie->SetKopgegevens(kop);
    locatie->SetOnderdiepte(m_Onderdiepte);
    // Only the coordinates are multiplied by 1000; ground level and end depth go in as they were
    // read. So 155000 becomes 155000000. The product is a 32-bit number and fits for coordinates
    // up to 2147483.
    locatie->SetX(m_X * 1000);
    locatie->SetY(m_Y * 1000);
    locatie->SetId(m_Identificatie);
    locatie->SetDataDefinitie(kader.Definitie(definitieSondering));

    Tekst(ReadingFrame::veldActie,
          import ? "Lezen import sondering curves..." : "Lezen sondering curves...");
    LeesCurves(*kolomData);
}

// Appends one code with its value to the text and shows it in the detail field, for instance
// "Toevoegen: BNR=12", or just "Toevoegen: " for an empty value. It does not refresh the frame,
// because LeesCurves() calls it for every channel of every row.
void TarvikSonderingLezer::VoegKopgegevenToe(const std::string& code, const std::string& waarde,
                                             std::string& tekst) {
    AppendCode(code, waarde, tekst, false);
    m_pKader->ZetTekst(ReadingFrame::veldDetail,
                       waarde.empty() ? "Toevoegen: " : "Toevoegen: " + code + "=" + waarde);
}

// Serves both environments, since their header tables use the same names for these three columns.
// The row must exist; the callers test Eind() first.
void TarvikSonderingLezer::LeesNummerEnDiepte(const TarvikQuery& rij, std::string& kop) {
    m_Identificatie = rij.Tekst("cpt_nr");
    Tekst(ReadingFrame::veldObjectId, m_Identificatie + " (sondering)");
    VoegKopgegevenToe("BNR", m_Identificatie, kop);
    m_Maaiveld = rij.Geheel("surface_level_hgt");
    m_Onderdiepte = rij.Geheel("end_depth");
}

std::string TarvikSonderingLezer::LeesLocatie(kzlClass_ProfielLocatie* punt) {
    std::string kop;
    {
        // The braces end this query before the one on cpt_cone_pentr_tst begins.
        TarvikQuery locatie(
            m_Verbinding,
            "SELECT spa_location.x_crd, spa_location.y_crd, spa_location.spa_object_type_cd, "
            "spa_location.coord_system_cd, spa_location.x_rd_crd, spa_location.y_rd_crd, "
            "spa_location.x_utm_crd, spa_location.y_utm_crd, spa_location.longitude, "
            "spa_location.latitude, spa_location.meth_coord_cd WHERE SPA_OBJECT_ID = " +
                TarvikLiteral(m_Id) + " ORDER BY spa_object_id ASC",
            TarvikQuery::Soort::easy);
        if (locatie.Eind()) {
            Melding("spa_location");
        } else {
            // The position comes from the RD columns, while XCO and YCO in the header text carry
            // x_crd and y_crd, with their coordinate system under CS.
            m_X = locatie.Geheel("x_rd_crd");
            m_Y = locatie.Geheel("y_rd_crd");
            const std::pair<const char*, const char*> codes[] = {
                {"XCO", "x_crd"},
                {"YCO", "y_crd"},
                {"OBJECT_TYPE", "spa_object_type_cd"},
                {"CS", "coord_system_cd"},
                {"X_RD_CRD", "x_rd_crd"},
                {"Y_RD_CRD", "y_rd_crd"},
                {"X_UTM_CRD", "x_utm_crd"},
                {"Y_UTM_CRD", "y_utm_crd"},
                {"LONGITUDE", "longitude"},
                {"LATITUDE", "latitude"},
                {"METH_COORD_CD", "meth_coord_cd"},
            };
            // The order of the table is the order of the codes in the header text; BNR follows
            // after them from the second query.
            for (const auto& [code, kolom] : codes)
                VoegKopgegevenToe(code, locatie.Tekst(kolom), kop);
        }
    }
    {
        TarvikQuery sondering(m_Verbinding,
                              "SELECT cpt_nr, surface_level_hgt, end_depth FROM "
                              "cpt_cone_pentr_tst  WHERE CPT_ID = " +
                                  TarvikLiteral(m_Id),
                              TarvikQuery::Soort::easy);
        if (sondering.Eind())
            Melding("cpt_cone_pentr_tst");
        else
            LeesNummerEnDiepte(sondering, kop);
    }
    // Done after both queries, because the position needs the coordinates of the first and the
    // ground level of the second.
    if (punt) {
        punt->SetPositie(m_X * 1000, m_Y * 1000, m_Maaiveld);
        punt->SetOnderdiepte(m_Onderdiepte);
        punt->SetNaam("");
    }
    return kop;
}

// The import environment keeps location and header in one table, so a single query is enough. It
// selects no RD columns and no object type: the position is taken from x_crd and y_crd, and
// OBJECT_TYPE gets a fixed text.
std::string TarvikSonderingLezer::LeesImportLocatie(kzlClass_ProfielLocatie* punt) {
    std::string kop;
    TarvikQuery sondering(
        m_Verbinding,
        "SELECT cpt_cone_pentr_tst_imp.x_crd, cpt_cone_pentr_tst_imp.y_crd, "
        "cpt_cone_pentr_tst_imp.coord_system_cd, cpt_cone_pentr_tst_imp.meth_coord_cd, "
        "cpt_cone_pentr_tst_imp.cpt_nr, cpt_cone_pentr_tst_imp.surface_level_hgt, "
        "cpt_cone_pentr_tst_imp.end_depth WHERE CPT_IMP_ID = " +
            TarvikLiteral(m_Id),
        TarvikQuery::Soort::easy);
    if (sondering.Eind()) {
        Melding("cpt_cone_pentr_tst_imp");
    } else {
        m_X = sondering.Geheel("x_crd");
        m_Y = sondering.Geheel("y_crd");
        VoegKopgegevenToe("XCO", sondering.Tekst("x_crd"), kop);
        VoegKopgegevenToe("YCO", sondering.Tekst("y_crd"), kop);
        VoegKopgegevenToe("OBJECT_TYPE", "Sondering", kop);
        VoegKopgegevenToe("CS", sondering.Tekst("coord_system_cd"), kop);
        VoegKopgegevenToe("METH_COORD_CD", sondering.Tekst("meth_coord_cd"), kop);
        LeesNummerEnDiepte(sondering, kop);
    }
    if (punt) {
        punt->SetPositie(m_X * 1000, m_Y * 1000, m_Maaiveld);
        punt->SetOnderdiepte(m_Onderdiepte);
        punt->SetNaam("");
    }
    return kop;
}

std::string TarvikSonderingLezer::EenhedenTekst() {
    TarvikQuery eenheden(m_Verbinding, "SELECT TRIM(UPPER(attribute)), unit FROM rp_object_attr "
                                       "where TRIM(UPPER(entity)) = 'CPT_TRACE_VALUE'");
    std::string tekst;
    // The columns are read by position, as the first is an expression and not a plain column. Rows
    // SLEEVE_FRC with MPa and TIME with s give "PLKL:MPa;TIME:s"; no rows give an empty text.
    for (; !eenheden.Eind(); eenheden.Volgende())
        tekst += (tekst.empty() ? "" : ";") + Kanaal(eenheden.Tekst(0L)) + ":" + eenheden.Tekst(1L);
    return tekst;
}

// Puts the units in the header of the column and then adds one record per row, in the order of
// sequence_nr, with the depth as its key value and the channels as its text.
void TarvikSonderingLezer::LeesCurves(kzlClass_KolomData& kolomData) {
    std::string kop;
    VoegKopgegevenToe("UNITS", "\"" + EenhedenTekst() + "\"", kop);
    kolomData.SetKolomKopTekst(kop);

    const bool import = m_Omgeving == Omgeving::import;
    std::string statement;
    if (import) {
        statement = ImportCurvesStatement(IsOracle(m_Verbinding), TarvikLiteral(m_Id));
    } else {
        statement = "select cpt_trace_value.cpt_id,cpt_trace_value.sequence_nr,"
                    "cpt_trace_value.ah_depth,cpt_trace_value.tvd_depth,cpt_trace_value.time";
        // Selecting from the same table that the loop below reads keeps both in step: a pair added
        // to kanalen is queried and stored without further changes.
        for (const auto& kanaal : kanalen)
            statement += std::string(",cpt_trace_value.") + kanaal.first;
        statement += " WHERE CPT_ID = " + TarvikLiteral(m_Id) + " ORDER BY sequence_nr ASC";
    }
    // The import statement names its tables and joins itself and runs as gewoon; the normal one
    // has no FROM clause and runs as easy.
    TarvikQuery rijen(m_Verbinding, statement,
                      import ? TarvikQuery::Soort::gewoon : TarvikQuery::Soort::easy);
    std::string diepteKolom = import ? "val_01" : "ah_depth";
    // The first row decides for the whole sounding: if its ah_depth is empty, every row takes its
    // depth from tvd_depth, so the two kinds of depth are not mixed in one column.
    if (!import && rijen.Tekst(diepteKolom).empty())
        diepteKolom = "tvd_depth";
    int rij = 0;
    for (; !rijen.Eind(); rijen.Volgende()) {
        m_pKader->ZetTekst(ReadingFrame::veldDiepte, rijen.Tekst(diepteKolom));
        // Refreshes at rows 1, 6, 11 and so on. The first row shows at once, and long soundings
        // are not slowed down by a refresh per row.
        if (++rij % rijenPerVerversing == 1)
            m_pKader->Verversen();
        std::string tekst;
        if (import) {
            for (int n = eersteImportKanaal; n <= laatsteImportKanaal; ++n) {
                const std::string naam = rijen.Tekst("trc_imp_type_cd" + TweeCijfers(n));
                // The first channel without a type name ends the row. With types in 02 and 03 and
                // none in 04, two values are added and later channels are not looked at. The outer
                // joins deliver such an empty name when a channel has no trace.
                if (naam.empty())
                    break;
                VoegKopgegevenToe(naam, rijen.Tekst("val_" + TweeCijfers(n)), tekst);
            }
        } else {
            for (const auto& [kolom, kanaal] : kanalen)
                VoegKopgegevenToe(kanaal, rijen.Tekst(kolom), tekst);
        }
        // The depth is passed as a whole number, and the record takes over the data type of its
        // column.
        auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(rijen.Geheel(diepteKolom), tekst);
        waarde->SetDataType(kolomData.GetDataType());
        kolomData.AddAttribuut(std::move(waarde));
    }
    // Clears both progress fields; the refresh in the second call shows the two changes together.
    m_pKader->ZetTekst(ReadingFrame::veldActie, "");
    Tekst(ReadingFrame::veldDetail, "");
}
