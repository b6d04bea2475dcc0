// The XML data file: creating, moving, writing and ordering document nodes.
#include "delvo3/model/program_title.h"
#include "delvo3/model/xml_file.h"
#include "delvo3/model/xpath_text.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/xml/error.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace delvo3 {

namespace xml = platform::xml;

namespace {

// Takes the next step off the XPath; skips empty steps and ".". False when
// no step is left.
bool volgendeStap(std::string& rest, std::string& stap) {
    // "a//./b" gives "a" and then "b": the empty step and the "." are used up without ending the
    // walk.
    while (!rest.empty()) {
        const auto streep = rest.find('/');
        stap = TrimStr(rest.substr(0, streep));
        rest = streep == std::string::npos ? std::string() : rest.substr(streep + 1);
        if (!stap.empty() && stap != ".") {
            return true;
        }
    }
    return false;
}

bool isElement(const xml::Node& node) {
    return node && node.kind() == xml::NodeKind::Element;
}

// A step that names an element and nothing else.
bool isNaam(const std::string& stap) {
    // Predicates, "@", "*", ":", "()" and ".." all fall outside this set, so only a plain element
    // name passes.
    const auto teken = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    };
    return !stap.empty() && stap.front() != '.' && stap.front() != '-' &&
           std::all_of(stap.begin(), stap.end(), teken);
}

} // namespace

// Walks the XPath from the context, one step at a time, and takes or makes a node for each; the
// last one is returned, or the context itself when there is no step. With createNew 0 a node that
// is found is reused. With any other value each step makes a new node even where one exists,
// unless the step carries "position()=1".
xml::Node cXMLBestand::BuildXPath(const xml::Node& context, const std::string& xpath,
                                  int createNew) {
    xml::Node huidig = context;
    std::string rest = xpath;
    std::string stap;
    while (volgendeStap(rest, stap)) {
        const xml::Node gevonden = huidig.selectSingleNode(stap);
        std::vector<std::string> predicaten;
        const std::string test = sSplitPredicates(stap, predicaten);
        const bool alleenEerste = std::any_of(predicaten.begin(), predicaten.end(), IsAlleenEerste);
        if (gevonden && (createNew == 0 || alleenEerste)) {
            // A reused element goes in front of its namesakes, and MoveToFront then brings the
            // whole group to the front of the parent. Attributes, text nodes and the document root
            // stay where they are.
            if (isElement(gevonden) && isElement(gevonden.parent())) {
                gevonden.parent().insertBefore(gevonden, huidig.selectSingleNode(test));
                MoveToFront(huidig, test, 0);
            }
            huidig = gevonden;
            continue;
        }
        if (test.starts_with('@')) {
            const xml::Node attribuut = m_Document.createAttribute(test.substr(1));
            huidig.setAttributeNode(attribuut);
            MoveToFront(huidig, test, 0);
            huidig = attribuut;
        } else if (test == "text()") {
            huidig = huidig.appendChild(m_Document.createTextNode(""));
        } else {
            // Behind its namesakes, so that values made one after another keep their order.
            const xml::NodeList namen = huidig.selectNodes(test);
            // Without namesakes, or when the last one has no next sibling, the reference node is
            // empty and the new element goes to the end of the parent. The MoveToFront below then
            // brings all of them forward in order.
            const xml::Node element =
                huidig.insertBefore(m_Document.createElement(test),
                                    namen.empty() ? xml::Node() : namen.back().nextSibling());
            MoveToFront(huidig, test, 0);
            huidig = element;
            // Makes the predicates true for the new element, so that the same XPath finds it next
            // time. For "Laag[@nr='3']" the left side "@nr" is built under the new Laag and gets
            // the value 3; a left side that names an element gets a text node instead.
            // "position()=1" holds brackets, so it is not a simple predicate and is skipped.
            for (const std::string& predicaat : predicaten) {
                if (!sIsSimplePredicate(predicaat)) {
                    continue;
                }
                std::string links;
                std::string rechts;
                sSplitPredicate(predicaat, links, rechts);
                const xml::Node deel = BuildXPath(element, links, 0);
                if (rechts.empty() || deel.kind() == xml::NodeKind::Text) {
                    continue;
                }
                if (deel.kind() == xml::NodeKind::Attribute) {
                    deel.setValue(rechts);
                } else {
                    deel.appendChild(m_Document.createTextNode(rechts));
                }
            }
        }
    }
    return huidig;
}

// Splits the XPath so that only its last step is made anew: for "Project/Boring" an existing
// Project is reused and a new Boring is put in it. An XPath that ends in an attribute or text node
// yields an empty node, although the nodes have been made by then.
xml::Node cXMLBestand::CreateRecordNode(const xml::Node& ouder, const std::string& xpath) {
    std::string pad = xpath;
    const std::string laatste = sSplitLastStep(pad);
    const xml::Node record = BuildXPath(BuildXPath(ouder, pad, 0), laatste, 1);
    return isElement(record) ? record : xml::Node();
}

