/*
 * Fills a borehole object with four columns read from the database: lithology, two
 * lithostratigraphy models and drilling method. Each column is appended first, then gets its head
 * codes where a head is read, and then its layers in order of bottom depth. Constant tables link
 * database columns to the codes written in the text of a head or layer. For lithology the layers
 * must exist before sub-layers, remarks and category values are read, because those are added to a
 * layer found by its bottom depth. A reading frame shows the progress along the way.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_boring_kolommen.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/tarvik-boreholes/tarvik_codes.h"
#include "plugins/templates/tarvik-boreholes/tarvik_kop.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"

#include <map>
#include <utility>

namespace {

// These names must match the columns or aliases in the head query of LeesLithologie, which is
// written out by hand: a new entry here needs a new column there. The entries marked true are the
// dates, which that query selects through DatumKolom.
constexpr TarvikCode beschrijvingCodes[] = {
    {"org_describer_nm", "OBL"},
    {"describer_nm", "BL"},
    {"dsc_wet_dry_cd", "ND"},
    {"description_date", "DL", true},
    {"version_nr", "VL"},
    {"quality_aut_cd", "KWA"},
    {"quality_man_cd", "KWH"},
    {"confidentiality_cd", "VTW"},
    {"confidentiality_date", "GT", true},
    {"dsc_median_class_cd", "NMK"},
    {"dsc_method_cd", "ABM"},
    {"initial_gwt_depth", "GWB"},
    {"highest_gwt_depth", "GHG"},
    {"lowest_gwt_depth", "GLG"},
    {"redox_depth", "OXR"},
    {"remark", "OPM"},
};

// LeesLagen builds its SELECT list from this table, so a line added here is queried without
// further change, provided lth_interval_vw has the column. The entry bottom_depth must stay,
// because LeesLagen also takes the depth of the layer from it.
constexpr TarvikCode laagCodes[] = {
    {"bottom_depth", "LDO"},
    {"top_depth", "LDB"},
    {"lithology_cd", "GD"},
    {"clay_admix_cd", "BK"},
    {"gravel_admix_cd", "BG"},
    {"humus_admix_cd", "BH"},
    {"sand_admix_cd", "BZ"},
    {"silt_admix_cd", "BS"},
    {"peat_amorph_cd", "VAM"},
    {"sand_compaction_cd", "ZC"},
    {"consistency_cd", "CO"},
    {"sand_sorting_cd", "ZS"},
    {"CACO3_fraction_NEN5104_cd", "CA"},
    {"darkgrain_fraction_cd", "DKH"},
    {"glauc_fraction_cd", "GCH"},
    {"mica_fraction_cd", "GLH"},
    {"plant_fraction_cd", "PLH"},
    {"shell_fraction_cd", "SCH"},
    {"gravel_pct", "GP"},
    {"gravel_median_class_cd", "GMK"},
    {"sand_median_coarse", "ZG"},
    {"sand_median", "ZM"},
    {"sand_median_class_cd", "ZMK"},
    {"sand_median_fine", "ZF"},
    {"layer_boundary_cd", "LG"},
    {"color_munsell", "MK"},
    {"color_intensity_cd", "IK"},
    {"color_main_cd", "HK"},
    {"color_second_cd", "TK"},
    {"gravel_variegation_cd", "GBO"},
    {"lithology_folk_cd", "GFO"},
    {"lutum_pct", "LP"},
    {"mud_pct", "MP"},
    {"orgmat_pct", "OP"},
    {"gravel_roundness_cd", "GA"},
    {"sand_roundness_cd", "ZA"},
    {"sand_pct", "ZP"},
    {"shell_pct", "SHP"},
    {"silt_pct", "SP"},
    {"rock_hardness_cd", "VGH"},
    {"sand_uniform_coeff", "GCF"},
    {"mud_meas_pct", "SPM"},
    {"gravel_meas_pct", "GPM"},
    {"gravel_median", "GMK"},
    {"shell_meas_pct", "SCPM"},
    {"glauc_pct", "GCP"},
    {"sand_caco3_meas_pct", "CAZM"},
    {"gravel_caco3_meas_pct", "CAGM"},
    {"soil_horizon_cd", "BHN"},
};

// Before and after the calcium-carbonate class, which a sub-layer writes
// with "CA" in front.
constexpr TarvikCode subLaagCodesVoor[] = {
    {"sublayer_lithology_cd", "SLG"},  {"sublayer_thickness_cd", "SLD"},
    {"sublayer_thickness_pct", "SLP"}, {"clay_admix_cd", "BK"},
    {"gravel_admix_cd", "BG"},         {"humus_admix_cd", "BH"},
    {"sand_admix_cd", "BZ"},           {"silt_admix_cd", "BS"},
    {"peat_amorph_cd", "VAM"},         {"sand_compaction_cd", "ZC"},
    {"consistency_cd", "CO"},          {"sand_sorting_cd", "ZS"},
};
// Not interchangeable with the second half of laagCodes: the layer boundary, for one, is written
// as LGT for a sub-layer and as LG for a layer. These columns are selected from lth_sublayer_vw.
constexpr TarvikCode subLaagCodesNa[] = {
    {"darkgrain_fraction_cd", "DKH"},
    {"glauc_fraction_cd", "GCH"},
    {"mica_fraction_cd", "GLH"},
    {"plant_fraction_cd", "PLH"},
    {"shell_fraction_cd", "SCH"},
    {"gravel_pct", "GP"},
    {"gravel_median_class_cd", "GMK"},
    {"sand_median_coarse", "ZG"},
    {"sand_median", "ZM"},
    {"sand_median_class_cd", "ZMK"},
    {"sand_median_fine", "ZF"},
    {"layer_boundary_cd", "LGT"},
    {"color_munsell", "MK"},
    {"color_intensity_cd", "IK"},
    {"color_main_cd", "HK"},
    {"color_second_cd", "TK"},
    {"gravel_variegation_cd", "GBO"},
    {"lutum_pct", "LP"},
    {"mud_pct", "MP"},
    {"orgmat_pct", "OP"},
    {"gravel_roundness_cd", "GA"},
    {"sand_roundness_cd", "ZA"},
    {"sand_pct", "ZP"},
    {"shell_pct", "SHP"},
    {"silt_pct", "SP"},
    {"rock_hardness_cd", "VGH"},
};

// Pairs a category in lth_cat_value with its code. Each line costs one query per borehole, and the
// order here is the order in which the codes are added to a layer.
constexpr std::pair<const char*, const char*> categorieen[] = {
    {"COARSEMAT_ADMIX_TYPE", "BC"},
    {"CLASTIC_ADMIX_COLOR", "KBK"},
    {"GRAVEL_COLOR", "GK"},
    {"AUTHMIN_COLOR", "NVK"},
    {"PLANT_COLOR", "PLK"},
    {"PLANT_TYPE", "PLS"},
    {"SHELL_COLOR", "SCK"},
    {"STAIN_COLOR", "VLK"},
    {"ANTROPOGEN_ADMIX_TYPE", "ABS"},
    {"BIOGEN_ADMIX_TYPE", "BBS"},
    {"CLASTIC_ADMIX_TYPE", "KBS"},
    {"ENCLOSURE_TYPE", "INS"},
    {"GRAVEL_TYPE", "GS"},
    {"AUTHMIN_TYPE", "NVS"},
    {"ORGMAT_ADMIX_TYPE", "OBS"},
    {"SHELL_TYPE", "SCS"},
    {"GRAVEL_FRACTION_TYPE", "GF"},
    {"GEOL_INTPRT", "GI"},
    {"SAND_VARIEGATION_TYPE", "ZBO"},
    {"LAYER_TREND", "TL"},
    {"PEAT_TYPE", "VS"},
    {"SEDIM_STRUCT", "SST"},
    {"SHELL_SHAPE", "SCG"},
    {"SOIL_INTPRT", "BI"},
    {"SOIL_HORIZON_ADDITION", "BHT"},
    {"ARCHEOL_INDICATOR", "AIS"},
};

// Matches the aliases of the head query in LeesLithostratigrafie, such as org_describer_nm for
// rso.organisation_nm, and not the names in the tables behind it.
constexpr TarvikCode interpretatieCodes[] = {
    {"org_describer_nm", "OBS"},
    {"describer_nm", "BS"},
    {"description_date", "DS", true},
    {"confidentiality_cd", "VTW"},
    {"confidentiality_date", "GT", true},
    {"remark", "OPM"},
    {"version_nr", "VS"},
};

// unit_cd and alt_unit_cd are aliases: both come from str_unit, which the layer query joins twice.
constexpr TarvikCode stratigrafieCodes[] = {
    {"bottom_depth", "SDO"},    {"top_depth", "SDB"},        {"unit_cd", "S"},
    {"alt_unit_cd", "AS"},      {"pushed_by_ice_cd", "GST"}, {"internal_remark", "OPMI"},
    {"external_remark", "OPM"},
};

// The same four columns are written out in the query of LeesBoormethode, so change both together.
constexpr TarvikCode boormethodeCodes[] = {
    {"bottom_depth", "LDO"},
    {"top_depth", "BDO"},
    {"drill_diameter", "BMD"},
    {"drill_method_cd", "BM"},
};

// Reads one borehole. It keeps references to the connection, the object and the frame and owns
// none of them, so it may not outlive the call that made it.
class KolomLezer {
public:
    // The kind of database is determined once here; it decides the date expressions and the join
    // syntax in the queries below.
    KolomLezer(kzlClass_SetManager& verbinding, TarvikObject& object, ReadingFrame& kader)
        : m_Verbinding(verbinding), m_Object(object), m_Kader(kader),
          m_bOracle(IsOracle(verbinding)) {}

    // The order of the calls is the order of the columns in the object, with the numbers 1 to 4.
    void Lees() {
        LeesLithologie();
        LeesLithostratigrafie("lithostratigrafie 1975", 2, tarvik_definitie::lithostratigrafie1975,
                              "STR_1975", "(1975)");
        LeesLithostratigrafie("lithostratigrafie", 3, tarvik_definitie::lithostratigrafie,
                              "STR_2003", "(2003)");
        LeesBoormethode();
    }

private:
    // Appends the column before anything has been read, so it is there even when the database has
    // nothing for it. The returned reference is valid only until the next column is appended; the
    // callers here take the index beforehand and use that instead.
    TarvikKolom& NieuweKolom(const char* naam, std::int32_t nummer, std::size_t definitie,
                             const std::string& kopActie) {
        Actie(kopActie);
        m_Kader.ZetTekst(ReadingFrame::veldDiepte, "");
        TarvikKolom kolom;
        kolom.naam = naam;
        kolom.nummer = nummer;
        kolom.definitie = definitie;
        m_Object.kolommen.push_back(std::move(kolom));
        return m_Object.kolommen.back();
    }

    void Actie(const std::string& tekst) {
        m_Kader.ZetTekst(ReadingFrame::veldActie, tekst);
        m_Kader.Verversen();
    }

    // Sets the depth for every row but refreshes the frame only once in rijenPerVerversing rows,
    // to keep long lists fast. Rows count from 1: with a value of 10, rows 1, 11 and 21 would
    // refresh. A value of 1 would never refresh, as no remainder is then 1.
    void Diepte(const std::string& diepte, int rij) {
        m_Kader.ZetTekst(ReadingFrame::veldDiepte, diepte);
        if (rij % rijenPerVerversing == 1)
            m_Kader.Verversen();
    }

    void LeesLithologie() {
        // The columns are held by index: the list may grow while a column is read.
        const std::size_t index = m_Object.kolommen.size();
        NieuweKolom("lithologie", 1, tarvik_definitie::lithologie, "Lezen lithologie kop...");
        // Starts with the bare column name so that the tools query can put "ld." directly in front
        // of it.
        const std::string conditie = "BOREHOLE_DBK = " + TarvikLiteral(m_Object.id);
        std::string beschrijving;
        {
            // The block closes the head query before the layer queries start; only the description
            // key is carried out of it.
            TarvikQuery kop(
                m_Verbinding,
                "SELECT description_dbk,  org_describer_nm,  describer_nm, "
                "dsc_wet_dry_cd, " +
                    DatumKolom("description_date", "description_date", m_bOracle) +
                    ", version_nr, quality_aut_cd, quality_man_cd, "
                    "confidentiality_cd,  " +
                    DatumKolom("confidentiality_date", "confidentiality_date", m_bOracle) +
                    ", dsc_median_class_cd, dsc_method_cd, initial_gwt_depth, "
                    "highest_gwt_depth,  lowest_gwt_depth, redox_depth, remark  FROM "
                    "lth_description  WHERE " +
                    conditie + " AND preferred_bln = 'J'  ORDER BY borehole_dbk ASC");
            Eis(kop, "lth_description");
            // Just the first row is used, and without a preferred description the key stays empty.
            if (!kop.Eind()) {
                beschrijving = kop.Tekst("description_dbk");
                VoegCodesToe(kop, beschrijvingCodes, m_Object.kolommen[index].kop);
                TarvikQuery gereedschap(
                    m_Verbinding, "SELECT dt.dsc_tool_cd  FROM lth_dsc_tool dt, lth_description "
                                  "ld WHERE dt.description_dbk = ld.description_dbk  AND ld." +
                                      conditie);
                Eis(gereedschap, "lth_dsc_tool");
                // Every tool becomes a HUB item of its own, unlike the category values, which
                // LeesGroepen joins into one.
                for (; !gereedschap.Eind(); gereedschap.Volgende())
                    AppendCode("HUB", gereedschap.Tekst("dsc_tool_cd"),
                               m_Object.kolommen[index].kop, false);
            }
        }
        Actie("Lezen lithologie lagen...");
        // Without a description there is nothing to look up layers by. The column then remains in
        // the object with an empty head and no layers.
        if (beschrijving.empty())
            return;
        // Holding a reference is allowed from here on, because the rest of this method adds layers
        // to this column but no columns to the object.
        TarvikKolom& kolom = m_Object.kolommen[index];
        // Has to come first: LeesSubLagen and LeesGroepen only add to layers that already exist
        // and skip rows for which they find none.
        LeesLagen(kolom, beschrijving);
        Actie("Lezen lithologie lagen repeterende groepen...");
        LeesSubLagen(kolom, beschrijving);
        LeesGroepen(kolom, beschrijving, "lir.remark", "lth_intval_remark lir", "lir.interval_dbk",
                    "", "OPML");
        // The extra condition is pasted into the WHERE clause as it is and therefore brings its
        // own leading AND. The remarks call above passes an empty text because that table needs no
        // further filter.
        for (const auto& [categorie, code] : categorieen)
            LeesGroepen(kolom, beschrijving, "lcv.value_cd", "lth_cat_value lcv",
                        "lcv.interval_dbk", "  AND lcv.category_cd = " + TarvikLiteral(categorie),
                        code);
    }

    // Turns each row of the interval view into one layer, with the codes of laagCodes as its text.
    void LeesLagen(TarvikKolom& kolom, const std::string& beschrijving) {
        std::string kolommen;
        // The separator is left out before the first name, giving "bottom_depth,\ttop_depth,\t..."
        // without a leading comma.
        for (const TarvikCode& code : laagCodes)
            kolommen += std::string(kolommen.empty() ? "" : ",\t") + code.kolom;
        TarvikQuery lagen(m_Verbinding, "SELECT " + kolommen +
                                            "  FROM lth_interval_vw  WHERE description_dbk = " +
                                            TarvikLiteral(beschrijving) +
                                            " ORDER BY bottom_depth ASC");
        Eis(lagen, "lth_interval_vw");
        int rij = 0;
        for (; !lagen.Eind(); lagen.Volgende()) {
            Diepte(lagen.Tekst("bottom_depth"), ++rij);
            TarvikLaag laag;
            // The whole-number depth is the key by which LaagOp finds this layer again for
            // sub-layers and groups.
            laag.diepte = TarvikGeheel(lagen.Tekst("bottom_depth"));
            VoegCodesToe(lagen, laagCodes, laag.tekst);
            kolom.lagen.push_back(std::move(laag));
        }
    }

    // Sub-layers do not become layers themselves. The selected depth is that of the parent
    // interval, and the codes are added to the text of the parent layer with the sub-layer flag
    // set.
    void LeesSubLagen(TarvikKolom& kolom, const std::string& beschrijving) {
        std::string kolommen = "li.bottom_depth";
        for (const TarvikCode& code : subLaagCodesVoor)
            kolommen += std::string(",\tlis.") + code.kolom;
        // The carbonate class is in neither table, so it has to be selected separately for use in
        // the loop.
        kolommen += ",\tlis.CACO3_fraction_NEN5104_cd";
        for (const TarvikCode& code : subLaagCodesNa)
            kolommen += std::string(",\tlis.") + code.kolom;
        TarvikQuery subLagen(m_Verbinding,
                             "SELECT " + kolommen +
                                 " FROM lth_interval_vw li, lth_sublayer_vw lis  WHERE "
                                 "lis.parent_interval_dbk = li.interval_dbk  AND "
                                 "li.description_dbk = " +
                                 TarvikLiteral(beschrijving) + " ORDER BY li.bottom_depth ASC");
        Eis(subLagen, "lth_sublayer_vw");
        for (; !subLagen.Eind(); subLagen.Volgende()) {
            // The pointer refers into the layer list and stays valid because nothing is added to
            // that list here. A row without a matching layer is skipped.
            TarvikLaag* laag = kolom.LaagOp(TarvikGeheel(subLagen.Tekst("bottom_depth")));
            if (!laag)
                continue;
            // The three steps keep the carbonate item between the two groups of codes; one table
            // could not do this, as the value itself is changed as well.
            VoegCodesToe(subLagen, subLaagCodesVoor, laag->tekst, true);
            // A class "2" is written under code CA with the value "CA2". Trimming first ensures
            // that a field of blanks adds nothing, instead of a bare "CA".
            const std::string kalk = TrimStr(subLagen.Tekst("CACO3_fraction_NEN5104_cd"));
            if (!kalk.empty())
                AppendCode("CA", "CA" + kalk, laag->tekst, true);
            VoegCodesToe(subLagen, subLaagCodesNa, laag->tekst, true);
        }
    }

    // Remarks or the values of one category: each value goes to the layer of
    // its own row's bottom depth, a layer's values joined with "," as one
    // item, those of sub-intervals as a sub-layer item.
    void LeesGroepen(TarvikKolom& kolom, const std::string& beschrijving,
                     const std::string& waardeKolom, const std::string& tabel,
                     const std::string& koppeling, const std::string& extra, const char* code) {
        // The table, value column and link to the interval vary per call, but each value arrives
        // under the alias waarde, so the loop below serves remarks and categories alike. The
        // caller must use the same table alias in all these parts, such as lcv.
        TarvikQuery rijen(m_Verbinding,
                          "SELECT  li.bottom_depth," + waardeKolom +
                              " AS waarde,CASE WHEN li.parent_interval_dbk IS NULL THEN 0 ELSE 1 "
                              "END AS issub FROM lth_interval li, " +
                              tabel + " WHERE " + koppeling +
                              " = li.interval_dbk  AND li.parent_interval_dbk IS NULL" + extra +
                              "  AND li.description_dbk = " + TarvikLiteral(beschrijving) +
                              " ORDER BY li.bottom_depth ASC");
        Eis(rijen, tabel);
        // The map collects the values per key, and volgorde remembers the order in which the keys
        // first appeared. Rows (120, A), (120, B) and (250, C) give the lists "A,B" and "C",
        // written in the order 120, 250.
        std::map<std::pair<std::int32_t, bool>, std::string> lijsten;
        std::vector<std::pair<std::int32_t, bool>> volgorde;
        for (; !rijen.Eind(); rijen.Volgende()) {
            const std::string waarde = rijen.Tekst("waarde");
            // Skipping empty values prevents stray commas. It also makes an empty list a reliable
            // sign that its key is new, on which the check before volgorde.push_back depends.
            if (waarde.empty())
                continue;
            const std::pair<std::int32_t, bool> sleutel{TarvikGeheel(rijen.Tekst("bottom_depth")),
                                                        rijen.Geheel("issub") != 0};
            std::string& lijst = lijsten[sleutel];
            if (lijst.empty())
                volgorde.push_back(sleutel);
            lijst += (lijst.empty() ? "" : ",") + waarde;
        }
        // Writing starts only after all rows are read, so that each layer gets one complete item
        // per code. A list whose depth has no layer is dropped.
        for (const auto& sleutel : volgorde)
            if (TarvikLaag* laag = kolom.LaagOp(sleutel.first))
                AppendCode(code, lijsten[sleutel], laag->tekst, sleutel.second);
    }

    // Serves both models; the model code selects the rows, and the other arguments only set the
    // column's identity and the progress text. The flow is that of the lithology column: head
    // first, then layers by the key found in the head.
    void LeesLithostratigrafie(const char* naam, std::int32_t nummer, std::size_t definitie,
                               const std::string& model, const std::string& soort) {
        const std::size_t index = m_Object.kolommen.size();
        NieuweKolom(naam, nummer, definitie, "Lezen lithostratigrafie " + soort + " kop...");
        // The key is turned into a number and back, so that it stands in the statement as plain
        // digits without quotes.
        const std::string id = LongToStr(TarvikGeheel(m_Object.id));
        const std::string modelTekst = TarvikLiteral(model);
        // Shared by both forms of the statement, so the result columns and their aliases cannot
        // drift apart between databases.
        const std::string kolommen =
            "SELECT si.interpretation_dbk,  rso.organisation_nm as org_describer_nm,  "
            "rsi.interpreter_nm as describer_nm,  " +
            DatumKolom("si.interpretation_date", "description_date", m_bOracle) +
            ",  si.confidentiality_cd, si.remark,  " +
            DatumKolom("si.confidentiality_date", "confidentiality_date", m_bOracle) +
            ",  si.version_nr";
        // The two forms must keep the same meaning: (+) is Oracle's older notation for the LEFT
        // JOIN in the other branch. These outer joins keep an interpretation whose organisation or
        // interpreter is not in the reference tables. The description is joined normally, because
        // the borehole is only reachable through it.
        const std::string statement =
            m_bOracle ? kolommen +
                            "  FROM str_interpretation si, ref_str_organisation rso,  "
                            "ref_str_interpreter rsi, lth_description ld  WHERE "
                            "si.interpreter_org_nr = rso.organisation_nr (+)  AND "
                            "si.interpreter_nr = rsi.interpreter_nr (+)  AND si.description_dbk "
                            "= ld.description_dbk  AND si.model_cd = " +
                            modelTekst + "  AND ld.borehole_dbk = " + id +
                            " AND si.preferred_bln = 'J'  ORDER BY ld.borehole_dbk ASC"
                      : kolommen +
                            "  FROM str_interpretation si LEFT JOIN ref_str_organisation rso ON "
                            "si.interpreter_org_nr = rso.organisation_nr LEFT JOIN "
                            "ref_str_interpreter rsi ON si.interpreter_nr = rsi.interpreter_nr "
                            "JOIN lth_description ld ON si.description_dbk = ld.description_dbk "
                            " WHERE si.model_cd = " +
                            modelTekst + "  AND ld.borehole_dbk = " + id +
                            " AND si.preferred_bln = 'J'  ORDER BY ld.borehole_dbk ASC";
        std::string interpretatie;
        {
            // As with lithology, the block ends the head query before the layer query is opened.
            TarvikQuery kop(m_Verbinding, statement);
            Eis(kop, "str_interpretation");
            if (!kop.Eind()) {
                interpretatie = kop.Tekst("interpretation_dbk");
                VoegCodesToe(kop, interpretatieCodes, m_Object.kolommen[index].kop);
            }
        }
        Actie("Lezen lithostratigrafie " + soort + " lagen...");
        // A borehole without a preferred interpretation in this model keeps an empty column, so
        // the set of columns is the same for every borehole.
        if (interpretatie.empty())
            return;
        const std::string laagKolommen =
            "SELECT i.bottom_depth,  i.top_depth,  u.unit_cd AS unit_cd,  ua.unit_cd AS "
            "alt_unit_cd,  i.pushed_by_ice_cd,  i.internal_remark,  i.external_remark";
        const std::string interpretatieId = LongToStr(TarvikGeheel(interpretatie));
        // The model test on both unit joins belongs to the join: in Oracle by (+) on model_cd,
        // elsewhere in the ON part. Moved to a plain WHERE condition, it would drop each interval
        // that has no unit or no alternative unit, since their model_cd is then null.
        const std::string lagenStatement =
            m_bOracle
                ? laagKolommen +
                      "  FROM str_interval i, str_interpretation si, str_unit u, str_unit ua  "
                      "WHERE i.interpretation_dbk = si.interpretation_dbk  AND i.unit_dbk = "
                      "u.unit_dbk (+)  AND i.unit_alt_dbk = ua.unit_dbk (+)  AND si.model_cd = " +
                      modelTekst + "  AND u.model_cd (+) = " + modelTekst +
                      "  AND ua.model_cd (+) = " + modelTekst +
                      "  AND si.interpretation_dbk = " + interpretatieId +
                      "  ORDER BY si.interpretation_dbk ASC, i.bottom_depth ASC"
                : laagKolommen +
                      "  FROM str_interval i JOIN str_interpretation si ON i.interpretation_dbk "
                      "= si.interpretation_dbk LEFT JOIN str_unit u ON i.unit_dbk = u.unit_dbk "
                      "AND u.model_cd = " +
                      modelTekst +
                      " LEFT JOIN str_unit ua ON i.unit_alt_dbk = ua.unit_dbk AND "
                      "ua.model_cd = " +
                      modelTekst + "  WHERE si.model_cd = " + modelTekst +
                      "  AND si.interpretation_dbk = " + interpretatieId +
                      "  ORDER BY si.interpretation_dbk ASC, i.bottom_depth ASC";
        TarvikQuery lagen(m_Verbinding, lagenStatement);
        Eis(lagen, "str_interval");
        // Every interval row gives a layer, also when its unit is missing. The depth is not shown
        // during this loop; only the action text above announces it.
        for (; !lagen.Eind(); lagen.Volgende()) {
            TarvikLaag laag;
            laag.diepte = TarvikGeheel(lagen.Tekst("bottom_depth"));
            VoegCodesToe(lagen, stratigrafieCodes, laag.tekst);
            m_Object.kolommen[index].lagen.push_back(std::move(laag));
        }
    }

    // Reads the drilled intervals directly by borehole. There is no head query, so the head of
    // this column stays empty.
    void LeesBoormethode() {
        const std::size_t index = m_Object.kolommen.size();
        NieuweKolom("boormethode", 4, tarvik_definitie::boormethode, "Lezen boormethode kop...");
        Actie("Lezen boormethode lagen...");
        TarvikQuery lagen(m_Verbinding,
                          "SELECT bottom_depth,\ttop_depth,\tdrill_diameter,\tdrill_method_cd "
                          "FROM brh_drilled_interval  WHERE borehole_dbk = " +
                              TarvikLiteral(m_Object.id) + " ORDER BY bottom_depth ASC");
        Eis(lagen, "brh_drilled_interval");
        int rij = 0;
        for (; !lagen.Eind(); lagen.Volgende()) {
            const std::string onder = lagen.Tekst("bottom_depth");
            Diepte(onder, ++rij);
            // An interval from 0 to 0 has no length and gives no layer. The comparison is on text,
            // so it applies only when both depths arrive as exactly "0". The row has already been
            // counted for the progress display.
            if (onder == "0" && lagen.Tekst("top_depth") == "0")
                continue;
            TarvikLaag laag;
            laag.diepte = TarvikGeheel(onder);
            VoegCodesToe(lagen, boormethodeCodes, laag.tekst);
            m_Object.kolommen[index].lagen.push_back(std::move(laag));
        }
    }

    // The three references are borrowed from the caller of LeesBoringKolommen and must stay valid
    // until Lees returns.
    kzlClass_SetManager& m_Verbinding;
    TarvikObject& m_Object;
    ReadingFrame& m_Kader;
    bool m_bOracle;
};

} // namespace

void LeesBoringKolommen(kzlClass_SetManager& verbinding, TarvikObject& object,
                        ReadingFrame& kader) {
    // The reader is a temporary that lives for this one statement; all results go straight into
    // object. If an exception ends the reading halfway, the columns added up to then remain there.
    KolomLezer(verbinding, object, kader).Lees();
}
