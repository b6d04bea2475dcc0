/*
 * Turns XML files into borehole locations, one file per LeesObject call. Control runs from
 * ReadBoreholes, which finds the borehole nodes and checks their version, to ReadBorehole, which
 * makes the location, and on to ReadKolom and ReadFilters, which add the columns and have
 * ReadLagen fill them. Values are looked up by data object code and evaluated against the context
 * last set on the shared XmlAttribuutLezer, so SetContext has to come before Waarde or Lengte.
 * Failed files and unreadable numbers gather in two strings over all files, and Verslag joins
 * them.
 */
#include "plugins/templates/xml/xml_boring_lezer.h"

#include "framework/attribuut_waarde.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "framework/xml_document.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* vraagTitel = "DLV Sbb5 template";
constexpr const char* nogNiets = "<bezig met initialiseren>";
constexpr const char* boringen = "set/pointSurvey[borehole]";
constexpr const char* put = "borehole/well";
constexpr std::int32_t dataSoort = 1;
// Shared by the filter columns and the backfill column, which is why those two have to divide the
// column numbers between them.
constexpr std::int32_t kolomTypeFilter = 3;

} // namespace

// One column of a borehole other than the filters: its name, kind, data
// definition, element below the borehole, layer element and depth code (none:
// layers numbered in file order), and the actions shown while it is read.
struct XmlBoringLezer::Kolom {
    const char* naam;
    std::int32_t soort;
    Definitie definitie;
    const char* element;
    const char* laag;
    const char* diepte;
    const char* kopActie;
    const char* lagenActie;
};

XmlBoringLezer::XmlBoringLezer(std::vector<std::string> bestanden)
    : m_Bestanden(std::move(bestanden)) {}

// The names stand in the order of the enum Definitie, whose values are used to ask the frame for a
// definition. A change to one needs the same change in the other.
std::vector<DefinitieVraag> XmlBoringLezer::Definities() const {
    std::vector<DefinitieVraag> vragen;
    for (const char* naam : {"BORING", "SBB5 LITHOLOGIE", "SBB5 LITHOSTRATIGRAFIE", "OMSTORTING",
                             "FILTERSTELLINGEN", "MONSTERS", "BOORMETHODE"})
        vragen.push_back({naam, naam, vraagTitel});
    return vragen;
}

// Loads no file yet: that happens file by file in LeesObject. The frame is kept here because Actie
// writes through m_pKader.
std::optional<std::string> XmlBoringLezer::Open(ReadingFrame& kader) {
    m_pKader = &kader;
    Actie("Initialiseren van XML-objecten...", false);
    kader.ZetTekst(ReadingFrame::veldDiepte, nogNiets);
    Actie("Lezen XML-bestand...", false);
    return std::nullopt;
}

// Empty when both lists are empty. Each entry already ends in a line break, so the second block
// starts on its own line.
std::string XmlBoringLezer::Verslag() const {
    std::string verslag;
    if (!m_NietIngelezen.empty())
        verslag += "De volgende XML bestanden zijn niet ingelezen:\r\n" + m_NietIngelezen;
    if (!m_GeenGetallen.empty())
        verslag += "De volgende waarden zijn geen getal en niet ingelezen (een boring, filter of "
                   "laag zonder leesbare ligging of diepte ook niet):\r\n" +
                   m_GeenGetallen;
    return verslag;
}

// Needs m_pKader, so Open or LeesObject must have run. With leegmaken the detail and depth fields
// are blanked too, otherwise they would still show the previous borehole or layer beside the new
// action.
void XmlBoringLezer::Actie(const std::string& tekst, bool leegmaken) {
    m_pKader->ZetTekst(ReadingFrame::veldActie, tekst);
    if (leegmaken) {
        m_pKader->ZetTekst(ReadingFrame::veldDetail, "");
        m_pKader->ZetTekst(ReadingFrame::veldDiepte, "");
    }
    m_pKader->Verversen();
}

// The index must lie from 0 up to AantalObjecten() - 1; it is used on the list unchecked.
void XmlBoringLezer::LeesObject(int index, ReadingFrame& kader) {
    m_pKader = &kader;
    // Kept as a member because NoteerGeenGetallen names the file with every value it lists.
    m_Bestand = m_Bestanden[static_cast<std::size_t>(index)];
    kader.ZetTekst(ReadingFrame::veldBron, m_Bestand);
    kader.Verversen();
    kzlClass_XMLDocument document(kader.Ui());
    // The file is read in the encoding its declaration names.
    if (!document.Load(m_Bestand)) {
        // The file goes into the report and none of its boreholes is read.
        m_NietIngelezen += m_Bestand + "\r\n";
        kader.Mislukt();
        return;
    }
    XmlAttribuutLezer lezer(document, kader);
    ReadBoreholes(lezer);
}

