/*
 * Turns the data objects of a definition into header text by evaluating their XPaths against a
 * context element. ReadElements walks the list and gets each value through Waarde, which takes the
 * text as it stands or, when a unit object exists, goes through ToMillimeter. Texts that are no
 * number are gathered in m_GeenGetallen until the caller takes them. Expressions that give "NaN"
 * are evaluated again on a second copy of the document, built on first need and then kept, so
 * later changes to the loaded document do not reach it. SetContext must come before ReadElements
 * and the overloads without a context.
 */
#include "plugins/templates/xml/xml_attribuut_lezer.h"

#include "framework/helpers/text_helpers.h"
#include "framework/xml_document.h"
#include "platform/text.h"
#include "plugins/templates/common/afronden.h"
#include "plugins/templates/common/append_code.h"
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/xml/xml_gelezen_paden.h"
#include "plugins/templates/xml/xml_getal.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_type.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* eenheidAchtervoegsel = "#UOM";
constexpr const char* groepType = "kenmerkgroep";

// Compares exactly, so the caller trims and uppercases first. Every other unit, the empty text
// included, counts as 1.
double Factor(const std::string& eenheid) {
    if (eenheid == "METER")
        return 1000;
    if (eenheid == "CENTIMETER")
        return 10;
    return 1;
}

// Cuts at the last colon: "a:b:C" gives "C".
std::string ZonderVoorvoegsel(const std::string& code) {
    const std::size_t dubbelepunt = code.rfind(':');
    return dubbelepunt == std::string::npos ? code : code.substr(dubbelepunt + 1);
}

std::string Samengevoegd(const std::vector<std::string>& waarden) {
    std::string tekst;
    // The comma is added before the "--" test, so an empty value keeps its place: "1", "--", "3"
    // gives "1,,3".
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        if (i > 0)
            tekst += ",";
        if (TrimStr(waarden[i]) != "--")
            tekst += waarden[i];
    }
    return tekst;
}

// The element a text stands in, below the borehole being read:
// "borehole/lithoDescr/lithoInterval[3]/baseDepth".
std::string Element(const std::string& context, std::string pad) {
    // Drops everything up to the first indexed element. Context
    // "/file/borehole[position()=1]/layer[position()=3]" with path "./depth/text()" gives
    // "layer[3]/depth"; a context with no "]/" leaves only the path.
    const std::size_t boring = context.find("]/");
    std::string element = boring == std::string::npos ? std::string() : context.substr(boring + 2);
    if (pad.starts_with("./"))
        pad.erase(0, 2);
    // 7 is the length of "/text()".
    if (pad.ends_with("/text()"))
        pad.resize(pad.size() - 7);
    element += (element.empty() ? "" : "/") + pad;
    return ReplaceStr(element, "[position()=", "[");
}

} // namespace

// An attribute group being read: its name, its instances and the header text
// gathered per instance.
struct XmlAttribuutLezer::Groep {
    std::string naam;
    std::vector<XmlContext> instanties;
    // Runs parallel to instanties: index k in both is the same instance.
    std::vector<std::string> teksten;
    // An empty name is the only mark of "no group", which is why SluitGroep resets the whole
    // struct.
    bool IsOpen() const { return !naam.empty(); }
};

XmlAttribuutLezer::XmlAttribuutLezer(kzlClass_XMLDocument& document, ReadingFrame& kader)
    : m_Document(document), m_Kader(kader) {}

// Defined here because the unique_ptr member needs the complete document class to delete it, and
// the header only declares that class.
XmlAttribuutLezer::~XmlAttribuutLezer() = default;

XmlContext XmlAttribuutLezer::Document() const {
    return {m_Document.DocumentNode(), ""};
}

XmlContext XmlAttribuutLezer::Child(const XmlContext& context, const std::string& path) {
    // The XPath is filled in even when no node is found, so a message can still name the absent
    // element.
    XmlContext child{{}, context.xpath + "/" + path};
    if (context.node) {
        const platform::xml::NodeList nodes = m_Document.SelectNodes(context.node, path, nullptr);
        if (!nodes.empty())
            child.node = nodes.front();
    }
    return child;
}

