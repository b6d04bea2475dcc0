/*
 * Builds the header of one borehole or sounding by running a chain of database statements and
 * turning their columns into codes in the object's header text. LeesTarvikKop takes the location
 * first, then the elevation, then the borehole or sounding record; all add to the same text, so
 * the order of these steps and of the code tables is the order of the header. The location and
 * elevation statements are written for a borehole and adapted by VoorObject for a sounding, while
 * the two kinds of record have a statement each. Eis follows each query, so a failed one leaves by
 * exception before its rows are used.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_kop.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "plugins/templates/common/afronden.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/tarvik-boreholes/tarvik_codes.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"

namespace {

// The names must match the column or AS names of LocatieStatement, such as x_utm_crd for
// x_utm31_ed50_crd. meth_coord_cd stands here twice because its value is written under two codes.
constexpr TarvikCode locatieCodes[] = {
    {"x_crd_accuracy", "AXCO"},
    {"y_crd_accuracy", "AYCO"},
    {"operator_crd_nm", "BLO"},
    {"coord_system_cd", "CS"},
    {"x_rd_crd", "X_RD_CRD"},
    {"y_rd_crd", "Y_RD_CRD"},
    {"x_utm_crd", "X_UTM_CRD"},
    {"y_utm_crd", "Y_UTM_CRD"},
    {"longitude", "LONGITUDE"},
    {"latitude", "LATITUDE"},
    {"meth_coord_cd", "METH_COORD_CD"},
    {"meth_coord_cd", "LOB"},
    {"mapsheet_cd", "KBL"},
    {"determination_date", "CSD", true},
    {"province_cd", "PR"},
    {"toponym_nm", "PL"},
};

constexpr TarvikCode hoogteCodes[] = {
    {"water_depth", "NGW"},         {"vert_datum_cd", "RV"}, {"height", "MA"},
    {"method_cd", "MAB"},           {"accuracy", "AMA"},     {"operator_nm", "BHG"},
    {"elevation_date", "DH", true},
};

// These go inside the brackets of an alias's own AAD item, not straight into the header.
constexpr TarvikCode aliasCodes[] = {
    {"alias_nm", "AN"},     {"remark", "OPMA"},     {"source_nm", "ORGA"},
    {"project_nm", "PNMA"}, {"project_nr", "PNRA"},
};

// Kept apart from boringCodesNa because the BNR code goes between the two, and its value may come
// from an alias instead of this row.
constexpr TarvikCode boringCodesVoor[] = {{"gi_type_cd", "SB"}, {"cis_code", "CIS"}};
constexpr TarvikCode boringCodesNa[] = {
    {"start_date", "DB", true},
    {"end_date", "DBE", true},
    {"drilling_org_nm", "UIT"},
    {"legal_owner_nm", "OPD"},
    {"confidentiality_cd", "VTW"},
    {"confidentiality_date", "GT", true},
    {"purpose_dsc", "DO"},
    {"drilling_prs_nm", "BME"},
    {"end_ah_depth", "END_DEPTH"},
    {"end_ah_depth", "OD"},
    {"remark", "OPM"},
};

// Needs no split as the borehole codes do: the BNR of a sounding is cpt_nr, a column of the same
// row.
constexpr TarvikCode sonderingCodes[] = {
    {"cpt_nr", "BNR"},
    {"surveying_date", "DS", true},
    {"operator_nm", "UIT"},
    {"con_meth_cd", "SM"},
    {"confidentiality_cd", "VTW"},
    {"confidentiality_date", "GT", true},
    {"ah_depth", "AH_DEPTH"},
    {"pre_excavation_depth", "PD_DEPTH"},
    {"ground_water_level", "GWN"},
    {"client_nm", "KN"},
    {"remarks", "OPM"},
    {"comp_upw_movmnt_used_bln", "COBG"},
    {"stop_criterion_cd", "SCC"},
    {"tool_orientation", "OG"},
    {"con_std_cd", "SSC"},
    {"type_cone_serial_no", "SSN"},
    {"cone_frc_sleeve_dis", "SFSD"},
    {"proj_area_cone", "SPV"},
    {"frc_sleeve_surf_area", "FMA"},
    {"net_cone_area_ratio", "SVR"},
    {"net_sleeve_area_ratio", "NSAR"},
    {"mass_geom_device", "GA"},
    {"msr_range_frc_sleeve", "MRFS"},
    {"msr_range_cone_resis", "MRCR"},
    {"msr_range_pore_press", "MRPP"},
    {"creation_date", "DAD", true},
    {"modification_date", "DWD", true},
};

// A coordinate in metres as millimetres, for the XCO and YCO items.
std::string Millimeters(const std::string& meters) {
    // A blank coordinate stays empty and does not reach the conversion, where it could pass for a
    // real position.
    if (TrimStr(meters).empty())
        return {};
    // For example, 155000.25 becomes 155000250. When RondAf yields no value, the text is 0.
    return LongToStr(RondAf(StrToDouble(meters) * 1000).value_or(0));
}

// The statements of a borehole, rewritten for a sounding.
std::string VoorObject(const std::string& statement, bool sondering) {
    if (!sondering)
        return statement;
    // Turns "brh_borehole bh" into "con_pentr_tst bh" and "bh.borehole_dbk = 12" into
    // "bh.pentr_tst_dbk = 12". The alias bh stays, so the other column taken from it,
    // surface_location_dbk, has to exist in both tables.
    return ReplaceStr(ReplaceStr(statement, "brh_borehole", "con_pentr_tst"), "borehole_dbk",
                      "pentr_tst_dbk");
}

// Both forms are outer joins: an object without a location still gives a row, with loc_dbk empty,
// and LeesTarvikKop tests for that. The id goes in unquoted, so it must already be a whole number.
std::string LocatieStatement(bool oracle, const std::string& id) {
    const std::string kolommen =
        "SELECT loc.surface_location_dbk AS loc_dbk, loc.x_crd, loc.y_crd, loc.x_crd_accuracy, "
        "loc.y_crd_accuracy, loc.operator_crd_nm,  loc.coord_system_cd, loc.x_rd_crd, "
        "loc.y_rd_crd,  loc.x_utm31_ed50_crd AS x_utm_crd, loc.y_utm31_ed50_crd AS y_utm_crd,  "
        "loc.longitude_ed50 AS longitude, loc.latitude_ed50 AS latitude,  loc.meth_coord_cd,  "
        "loc.mapsheet_cd, " +
        DatumKolom("loc.determination_date", "determination_date", oracle) +
        ",  loc.toponym_nm, loc.province_cd";
    // Oracle's own notation (+) marks loc_surface_location as the side that may be missing, as the
    // LEFT JOIN below does.
    if (oracle)
        return kolommen +
               "  FROM loc_surface_location loc, brh_borehole bh  WHERE bh.surface_location_dbk = "
               "loc.surface_location_dbk (+)  AND borehole_dbk = " +
               id;
    return kolommen +
           "  FROM brh_borehole bh LEFT JOIN loc_surface_location loc ON bh.surface_location_dbk "
           "= loc.surface_location_dbk  WHERE bh.borehole_dbk = " +
           id;
}

// An inner join, so an object without an elevation gives no row at all. The descending date order
// matters because LeesTarvikKop reads the first row only.
std::string HoogteStatement(bool oracle, const std::string& id) {
    return "SELECT se.water_depth, se.vert_datum_cd, se.height,  se.method_cd, se.accuracy, "
           "se.operator_nm, " +
           DatumKolom("se.elevation_date", "elevation_date", oracle) +
           "  FROM loc_surface_elevation se, brh_borehole bh  WHERE bh.surface_location_dbk = "
           "se.surface_location_dbk  AND bh.borehole_dbk = " +
           id + " ORDER BY se.elevation_date DESC";
}

// vorth_nr is selected although no code table names it: LeesBoring takes the identification from
// it.
std::string BoringStatement(bool oracle, const std::string& id) {
    return "SELECT bh.gi_type_cd, bh.cis_code, bh.vorth_nr," +
           DatumKolom("bh.start_date", "start_date", oracle) + "," +
           DatumKolom("bh.end_date", "end_date", oracle) +
           ",bh.drilling_org_nm,bh.legal_owner_nm,bh.confidentiality_cd," +
           DatumKolom("bh.confidentiality_date", "confidentiality_date", oracle) +
           ",bh.purpose_dsc, bh.drilling_prs_nm, bh.end_ah_depth,bh.remark  FROM brh_borehole bh "
           "WHERE bh.borehole_dbk = " +
           id;
}

std::string SonderingStatement(bool oracle, const std::string& conditie) {
    return "SELECT cpt.cpt_nr,  " + DatumKolom("cpt.surveying_date", "surveying_date", oracle) +
           ",  cpt.operator_nm, cpt.con_meth_cd, cpt.confidentiality_cd,  " +
           DatumKolom("cpt.confidentiality_date", "confidentiality_date", oracle) +
           ",  cpt.ah_depth, cpt.pre_excavation_depth, cpt.ground_water_level, cpt.client_nm, "
           "cpt.remarks, cpt.comp_upw_movmnt_used_bln,  cpt.stop_criterion_cd, "
           "cpt.tool_orientation, cpt.con_std_cd, cpt.type_cone_serial_no, "
           "cpt.cone_frc_sleeve_dis,  cpt.proj_area_cone, cpt.frc_sleeve_surf_area, "
           "cpt.net_cone_area_ratio, cpt.net_sleeve_area_ratio, cpt.mass_geom_device,  "
           "cpt.msr_range_frc_sleeve, cpt.msr_range_cone_resis, cpt.msr_range_pore_press,  " +
           DatumKolom("cpt.creation_date", "creation_date", oracle) + ",  " +
           DatumKolom("cpt.modification_date", "modification_date", oracle) +
           "   FROM con_pentr_tst cpt  WHERE " + conditie;
}

// The query for the borehole itself stays open until the end, because its row is still needed for
// the codes written after the alias queries.
void LeesBoring(kzlClass_SetManager& verbinding, TarvikObject& object, const std::string& id,
                bool oracle, std::string& verslag) {
    TarvikQuery boring(verbinding, BoringStatement(oracle, id));
    Eis(boring, "brh_borehole");
    // A missing record only adds a line to the report; the location and elevation codes already in
    // the header stay.
    if (boring.Eind()) {
        verslag += "KZL SERVICE MESSAGE:\nASSERT( pRecordSet->IsEOF() ) (dlv_borehole)\r\n";
        return;
    }
    // Provisional until the GIH alias has been looked up. With vorth_nr "B1" and a GIH alias "X7"
    // the identification becomes "X7"; with an empty alias or none it stays "B1".
    object.identificatie = boring.Tekst("vorth_nr");
    const std::string conditie = "BOREHOLE_DBK = " + TarvikLiteral(object.id);
    {
        TarvikQuery gih(verbinding, "SELECT alias_nm FROM brh_borehole_alias WHERE " + conditie +
                                        " AND alias_type_cd = 'GIH'");
        Eis(gih, "brh_borehole_alias");
        if (!gih.Tekst(0L).empty())
            object.identificatie = gih.Tekst(0L);
    }
    // There is no condition on the type here, so a GIH alias that became the identification is
    // listed as well.
    TarvikQuery aliassen(verbinding, "SELECT bha.alias_nm, bha.remark, bha.source_nm, "
                                     "bha.project_nm, bha.project_nr  FROM brh_borehole_alias "
                                     "bha WHERE " +
                                         conditie);
    Eis(aliassen, "brh_borehole_alias");
    // Each row becomes an item of its own: two aliases give two AAD items, one after the other.
    for (; !aliassen.Eind(); aliassen.Volgende()) {
        std::string alias;
        VoegCodesToe(aliassen, aliasCodes, alias);
        object.kop += " AAD=[" + alias + "]";
    }
    VoegCodesToe(boring, boringCodesVoor, object.kop);
    // Has to come after the GIH lookup, as the identification is final only then.
    AppendCode("BNR", object.identificatie, object.kop, false);
    VoegCodesToe(boring, boringCodesNa, object.kop);
    // Set for boreholes only; a sounding keeps the default of 0.
    object.onderdiepte = TarvikGeheel(boring.Tekst("end_ah_depth"));
}

// One row gives everything here: no aliases are looked up, and the identification is always
// cpt_nr.
void LeesSondering(kzlClass_SetManager& verbinding, TarvikObject& object, bool oracle,
                   std::string& verslag) {
    TarvikQuery sondering(
        verbinding, SonderingStatement(oracle, "pentr_tst_dbk = " + TarvikLiteral(object.id)));
    Eis(sondering, "con_pentr_tst");
    if (sondering.Eind()) {
        verslag += "KZL SERVICE MESSAGE:\nASSERT( pRecordSet->IsEOF() ) (dlv_borehole)\r\n";
        return;
    }
    object.identificatie = sondering.Tekst("cpt_nr");
    VoegCodesToe(sondering, sonderingCodes, object.kop);
}

} // namespace

std::int32_t TarvikGeheel(const std::string& waarde) {
    return StrToInt(waarde);
}

bool LeesTarvikKop(kzlClass_SetManager& verbinding, TarvikObject& object, std::string& verslag) {
    // Decides both the join notation and how the date columns are selected in the statements
    // below.
    const bool oracle = IsOracle(verbinding);
    // The objects' keys are whole numbers; written as such they cannot end the statement.
    const std::string id = LongToStr(TarvikGeheel(object.id));
    {
        TarvikQuery locatie(verbinding, VoorObject(LocatieStatement(oracle, id), object.sondering));
        Eis(locatie, "loc_surface_location");
        // No row means the object itself was not found; a row with an empty loc_dbk means it has
        // no location. Both refuse the object before anything is added to its header.
        if (locatie.Eind() || locatie.Tekst("loc_dbk").empty()) {
            verslag += "KZL SERVICE MESSAGE:\nASSERT( pRecordSet->IsEOF() ) (spa_location)\r\n"
                       "Object '" +
                       object.id + "' heeft geen locatie en wordt genegeerd.\r\n";
            return false;
        }
        // x_crd and y_crd are left out of locatieCodes because they must first be converted to
        // millimetres.
        AppendCode("XCO", Millimeters(locatie.Tekst("x_crd")), object.kop, false);
        AppendCode("YCO", Millimeters(locatie.Tekst("y_crd")), object.kop, false);
        VoegCodesToe(locatie, locatieCodes, object.kop);
        AppendCode("OBJECT_TYPE", object.sondering ? "Sondering" : "Boring", object.kop, false);
        // The position is taken from the x_rd_crd and y_rd_crd columns as whole numbers, not from
        // the values written as XCO and YCO.
        object.x = TarvikGeheel(locatie.Tekst("x_rd_crd"));
        object.y = TarvikGeheel(locatie.Tekst("y_rd_crd"));
    }
    {
        TarvikQuery hoogte(verbinding, VoorObject(HoogteStatement(oracle, id), object.sondering));
        Eis(hoogte, "loc_surface_elevation");
        // A missing elevation is no error: its codes are left out and maaiveld keeps its default
        // of 0.
        if (!hoogte.Eind()) {
            VoegCodesToe(hoogte, hoogteCodes, object.kop);
            object.maaiveld = TarvikGeheel(hoogte.Tekst("height"));
        }
    }
    if (object.sondering)
        LeesSondering(verbinding, object, oracle, verslag);
    else
        LeesBoring(verbinding, object, id, oracle, verslag);
    return true;
}