// Does the work of CreateRecordNode for a run of records under one parent, without selecting and
// moving all earlier records each time. The place of the last record is kept per parent, and the
// next one is inserted right behind it. An XPath whose last step is more than a plain name takes
// the ordinary route.
xml::Node cXMLBestand::CreateVolgendeRecordNode(const xml::Node& ouder, const std::string& xpath) {
    std::string pad = xpath;
    std::string laatste = sSplitLastStep(pad);
    std::string stap;
    std::vector<std::string> predicaten;
    const bool eenNaam = volgendeStap(laatste, stap) && TrimStr(laatste).empty() &&
                         sSplitPredicates(stap, predicaten) == stap && isNaam(stap);
    if (!eenNaam) {
        return CreateRecordNode(ouder, xpath);
    }
    const xml::Node plaats = BuildXPath(ouder, pad, 0);
    const auto plek = m_RecordPlekken.find(plaats.handle());
    // The remembered place counts only while the last record still hangs under this parent and the
    // parent still begins with the same child. If either has changed, the full route below finds
    // the order again.
    if (plek != m_RecordPlekken.end() && plek->second.laatsteRecord.parent() == plaats &&
        plaats.firstChild() == plek->second.eersteKind) {
        const xml::Node volgende = plek->second.laatsteRecord.nextSibling();
        // A follower with the same name means that the remembered record is no longer the last of
        // its group, so inserting here would land in the middle.
        if (!isElement(volgende) || volgende.name() != stap) {
            plek->second.laatsteRecord =
                plaats.insertBefore(m_Document.createElement(stap), volgende);
            return plek->second.laatsteRecord;
        }
    }
    // Making the node brings every record node of the parent to the front.
    const xml::Node record = BuildXPath(plaats, stap, 1);
    // Only a record directly under an element is remembered, because MoveToFront does not reorder
    // the children of the document itself.
    if (isElement(record) && record.parent() == plaats && isElement(plaats)) {
        m_RecordPlekken[plaats.handle()] = {plaats.firstChild(), record};
    }
    return isElement(record) ? record : xml::Node();
}

namespace {

// An XPath as MoveToFront walks it: its first step, what follows, and the
// left sides of the first step's predicates that name a node to move.
struct VoorStap {
    // False for an XPath without any step; MoveToFront then has nothing to do.
    bool gevonden = false;
    std::string stap;
    std::string rest;
    bool verder = false;
    std::vector<std::string> predicaatPaden;
};

// Saving walks the same few XPaths for every record: each is taken apart once.
std::shared_ptr<const VoorStap> voorStap(const std::string& xpath) {
    // One cache per thread, so no lock is needed. The entries are shared pointers because
    // MoveToFront calls itself while it reads one: a clear() in a deeper call must not destroy the
    // entry that an outer call still uses.
    thread_local std::unordered_map<std::string, std::shared_ptr<const VoorStap>> gezien;
    if (const auto plek = gezien.find(xpath); plek != gezien.end()) {
        return plek->second;
    }
    // Keeps the cache bounded: the 1025th different XPath empties it before being added.
    if (gezien.size() >= 1024) {
        gezien.clear();
    }
    VoorStap deel;
    deel.rest = xpath;
    deel.gevonden = volgendeStap(deel.rest, deel.stap);
    deel.verder = !TrimStr(deel.rest).empty();
    std::vector<std::string> predicaten;
    sSplitPredicates(deel.stap, predicaten);
    for (const std::string& predicaat : predicaten) {
        const auto gelijk = predicaat.find('=');
        // For "Laag[@nr='3'][position()=1]" only "@nr" is kept. A predicate without "=", such as
        // "[2]", names no value to move, and a position test names no node.
        if (gelijk != std::string::npos &&
            ToUpper(predicaat).find("POSITION()") == std::string::npos) {
            deel.predicaatPaden.push_back(predicaat.substr(0, gelijk));
        }
    }
    return gezien.emplace(xpath, std::make_shared<const VoorStap>(std::move(deel))).first->second;
}

} // namespace