std::vector<XmlContext> XmlAttribuutLezer::Children(const XmlContext& context,
                                                    const std::string& path) {
    std::vector<XmlContext> children;
    if (!context.node)
        return children;
    // The size before the push plus one gives the position, counted from 1 as XPath does.
    for (const platform::xml::Node& node : m_Document.SelectNodes(context.node, path, nullptr))
        children.push_back({node, context.xpath + "/" + path +
                                      "[position()=" + std::to_string(children.size() + 1) + "]"});
    return children;
}

std::string XmlAttribuutLezer::GetXPathValue(const std::string& xpath) {
    return GetXPathValue(xpath, m_Context);
}

std::string XmlAttribuutLezer::GetXPathValue(const std::string& xpath, const XmlContext& context) {
    // The loaded document is asked first, so a plain path returns its text unchanged, "1,25"
    // included. Only arithmetic fails on it: "round(baseDepth * 1000)" gives "NaN" here and 1250
    // from the copy.
    std::string tekst = Samengevoegd(m_Document.GetNodeValues(context.node, xpath, nullptr));
    // XPath reads neither a decimal comma nor "~" as a number.
    if (tekst == "NaN") {
        kzlClass_XMLDocument& getallen = Getallen();
        // The context node belongs to the loaded document's tree, so its counterpart in the copy
        // has to be looked up first.
        tekst = Samengevoegd(getallen.GetNodeValues(InGetallen(context.node), xpath, nullptr));
    }
    return tekst == "NaN" ? std::string() : tekst;
}

kzlClass_XMLDocument& XmlAttribuutLezer::Getallen() {
    using platform::xml::Node;
    using platform::xml::NodeKind;
    if (m_pGetallen)
        return *m_pGetallen;
    m_pGetallen = std::make_unique<kzlClass_XMLDocument>(m_Kader.Ui());
    m_pGetallen->LoadXML(m_Document.GetXML(), false);
    // Rewrites "~1,5" as "-1.5" and leaves a text that is no number alone, so expressions over it
    // still give "NaN".
    const auto alsGetal = [](const Node& knoop) {
        if (const std::optional<std::string> waarde = knoop.value())
            if (const std::optional<double> getal = LeesGetal(*waarde))
                knoop.setValue(AlsXPathGetal(*getal));
    };
    // Every text and attribute, walked by hand: libxml2 merges the node sets
    // of "//text() | //@*" in time that grows with the product of their sizes.
    // The copy has the elements of the loaded document in the same order.
    std::vector<std::pair<Node, Node>> open{
        {m_Document.DocumentNode(), m_pGetallen->DocumentNode()}};
    // The stack holds pairs of matching nodes. Each pair is handled independently, so the order in
    // which they are popped does not matter.
    while (!open.empty()) {
        const auto [origineel, kopie] = open.back();
        open.pop_back();
        // Only the document node and elements are entered here; for a text or attribute node
        // InGetallen finds nothing and returns an empty node.
        m_GetallenKnopen.emplace(origineel.handle(), kopie);
        if (kopie.kind() == NodeKind::Element)
            for (const Node& attribuut : kopie.attributes())
                alsGetal(attribuut);
        std::vector<Node> elementen;
        for (const Node& kind : kopie.children()) {
            if (kind.kind() == NodeKind::Text || kind.kind() == NodeKind::CData)
                alsGetal(kind);
            else if (kind.kind() == NodeKind::Element)
                elementen.push_back(kind);
        }
        // Pairs the nth element child with the nth element child and skips other nodes, so a
        // difference in text nodes between the trees cannot shift the match.
        std::size_t i = 0;
        for (const Node& kind : origineel.children())
            if (kind.kind() == NodeKind::Element && i < elementen.size())
                open.emplace_back(kind, elementen[i++]);
    }
    return *m_pGetallen;
}

