/*
 * Reads one borehole from an XML file into column data, taking its values through the XPaths of
 * the data definitions' data objects. LeesBoringXml finds the borehole and calls LeesKolom once
 * for the lithology and once per filter. LeesKolom in turn uses LeesKop for the header text of the
 * column and of each layer. Missing values do not stop the reading: they end up as empty text or
 * zero.
 */
#include "plugins/columns/tests/support/boring_xml.h"

#include "framework/helpers/text_helpers.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_type.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"

#include <algorithm>
#include <cctype>

namespace {

using platform::xml::Node;

std::string Hoofdletters(std::string tekst) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tekst;
}

// An XPath that throws gives the same empty string as an absent value, so callers cannot tell them
// apart: VoegToe leaves such a value out and Getal turns it into 0.
std::string Waarde(const Node& context, const std::string& xpath) {
    try {
        return TrimStr(context.evaluate(xpath));
    } catch (const std::exception&) {
        return {};
    }
}

// stol reads the leading whole number and ignores what follows, so "800.5" gives 800. Empty,
// non-numeric or too large text throws and becomes 0.
std::int32_t Getal(const std::string& tekst) {
    try {
        return static_cast<std::int32_t>(std::stol(tekst));
    } catch (const std::exception&) {
        return 0;
    }
}

// NAME=value, quoted when the value holds a blank; empty values left out.
void VoegToe(std::string& kop, const std::string& naam, const std::string& waarde) {
    if (waarde.empty())
        return;
    if (!kop.empty() && kop.back() != ' ')
        kop += ' ';
    kop += naam + "=" + (waarde.find(' ') == std::string::npos ? waarde : "'" + waarde + "'");
}

// The header data of the definition's data objects below the element: with
// a prefix only the objects "prefix:CODE", without one only plain codes; a
// "kenmerkgroep" object opens a group whose members "GROUP.MEMBER" are read
// per instance and written GROUP=[...],[...].
std::string LeesKop(const Node& element, const kzlClass_Datadefinitie& definitie,
                    const std::string& prefix) {
    std::string kop;
    std::string groep;
    std::vector<Node> instanties;
    std::vector<std::string> instantieTeksten;
    // Writes the open group and resets all three group variables, so that an empty groep again
    // means that no group is open. Instance texts "MATE=ZW SRT=HUMUS" and "SRT=KLEI" under BIJM
    // become "BIJM=[MATE=ZW SRT=HUMUS],[SRT=KLEI]". Instances without values are skipped, and a
    // group with none at all leaves kop unchanged.
    auto sluitGroep = [&] {
        std::string tekst;
        for (const std::string& instantie : instantieTeksten)
            if (!instantie.empty())
                tekst += (tekst.empty() ? "[" : ",[") + instantie + "]";
        if (!tekst.empty())
            kop += (kop.empty() ? "" : " ") + groep + "=" + tekst;
        groep.clear();
        instanties.clear();
        instantieTeksten.clear();
    };
    // The order of the data objects matters: members are recognised only while their group is
    // open, and the next accepted object that is not a member closes it. Objects skipped by the
    // two filters below leave the group open.
    for (const kzlClass_DataObject* object : definitie.GetDataObjecten()) {
        const std::string code = TrimStr(object->GetNaam());
        const std::string hoofd = Hoofdletters(code);
        // The prefix is compared in capitals, so "kolomkop:BPB" passes for the prefix "KOLOMKOP".
        // Without a prefix, a code containing a colon is skipped.
        if (prefix.empty() ? code.find(':') != std::string::npos
                           : hoofd.find(Hoofdletters(prefix) + ":") == std::string::npos)
            continue;
        if (hoofd.ends_with("#UOM"))
            continue;
        if (!groep.empty() && code.starts_with(groep + ".")) {
            // instanties and instantieTeksten run parallel: value k is read relative to instance
            // node k and added to text k. For group "BIJM" the member "BIJM.SRT" is written as
            // "SRT".
            for (std::size_t k = 0; k < instanties.size(); ++k)
                VoegToe(instantieTeksten[k], code.substr(groep.size() + 1),
                        Waarde(instanties[k], object->GetXPath()));
            continue;
        }
        if (!groep.empty())
            sluitGroep();
        // The group's own XPath selects its instances. When it selects none the group still opens,
        // so its members are consumed here instead of being written as plain values.
        if (object->GetDataType() && object->GetDataType()->GetNaam() == "kenmerkgroep") {
            groep = code;
            instanties = element.selectNodes(object->GetXPath());
            instantieTeksten.assign(instanties.size(), std::string());
            continue;
        }
        // Strips the prefix: "kolomkop:BPB" is written as "BPB". In a code without a colon rfind
        // gives npos, which plus one wraps to 0 and keeps the whole code.
        if (!object->GetXPath().empty())
            VoegToe(kop, code.substr(code.rfind(':') + 1), Waarde(element, object->GetXPath()));
    }
    // A group at the end of the list has no following object to close it, so it is written here.
    if (!groep.empty())
        sluitGroep();
    return kop;
}