void XmlBoringLezer::ReadBoreholes(XmlAttribuutLezer& lezer) {
    Actie("Zoeken naar boringen...", true);
    // Each borehole is read from its own node: the cost of one does not
    // depend on how many the file holds.
    const std::vector<XmlContext> gevonden = lezer.Children(lezer.Document(), boringen);
    const kzlClass_Datadefinitie* definitie = m_pKader->Definitie(boring);
    // The version check needs both data objects: XV gives the path of the version in the file,
    // XV#EXP carries the expected text as its description. If the definition lacks either, every
    // borehole is read unchecked.
    const kzlClass_DataObject* versie = definitie->ZoekDataObject("XV");
    const kzlClass_DataObject* verwacht = definitie->ZoekDataObject("XV#EXP");
    std::optional<std::string> afwijkend;
    for (const XmlContext& boringContext : gevonden) {
        if (versie && verwacht) {
            // The version is read per borehole, so the context must be this borehole before the
            // path is evaluated.
            lezer.SetContext(boringContext);
            const std::string tekst = lezer.GetXPathValue(versie->GetXPath());
            if (tekst != verwacht->GetOmschrijving()) {
                // A later deviating borehole overwrites an earlier one, so the message after the
                // loop names the last version found.
                afwijkend = tekst;
                continue;
            }
        }
        ReadBorehole(lezer, boringContext);
    }
    // A value here implies that verwacht was found, since it is set only inside the check above;
    // that is why verwacht can be used without a test.
    if (afwijkend)
        m_pKader->Ui().show("E\xE9n of meer boringen was niet beschreven volgens de verwachte "
                            "versie\nAangetroffen: " +
                                *afwijkend + "\nVerwacht: " + verwacht->GetOmschrijving(),
                            {}, platform::Buttons::Ok, platform::Icon::None);
}

// None means that the definition lacks the code, which lets the caller choose a default: an empty
// id in ReadBorehole, the sequence number in ReadFilters.
std::optional<std::string> XmlBoringLezer::Waarde(XmlAttribuutLezer& lezer, Definitie definitie,
                                                  const std::string& code) {
    const kzlClass_DataObject* object = m_pKader->Definitie(definitie)->ZoekDataObject(code);
    if (!object)
        return std::nullopt;
    return lezer.GetXPathValue(object->GetXPath());
}

// Callers give up on none but carry on with 0. A definition without "MA" therefore yields
// boreholes with ground level 0, while a ground level that is no number drops the borehole.
std::optional<std::int32_t> XmlBoringLezer::Lengte(XmlAttribuutLezer& lezer, Definitie definitie,
                                                   const std::string& code) {
    const kzlClass_Datadefinitie& def = *m_pKader->Definitie(definitie);
    const kzlClass_DataObject* object = def.ZoekDataObject(code);
    if (!object)
        return 0;
    // The unit is looked up among the data objects of the same definition, so a value and its unit
    // belong in one definition.
    return lezer.ToMillimeter(*object,
                              XmlAttribuutLezer::FindUnitObject(def.GetDataObjecten(), *object));
}