platform::xml::Node XmlAttribuutLezer::InGetallen(platform::xml::Node node) {
    const auto gevonden = m_GetallenKnopen.find(node.handle());
    return gevonden == m_GetallenKnopen.end() ? platform::xml::Node() : gevonden->second;
}

std::optional<std::int32_t> XmlAttribuutLezer::ToMillimeter(const kzlClass_DataObject& object,
                                                            const kzlClass_DataObject* eenheid) {
    return ToMillimeter(object, eenheid, m_Context);
}

std::optional<std::int32_t> XmlAttribuutLezer::ToMillimeter(const kzlClass_DataObject& object,
                                                            const kzlClass_DataObject* eenheid,
                                                            const XmlContext& context) {
    const std::string waarde = GetXPathValue(object.GetXPath(), context);
    // An empty result has two causes that must stay apart: nothing was there, which counts as 0,
    // or the expression met a text that is no number, which is noted and gives none.
    if (TrimStr(waarde).empty()) {
        // Nothing, or an expression over a text that is no number.
        if (const std::optional<GelezenTekst> gelezen = GeenGetal(object.GetXPath(), context)) {
            NoteerGeenGetal(object, context, *gelezen);
            return std::nullopt;
        }
        return 0;
    }
    const double factor =
        eenheid ? Factor(ToUpper(TrimStr(GetXPathValue(eenheid->GetXPath())))) : 1;
    const std::optional<double> getal = LeesGetal(waarde);
    // "1,25" with unit METER becomes 1.25 * 1000 = 1250. RondAf can also give none, and that is
    // noted like an unreadable text.
    const std::optional<std::int32_t> mm = getal ? RondAf(*getal * factor) : std::nullopt;
    // The value is the result of the whole expression, so the full XPath stands in for the single
    // path.
    if (!mm)
        NoteerGeenGetal(object, context, {object.GetXPath(), waarde});
    return mm;
}

std::optional<XmlAttribuutLezer::GelezenTekst>
XmlAttribuutLezer::GeenGetal(const std::string& xpath, const XmlContext& context) {
    // Looks up the separate paths in the loaded document, where the texts are still as written.
    // For "a * b" with a "1,5" and b "x" it returns b with "x". Empty, "--" and "NaN" count as
    // missing values and are passed over.
    for (const std::string& pad : GelezenPaden(xpath))
        for (const std::string& tekst : m_Document.GetNodeValues(context.node, pad, nullptr)) {
            const std::string kern = TrimStr(tekst);
            if (!kern.empty() && kern != "--" && kern != "NaN" && !LeesGetal(kern))
                return GelezenTekst{pad, tekst};
        }
    return std::nullopt;
}

void XmlAttribuutLezer::NoteerGeenGetal(const kzlClass_DataObject& object,
                                        const XmlContext& context, const GelezenTekst& gelezen) {
    const std::string melding = Element(context.xpath, gelezen.pad) + ": " +
                                ZonderVoorvoegsel(TrimStr(object.GetNaam())) + "='" +
                                gelezen.tekst + "'";
    // A value is read for the location and again for its header data.
    if (std::find(m_GeenGetallen.begin(), m_GeenGetallen.end(), melding) == m_GeenGetallen.end())
        m_GeenGetallen.push_back(melding);
}

const kzlClass_DataObject* XmlAttribuutLezer::FindUnitObject(const DataObjectLijst& lijst,
                                                             const kzlClass_DataObject& object) {
    // Both sides are uppercased, so "Depth" finds "DEPTH#uom"; with duplicates the first in the
    // list wins.
    const std::string gezocht = ToUpper(object.GetNaam()) + eenheidAchtervoegsel;
    for (const kzlClass_DataObject* kandidaat : lijst)
        if (ToUpper(kandidaat->GetNaam()) == gezocht)
            return kandidaat;
    return nullptr;
}