// Takes the first step of the XPath, moves the nodes it finds to the front of their parent, and
// calls itself from each of them for the remaining steps and for the predicates. With
// predicatesOnly set, the nodes on the path itself stay put and only those named in predicates
// move.
void cXMLBestand::MoveToFront(const xml::Node& context, const std::string& xpath,
                              int predicatesOnly) {
    const std::shared_ptr<const VoorStap> gedeeld = voorStap(xpath);
    const VoorStap& deel = *gedeeld;
    if (!deel.gevonden) {
        return;
    }
    const xml::NodeList nodes = context.selectNodes(deel.stap);
    // From the last to the first, so that the nodes keep their order among
    // themselves: a save that moves them once per value must not shuffle them.
    for (auto plek = nodes.rbegin(); plek != nodes.rend(); ++plek) {
        const xml::Node& node = *plek;
        if (node.kind() == xml::NodeKind::Attribute) {
            // Every other attribute goes to the back, in its order; nothing
            // changes when the attribute leads already.
            const xml::NodeList attributen = context.attributes();
            if (predicatesOnly == 0 && attributen.size() > 1 && attributen.front() != node) {
                // From a, b, c with b wanted, taking out a and c in turn and setting them again
                // leaves b, a, c.
                for (const xml::Node& ander : attributen) {
                    if (ander.name() != node.name()) {
                        context.removeAttributeNode(ander);
                        context.setAttributeNode(ander);
                    }
                }
            }
        } else if (node.kind() != xml::NodeKind::Text) {
            // Under the document the declaration stays first; a node in
            // front already stays where it is.
            const xml::Node ouder = node.parent();
            if (predicatesOnly == 0 && isElement(ouder) && node.previousSibling()) {
                ouder.removeChild(node);
                ouder.insertBefore(node, ouder.firstChild());
            }
            if (deel.verder) {
                MoveToFront(node, deel.rest, predicatesOnly);
            }
        }
        // Passes 0 whatever predicatesOnly is, since these are the nodes that the flag still lets
        // move.
        for (const std::string& pad : deel.predicaatPaden) {
            MoveToFront(node, pad, 0);
        }
    }
}

// Brings the document in line with one value of a record. A filled value overwrites the node, or
// builds it when there is none and CheckXPath returns 1 for the XPath. An empty value removes the
// node together with the elements that this leaves empty; without a node nothing happens.
void cXMLBestand::WriteNodeWaarde(const xml::Node& record, xml::Node node,
                                  const std::string& waarde, const std::string& xpath,
                                  int createNew) {
    if (!waarde.empty()) {
        if (node) {
            node.setValue(waarde);
            MoveToFront(record, xpath, 0);
        } else if (CheckXPath(xpath, 1) == 1) {
            BuildXPath(record, xpath, createNew).setValue(waarde);
        }
        return;
    }
    if (!node) {
        return;
    }
    const xml::NodeKind soort = node.kind();
    if (soort != xml::NodeKind::Attribute && soort != xml::NodeKind::Text) {
        m_Meldingen.show(
            "ACTION: delete. Niet in staat om een niet 'attribute' of 'text' node te verwijderen.",
            std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // Asked through XPath, where the parent of an attribute is the element that carries it, so one
    // line serves both kinds. It must come before the removal, which cuts that link.
    xml::Node element = node.selectSingleNode("..");
    if (soort == xml::NodeKind::Attribute) {
        element.removeAttributeNode(node);
    } else {
        element.removeChild(node);
    }
    VerwijderLegeElementen(element, record);
}

// Climbs from the element and removes each one that has neither children nor attributes left. If A
// holds only B, and B has just lost its last attribute, both go; the climb stops at the record
// node, which stays even when it is empty.
void cXMLBestand::VerwijderLegeElementen(xml::Node element, const xml::Node& record) {
    // The document root stays, whatever the record node is.
    while (isElement(element) && element != record && element.children().empty() &&
           element.attributes().empty() && isElement(element.parent())) {
        const xml::Node ouder = element.parent();
        ouder.removeChild(element);
        element = ouder;
    }
}

// Puts the records in ascending key order. Every key is read before anything moves, so a record
// without a key node throws while the document is still unchanged. An empty key XPath also throws
// as soon as there is a record.
void cXMLBestand::SortRecordNodes(const xml::Node& ouder, const std::string& recordXPath,
                                  const std::string& sleutelXPath, bool numeriek) {
    struct Record {
        xml::Node node;
        std::string sleutel;
    };
    if (recordXPath.empty()) {
        return;
    }
    std::vector<Record> records;
    for (const xml::Node& node : ouder.selectNodes(recordXPath)) {
        const xml::Node sleutel =
            sleutelXPath.empty() ? xml::Node() : node.selectSingleNode(sleutelXPath);
        if (!sleutel) {
            throw xml::Error(xml::invalidPointer,
                             "Geen sleutel gevonden op '" + sleutelXPath + "'");
        }
        records.push_back({node, sleutel.value().value_or(std::string())});
    }
    // As text "10" comes before "9"; numerically 9 comes before 10, with a point as decimal mark.
    const auto voor = [numeriek](const Record& a, const Record& b) {
        return numeriek ? StrToDouble(a.sleutel, platform::DecimalMark::point) <
                              StrToDouble(b.sleutel, platform::DecimalMark::point)
                        : a.sleutel < b.sleutel;
    };
    // An empty list counts as sorted, so records.front() below always has a record.
    if (std::is_sorted(records.begin(), records.end(), voor)) {
        return;
    }
    // Stable, so that records with equal keys keep their document order.
    std::stable_sort(records.begin(), records.end(), voor);
    const xml::Node plaats = records.front().node.parent();
    for (const Record& record : records) {
        // Appending a node that is already in the document moves it. Keys 3, 1, 2 thus end as 1,
        // 2, 3, behind any other children of the parent.
        plaats.appendChild(record.node);
    }
}

} // namespace delvo3