// A column data of the definition with the element's header data and one
// value per layer child, ordered by the depth code (equal depths keep their
// file order).
std::unique_ptr<kzlClass_KolomData>
LeesKolom(const Node& element, kzlClass_Datadefinitie& definitie, const std::string& naam,
          const std::string& laagKind, const std::string& diepteCode, std::int32_t referentie) {
    auto data = std::make_unique<kzlClass_KolomData>();
    data->SetNaam(naam);
    data->SetDataType("BSTR");
    data->SetDatadefinitie(&definitie);
    data->SetMaaiveld(referentie);
    data->SetGeprojecteerdMaaiveld(referentie);
    data->SetKolomKopTekst(LeesKop(element, definitie, "KOLOMKOP"));
    const kzlClass_DataObject* diepte = definitie.ZoekDataObject(diepteCode);
    std::vector<std::unique_ptr<kzlClass_AttribuutWaarde>> lagen;
    for (const Node& laag : element.selectNodes(laagKind)) {
        // Without the depth object in the definition each layer gets code 0, and the layers then
        // stay in file order.
        const std::int32_t code = diepte ? Getal(Waarde(laag, diepte->GetXPath())) : 0;
        auto waarde =
            std::make_unique<kzlClass_AttribuutWaarde>(code, LeesKop(laag, definitie, ""));
        waarde->SetDataType("BSTR");
        // upper_bound gives the place after any equal code, which keeps the file order for equal
        // depths. Codes read as 3500, 800, 800 end as 800, 800, 3500, with the two 800 layers in
        // the order read.
        const auto plek = std::upper_bound(
            lagen.begin(), lagen.end(), code,
            [](std::int32_t c, const auto& bestaand) { return c < bestaand->GetCode(); });
        lagen.insert(plek, std::move(waarde));
    }
    // Handed over only after sorting, since a layer read later may belong in front; ownership
    // moves to the column data.
    for (auto& laag : lagen)
        data->AddAttribuut(std::move(laag));
    return data;
}

} // namespace

BoringXml LeesBoringXml(const std::filesystem::path& bestand, const std::string& identificatie,
                        kzlClass_Definities& definities) {
    BoringXml boring;
    platform::xml::Document document;
    kzlClass_Datadefinitie* locatie = definities.ZoekDatadefinitie("Boring", "");
    kzlClass_Datadefinitie* lithologie = definities.ZoekDatadefinitie("Sbb5 lithologie", "");
    kzlClass_Datadefinitie* filters = definities.ZoekDatadefinitie("Filterstellingen", "");
    // The file and all three definitions are required; if one is lacking, the empty result goes
    // back before any borehole is looked at.
    if (!document.load(bestand) || !locatie || !lithologie || !filters)
        return boring;
    for (const Node& punt : document.node().selectNodes("/set/pointSurvey")) {
        const kzlClass_DataObject* bnr = locatie->ZoekDataObject("BNR");
        if (!bnr || Waarde(punt, bnr->GetXPath()) != identificatie)
            continue;
        boring.identificatie = identificatie;
        boring.maaiveld = Getal(Waarde(punt, locatie->ZoekDataObject("MA")->GetXPath()));
        boring.onderdiepte = Getal(Waarde(punt, locatie->ZoekDataObject("OD")->GetXPath()));
        // A borehole without this element keeps a null lithologie while its other data is still
        // read, so callers must check the pointer.
        const Node beschrijving = punt.selectSingleNode("borehole/lithoDescr");
        if (beschrijving)
            boring.lithologie = LeesKolom(beschrijving, *lithologie, "lithologie", "lithoInterval",
                                          "LDO", boring.maaiveld);
        const kzlClass_DataObject* referentie = filters->ZoekDataObject("kolomkop:BPB");
        int nummer = 0;
        for (const Node& filter : punt.selectNodes("borehole/well/piezometer")) {
            const std::int32_t niveau =
                referentie ? Getal(Waarde(filter, referentie->GetXPath())) : 0;
            // Filters are numbered from 1 in file order, and the same number serves as the
            // column's name and as its column number.
            boring.filters.push_back(LeesKolom(filter, *filters, std::to_string(++nummer),
                                               "piezometerComponent", "BOD", niveau));
            boring.filters.back()->SetKolomType(3);
            boring.filters.back()->SetKolomNummer(nummer);
        }
        break;
    }
    return boring;
}