void XmlAttribuutLezer::AddKopItem(const std::string& naam, const std::string& waarde,
                                   std::string& kop) {
    // An empty value leaves no item in the header, but the frame is refreshed either way.
    if (!waarde.empty()) {
        m_Kader.ZetTekst(ReadingFrame::veldDetail, "Toevoegen: " + naam + "=" + waarde);
        AppendCode(naam, waarde, kop, false);
    }
    m_Kader.Verversen();
}

std::string XmlAttribuutLezer::Waarde(const kzlClass_DataObject& object,
                                      const kzlClass_DataObject* eenheid,
                                      const XmlContext& context) {
    if (!eenheid)
        return GetXPathValue(object.GetXPath(), context);
    // An absent value arrives here as 0 and gives "0"; only an unreadable one gives the empty
    // text.
    const std::optional<std::int32_t> mm = ToMillimeter(object, eenheid, context);
    return mm ? std::to_string(*mm) : std::string();
}

void XmlAttribuutLezer::ReadElements(const DataObjectLijst& lijst, std::string& kop,
                                     const std::string& prefix) {
    const std::string filter = ToUpper(prefix) + ":";
    Groep groep;
    for (const kzlClass_DataObject* object : lijst) {
        const std::string code = TrimStr(object->GetNaam());
        const std::string sleutel = ToUpper(code);
        // Without a prefix any code holding a colon is skipped; with one, any code lacking
        // "PREFIX:" is. Skipped objects do not close an open group.
        if (prefix.empty() ? sleutel.find(':') != std::string::npos
                           : sleutel.find(filter) == std::string::npos)
            continue;
        // Unit objects are no items themselves; FindUnitObject picks them up beside the object
        // they belong to.
        if (sleutel.ends_with(eenheidAchtervoegsel))
            continue;
        // Members must follow their group in the list, since the first other object that passes
        // the filters closes it. In group "G" the code "G.A" is written as "A", once for each
        // instance.
        if (groep.IsOpen() && code.starts_with(groep.naam + ".")) {
            const std::string lid = code.substr(groep.naam.size() + 1);
            const kzlClass_DataObject* eenheid = FindUnitObject(lijst, *object);
            for (std::size_t k = 0; k < groep.instanties.size(); ++k)
                AddKopItem(lid, Waarde(*object, eenheid, groep.instanties[k]), groep.teksten[k]);
            continue;
        }
        // Closing comes before the group and empty XPath checks below, so the group's text lands
        // in the header ahead of whatever follows it.
        if (groep.IsOpen())
            SluitGroep(groep, kop);
        if (object->GetDataType() && object->GetDataType()->GetNaam() == groepType) {
            std::string deel = object->GetXPath();
            // Without its leading slashes the path is evaluated below the context; with them XPath
            // would start at the document root.
            deel.erase(0, deel.find_first_not_of('/'));
            groep.naam = object->GetNaam();
            groep.instanties = Children(m_Context, deel);
            groep.teksten.assign(groep.instanties.size(), std::string());
            continue;
        }
        if (object->GetXPath().empty())
            continue;
        AddKopItem(ZonderVoorvoegsel(object->GetNaam()),
                   Waarde(*object, FindUnitObject(lijst, *object), m_Context), kop);
    }
    // A group at the end of the list has no next object to close it.
    if (groep.IsOpen())
        SluitGroep(groep, kop);
}

// Writes the gathered instances as one item: texts "A=1", "" and "A=3" in group "G" give
// "G=[A=1],[A=3]". Empty instances are dropped, so a bracket's place does not tell the instance
// number, and a group with only empty ones writes nothing.
void XmlAttribuutLezer::SluitGroep(Groep& groep, std::string& kop) {
    std::string delen;
    for (const std::string& instantie : groep.teksten) {
        const std::string tekst = TrimStr(instantie);
        if (tekst.empty())
            continue;
        if (!delen.empty())
            delen += ",";
        delen += "[" + tekst + "]";
    }
    if (!delen.empty()) {
        if (!kop.empty() && kop.back() != ' ')
            kop += " ";
        kop += groep.naam + "=" + delen;
    }
    // Must run even when nothing was written, or ReadElements would go on treating the group as
    // open.
    groep = Groep();
}