void XmlBoringLezer::ReadBorehole(XmlAttribuutLezer& lezer, const XmlContext& boringContext) {
    // Reset for each borehole, otherwise the backfill column could be numbered after the filters
    // of the previous one.
    m_AantalFilters = 0;
    lezer.SetContext(boringContext);
    // Position and depths are read before LocatieVoor is called, so a borehole that is skipped
    // leaves no half-filled location behind.
    const std::optional<std::int32_t> onderdiepte = Lengte(lezer, boring, "OD");
    const std::optional<std::int32_t> x = Lengte(lezer, boring, "XCO");
    const std::optional<std::int32_t> y = Lengte(lezer, boring, "YCO");
    const std::optional<std::int32_t> maaiveld = Lengte(lezer, boring, "MA");
    const std::string id = Waarde(lezer, boring, "BNR").value_or("");
    // A borehole is not drawn at a place or depth it does not give.
    if (!onderdiepte || !x || !y || !maaiveld) {
        NoteerGeenGetallen(lezer, id);
        return;
    }
    Actie("Maken locatie ...", true);
    m_pKader->ZetTekst(ReadingFrame::veldDetail, id);
    m_pKader->ZetTekst(ReadingFrame::veldObjectId, id);
    m_pKader->Verversen();

    kzlClass_Locatie* locatie = m_pKader->LocatieVoor(id);
    // Without a location the header and columns are skipped, but the unreadable values are still
    // noted below.
    if (locatie) {
        locatie->SetId(id);
        locatie->SetX(*x);
        locatie->SetY(*y);
        locatie->SetMaaiveld(*maaiveld, true);
        locatie->SetOnderdiepte(*onderdiepte);
        locatie->SetDataDefinitie(m_pKader->Definitie(boring));
        std::string kop;
        lezer.SetContext(boringContext);
        lezer.AddKopItem("OBJECT_TYPE", "Boring", kop);
        lezer.ReadElements(m_pKader->Definitie(boring)->GetDataObjecten(), kop, "");
        locatie->SetKopgegevens(kop);

        // The order of the rows is the order in which the columns are added. Filters have no row,
        // as their number varies per borehole; ReadFilters runs just before the backfill row.
        const Kolom kolommen[] = {
            {"lithologie", 1, lithologie, "borehole/lithoDescr", "lithoInterval", "LDO",
             "Lezen lithologie kopgegevens...", "Lezen lithologie lagen..."},
            {"lithostratigrafie", 2, lithostratigrafie, "borehole/lithostratDescr",
             "lithostratInterval", "SDO", "Lezen lithostratigrafie kopgegevens...",
             "Lezen lithostratigrafie lagen..."},
            {"omstorting", kolomTypeFilter, omstorting, "borehole/wellCompletion",
             "wellCompletionIntval", "LDO", "Lezen omstorting...", "Lezen omstorting lagen..."},
            {"monsters", 4, monsters, "borehole/sampling", "sample", nullptr,
             "Lezen monsternames...", "Lezen monsters..."},
            {"boormethode", 5, methode, "borehole/drillMethod", "drillMethodInterval", "LDO",
             "Lezen boormethode...", "Lezen boormethode lagen..."},
        };
        for (const Kolom& kolom : kolommen) {
            // The backfill follows the filters and is numbered after them.
            if (kolom.definitie == omstorting) {
                Actie("Lezen filterstellingen...", true);
                ReadFilters(lezer, boringContext, *locatie);
            }
            ReadKolom(lezer, kolom, boringContext, *locatie, *maaiveld);
        }
    }
    NoteerGeenGetallen(lezer, id);
}

// Called on both ways out of ReadBorehole, so that values are listed under the borehole they came
// from.
void XmlBoringLezer::NoteerGeenGetallen(XmlAttribuutLezer& lezer, const std::string& id) {
    for (const std::string& waarde : lezer.NeemGeenGetallen())
        m_GeenGetallen += m_Bestand + ", boring '" + id + "', " + waarde + "\r\n";
}

// Leaves the reader's context on the given element. A caller that goes on with another node must
// set the context again.
std::string XmlBoringLezer::ReadKop(XmlAttribuutLezer& lezer, Definitie definitie,
                                    const XmlContext& element, const std::string& prefix) {
    lezer.SetContext(element);
    std::string kop;
    lezer.ReadElements(m_pKader->Definitie(definitie)->GetDataObjecten(), kop, prefix);
    return kop;
}

void XmlBoringLezer::ReadKolom(XmlAttribuutLezer& lezer, const Kolom& kolom,
                               const XmlContext& boringContext, kzlClass_Locatie& locatie,
                               std::int32_t maaiveld) {
    Actie(kolom.kopActie, true);
    auto kolomData = std::make_unique<kzlClass_KolomData>();
    kolomData->SetNaam(kolom.naam);
    kolomData->SetDataType(std::string(attribuut_type::text));
    kolomData->SetKolomType(kolom.soort);
    // With three filters the backfill becomes column 4, without filters column 1. The other kinds
    // have one column each and take number 1.
    kolomData->SetKolomNummer(kolom.definitie == omstorting ? m_AantalFilters + 1 : 1);
    kolomData->SetDataSoort(dataSoort);
    kolomData->SetDatadefinitie(m_pKader->Definitie(kolom.definitie));
    kolomData->SetMaaiveld(maaiveld);
    const XmlContext element = lezer.Child(boringContext, kolom.element);
    kolomData->SetKolomKopTekst(ReadKop(lezer, kolom.definitie, element, "KOLOMKOP"));
    // The location takes over the column here and kolomData is empty afterwards, so the layers are
    // added through the returned pointer.
    kzlClass_KolomData* toegevoegd = locatie.AddKolomGroepTekst(std::move(kolomData), "");
    Actie(kolom.lagenActie, false);
    ReadLagen(lezer, element, kolom.laag, kolom.diepte, kolom.definitie, *toegevoegd);
}

