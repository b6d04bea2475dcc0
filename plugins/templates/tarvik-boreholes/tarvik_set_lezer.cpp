/*
 * Reads the objects of one section set or selection set from the Tarvik database and puts them on
 * the map, one object per step. Open looks up the set and fills m_Objecten, so it has to run
 * before LeesObject, which takes one identifier by its index. LeesObject finds out by counting
 * rows whether that is a borehole or a sounding, has header and columns read into a TarvikObject
 * and passes it to Maak, which builds the location. Remarks on single objects gather in m_Verslag,
 * while a lost connection ends the whole reading.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_set_lezer.h"

#include "framework/attribuut_waarde.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/kolom_data.h"
#include "plugins/templates/tarvik-boreholes/tarvik_boring_kolommen.h"
#include "plugins/templates/tarvik-boreholes/tarvik_kop.h"
#include "plugins/templates/tarvik-boreholes/tarvik_sondering_curves.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

#include <memory>

namespace {

constexpr const char* nogNiets = "<bezig met initialiseren>";
constexpr const char* dlvTitel = "DLV Sbb5 template";
constexpr const char* tarvikTitel = "Tarvik Sbb5 template";

} // namespace

TarvikSetLezer::TarvikSetLezer(kzlClass_SetManager& verbinding, std::int32_t sectieSet,
                               std::int32_t selectieSet)
    : m_Verbinding(verbinding), m_SectieSet(sectieSet), m_SelectieSet(selectieSet) {}

// Maak takes definitions back from the frame through kader.Definitie, one for each column and one
// for the location itself.
std::vector<DefinitieVraag> TarvikSetLezer::Definities() const {
    return {{"BORING", "BORING", dlvTitel},
            {"SONDERING", "SONDERING", dlvTitel},
            {"SBB5 LITHOLOGIE", "SBB5 LITHOLOGIE", tarvikTitel},
            {"SBB5 LITHOSTRATIGRAFIE 1975", "SBB5 LITHOSTRATIGRAFIE 1975", tarvikTitel},
            {"SBB5 LITHOSTRATIGRAFIE", "SBB5 LITHOSTRATIGRAFIE", tarvikTitel},
            {"BOORMETHODE", "BOORMETHODE", tarvikTitel},
            {"BOORGATMETING", "BOORGATMETING", tarvikTitel},
            {"SDS 3.2 SONDERINGCURVE", "SDS 3.2 Sonderingcurve", tarvikTitel}};
}

// Returns a message when the reading cannot go on. An empty set also returns nothing, just as
// success does, so the caller has to ask IsLeeg to tell the two apart.
std::optional<std::string> TarvikSetLezer::Open(ReadingFrame& kader) {
    // The section set wins if both identifiers are filled in, since only m_SectieSet is tested,
    // here and in Maak.
    const bool sectie = m_SectieSet != 0;
    const std::string id = IntToStr(sectie ? m_SectieSet : m_SelectieSet);
    kader.ZetTekst(ReadingFrame::veldActie,
                   sectie ? "Lezen sectie set..." : "Lezen selectie set...");
    kader.ZetTekst(ReadingFrame::veldObjectId, nogNiets);
    kader.ZetTekst(ReadingFrame::veldDiepte, nogNiets);
    kader.ZetTekst(ReadingFrame::veldBronLabel, sectie ? "Sectie" : "Selectie");
    kader.Verversen();
    {
        TarvikQuery naam(m_Verbinding,
                         "SELECT set_nm FROM select_set WHERE select_set_dbk = " + id);
        const std::string setNaam = naam.Tekst(0L);
        // An empty name only puts an error text in the source field; the objects are read all the
        // same.
        kader.ZetTekst(ReadingFrame::veldBron, setNaam.empty() ? "Fout! <GSSD-001>" : setNaam);
    }
    kader.ZetTekst(ReadingFrame::veldActie,
                   sectie ? "Lezen sectie set objecten..." : "Lezen selectie set objecten...");
    kader.Verversen();
    // Only a section set has an order of its own. It matters because Maak appends a point to the
    // profile line for each object as it comes by.
    TarvikQuery objecten(m_Verbinding, sectie ? "SELECT object_dbk FROM section_set_object  WHERE "
                                                "section_set_dbk = " +
                                                    id + " ORDER BY sequence_nr ASC"
                                              : "SELECT object_dbk FROM select_set_object  WHERE "
                                                "select_set_dbk = " +
                                                    id);
    if (objecten.Mislukt()) {
        const std::string reden = TarvikLaatsteFout(m_Verbinding);
        // A lost connection has its own message. Otherwise the database's reason is added after a
        // colon, or a full stop when it gave none.
        if (std::optional<std::string> verbroken = TarvikVerbindingVerbroken(m_Verbinding))
            return verbroken;
        return "De objecten van de gekozen set konden niet worden gelezen" +
               (reden.empty() ? std::string(".") : ": " + reden);
    }
    // All identifiers are gathered before the first step, so that AantalObjecten gives the full
    // count and LeesObject can work by index.
    for (; !objecten.Eind(); objecten.Volgende())
        m_Objecten.push_back(objecten.Tekst("object_dbk"));
    if (m_Objecten.empty()) {
        m_bLeeg = true;
        kader.Ui().show(sectie ? "De gekozen sectie set is leeg"
                               : "De gekozen selectie set is leeg",
                        {}, platform::Buttons::Ok, platform::Icon::Information);
        return std::nullopt;
    }
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen object...");
    kader.ZetTekst(ReadingFrame::veldObjectId, "<initialiseren>");
    return std::nullopt;
}

// A failed count throws instead of giving false; otherwise LeesObject would take an unreadable
// table for one without the object and go on to the next kind.
bool TarvikSetLezer::Telt(const std::string& statement) {
    TarvikQuery aantal(m_Verbinding, statement);
    if (aantal.Mislukt())
        throw TarvikLeesFout(statement);
    return StrToInt(aantal.Tekst(0L)) > 0;
}

// The index is not checked here: it has to lie from 0 up to but not including AantalObjecten. The
// outcome is a location made by Maak, a remark in the report, a silent pass for a virtual point,
// or the end of the reading.
void TarvikSetLezer::LeesObject(int index, ReadingFrame& kader) {
    TarvikObject object;
    object.id = m_Objecten[static_cast<std::size_t>(index)];
    kader.ZetTekst(ReadingFrame::veldActie, "Lezen object...");
    const std::string waarde = TarvikLiteral(object.id);
    try {
        // The order of the counts decides the kind. An object with a row in lth_description is a
        // borehole, even if con_pentr_tst has it too; a sounding takes two counts and a virtual
        // point three. Only when all three find nothing does the report get a line.
        if (!Telt("SELECT count(*)  FROM lth_description  WHERE BOREHOLE_DBK = " + waarde)) {
            if (!Telt("SELECT count(*)  FROM con_pentr_tst  WHERE PENTR_TST_DBK = " + waarde)) {
                if (!Telt("SELECT count(*)  FROM loc_virtual_point  WHERE virtual_point_dbk = " +
                          waarde))
                    m_Verslag += "Dit object uit de selectie set ('" + object.id +
                                 "') is geen boring of sondering.\r\nHet object wordt "
                                 "genegeerd.\r\n";
                return;
            }
            object.sondering = true;
        }
        kader.ZetTekst(ReadingFrame::veldActie, "Lezen locatie gegevens...");
        kader.ZetTekst(ReadingFrame::veldDiepte, "");
        kader.Verversen();
        // Without a usable header the object ends here, before anything is put on the map.
        if (!LeesTarvikKop(m_Verbinding, object, m_Verslag))
            return;
        // The identification is known only after the header has been read and may differ from
        // object.id, for instance when a borehole goes by an alias. The report lines in this
        // function keep to object.id.
        kader.ZetTekst(ReadingFrame::veldObjectId, object.sondering
                                                       ? object.identificatie + " (sondering)"
                                                       : object.identificatie + " (boring)");
        kader.Verversen();
        if (object.sondering)
            LeesSonderingCurves(m_Verbinding, object, kader, m_Verslag);
        else
            LeesBoringKolommen(m_Verbinding, object, kader);
    } catch (const TarvikLeesFout& fout) {
        const std::string reden = TarvikLaatsteFout(m_Verbinding);
        // Gone, no later object can be read either.
        if (const std::optional<std::string> verbroken = TarvikVerbindingVerbroken(m_Verbinding)) {
            // Stops the entire reading, whereas the failure below costs only this one object.
            kader.Afbreken(*verbroken);
            return;
        }
        // The object may be half filled by now. Returning without Maak keeps a location with
        // missing columns off the map, and the next step starts with a fresh TarvikObject.
        m_Verslag += "Object '" + object.id + "' kon niet worden gelezen (" + fout.what() +
                     (reden.empty() ? "" : ": " + reden) +
                     ").\r\nHet object wordt overgeslagen.\r\n";
        kader.Mislukt();
        return;
    }
    Maak(object, kader);
}

void TarvikSetLezer::Maak(const TarvikObject& object, ReadingFrame& kader) {
    kzlClass_Locatie* locatie = kader.LocatieVoor(object.identificatie);
    // When the frame gives no location for this identification, the object is dropped without a
    // remark.
    if (!locatie)
        return;
    locatie->SetKopgegevens(object.kop);
    locatie->SetId(object.identificatie);
    // From metres to millimetres: 155000 becomes 155000000.
    locatie->SetX(object.x * 1000);
    locatie->SetY(object.y * 1000);
    for (const TarvikKolom& kolom : object.kolommen) {
        auto kolomData = std::make_unique<kzlClass_KolomData>();
        kolomData->SetNaam(kolom.naam);
        kolomData->SetDataType(std::string(attribuut_type::text));
        kolomData->SetKolomType(1);
        kolomData->SetKolomNummer(kolom.nummer);
        kolomData->SetDataSoort(kolom.dataSoort);
        kolomData->SetDatadefinitie(kader.Definitie(kolom.definitie));
        kolomData->SetMaaiveld(object.maaiveld);
        kolomData->SetKolomKopTekst(kolom.kop);
        for (const TarvikLaag& laag : kolom.lagen) {
            auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(laag.diepte, laag.tekst);
            // Each value takes the type of its column, so the two cannot differ.
            waarde->SetDataType(kolomData->GetDataType());
            kolomData->AddAttribuut(std::move(waarde));
        }
        locatie->AddKolomGroepTekst(std::move(kolomData), "");
    }
    locatie->SetMaaiveld(object.maaiveld, true);
    locatie->SetOnderdiepte(object.onderdiepte);
    locatie->SetDataDefinitie(kader.Definitie(tarvik_definitie::boring));
    kzlClass_Profiellijn* lijn = kader.Kaart().GetProfiellijn();
    // A selection set leaves the profile line alone, and so does a map that has no line.
    if (m_SectieSet != 0 && lijn) {
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        punt->SetPositie(object.x * 1000, object.y * 1000, object.maaiveld);
        punt->SetOnderdiepte(object.onderdiepte);
        // The line takes over the point and returns it, so that the location can be attached to
        // it. The location is passed as a plain pointer, because the point does not become its
        // owner here.
        lijn->AddProfielLocatie(std::move(punt))->AddLocatie(locatie);
    }
}