void XmlBoringLezer::ReadFilters(XmlAttribuutLezer& lezer, const XmlContext& boringContext,
                                 kzlClass_Locatie& locatie) {
    const XmlContext putContext = lezer.Child(boringContext, put);
    const std::vector<XmlContext> piezometers = lezer.Children(putContext, "piezometer");
    // Counts all piezometers, also those skipped below. If the second of three is skipped, the
    // filters keep numbers 1 and 3 and the backfill still gets 4.
    m_AantalFilters = static_cast<int>(piezometers.size());
    for (int i = 1; i <= m_AantalFilters; ++i) {
        const XmlContext& filter = piezometers[static_cast<std::size_t>(i - 1)];
        lezer.SetContext(filter);
        auto kolomData = std::make_unique<kzlClass_KolomData>();
        // The sequence number stands in only when the definition has no such data object; a value
        // from the file is used as it is.
        const std::string naam = Waarde(lezer, filters, "kolomkop:NRB").value_or(std::to_string(i));
        const std::optional<std::int32_t> referentie = Lengte(lezer, filters, "kolomkop:BPB");
        if (!referentie)
            continue;
        // The reference level counts from ground level unless its reference reads NAP, in any case
        // and with blanks around it. With a ground level of 2000, a value of 500 becomes 2500, but
        // stays 500 for "nap". It also stays as it is when the definition has no BPBR.
        std::int32_t niveau = *referentie;
        const std::optional<std::string> vanaf = Waarde(lezer, filters, "kolomkop:BPBR");
        if (vanaf && ToUpper(TrimStr(*vanaf)) != "NAP")
            niveau += locatie.GetMaaiveld();
        kolomData->SetNaam(naam);
        kolomData->SetDataType(std::string(attribuut_type::text));
        kolomData->SetKolomType(kolomTypeFilter);
        kolomData->SetKolomNummer(i);
        kolomData->SetDataSoort(dataSoort);
        kolomData->SetDatadefinitie(m_pKader->Definitie(filters));
        kolomData->SetMaaiveld(niveau);
        kolomData->SetKolomKopTekst(ReadKop(lezer, filters, filter, "KOLOMKOP"));
        // The group text comes from the well, not from the piezometer, so the filters of one
        // borehole are given the same group.
        const std::string groep = ReadKop(lezer, filters, putContext, "KOLOMGROEP");
        kzlClass_KolomData* toegevoegd = locatie.AddKolomGroepTekst(std::move(kolomData), groep);
        // Reading the group text moved the context to the well; this puts it back on the filter.
        lezer.SetContext(filter);
        ReadLagen(lezer, filter, "piezometerComponent", "BOD", filters, *toegevoegd);
        m_pKader->Verversen();
    }
}

// The layers are first collected in order of depth and only then handed to the column, because the
// file may list them in another order.
void XmlBoringLezer::ReadLagen(XmlAttribuutLezer& lezer, const XmlContext& element,
                               const std::string& kind, const char* diepteCode, Definitie definitie,
                               kzlClass_KolomData& kolomData) {
    std::vector<std::unique_ptr<kzlClass_AttribuutWaarde>> lagen;
    int i = 0;
    for (const XmlContext& laag : lezer.Children(element, kind)) {
        ++i;
        lezer.SetContext(laag);
        // Without a depth code the position in the file serves as depth: 1, 2, 3 and so on, which
        // keeps file order.
        const std::optional<std::int32_t> diepte =
            diepteCode ? Lengte(lezer, definitie, diepteCode) : i;
        // A layer without a readable depth is left out; the others are still read.
        if (!diepte)
            continue;
        const std::int32_t code = *diepte;
        m_pKader->ZetTekst(ReadingFrame::veldDiepte, std::to_string(code));
        m_pKader->Verversen();
        auto waarde =
            std::make_unique<kzlClass_AttribuutWaarde>(code, ReadKop(lezer, definitie, laag, ""));
        // Layers of equal depth keep their order in the file.
        const auto plaats = std::upper_bound(
            lagen.begin(), lagen.end(), code,
            [](std::int32_t diepte, const auto& andere) { return diepte < andere->GetCode(); });
        lagen.insert(plaats, std::move(waarde));
        m_pKader->Verversen();
    }
    for (auto& laag : lagen) {
        // The type has to be set before the move, which leaves the pointer empty.
        laag->SetDataType(kolomData.GetDataType());
        kolomData.AddAttribuut(std::move(laag));
    }
}
