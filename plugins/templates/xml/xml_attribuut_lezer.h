#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/object_list.h"
#include "platform/xml/node.h"

class kzlClass_DataObject;
class kzlClass_XMLDocument;
class ReadingFrame;

using DataObjectLijst = kzlClass_ObjectLijst<kzlClass_DataObject>;

// An element being read: its node (none when the file lacks it), against
// which XPaths are evaluated, and the XPath that names it in messages.
struct XmlContext {
    platform::xml::Node node;
    std::string xpath;
};

// Reads the data objects of a data definition from a loaded XML document: each
// object's XPath is evaluated relative to the context (the element being
// read), so reading one element never walks the others; lengths whose companion "#UOM" object names
// a unit become whole millimetres, and the values are written as header data (CODE=value items, an
// attribute group as GROUP=[items],[items]).
class XmlAttribuutLezer {
public:
    XmlAttribuutLezer(kzlClass_XMLDocument& document, ReadingFrame& kader);
    ~XmlAttribuutLezer();

    // The document itself, named "".
    XmlContext Document() const;
    void SetContext(XmlContext context) { m_Context = std::move(context); }
    const XmlContext& GetContext() const { return m_Context; }
    // The first element the relative path selects below the context.
    XmlContext Child(const XmlContext& context, const std::string& path);
    // The elements the relative path selects below the context, in order,
    // each named "XPATH/path[position()=n]".
    std::vector<XmlContext> Children(const XmlContext& context, const std::string& path);

    // The values of the nodes the XPath selects, joined by commas ("--" as an
    // empty value), or the value of an expression; "NaN" gives the empty text.
    // An expression that reads numbers as Delvo3 writes them ("1,25",
    // "003,750", "~2") computes with those numbers.
    std::string GetXPathValue(const std::string& xpath);
    std::string GetXPathValue(const std::string& xpath, const XmlContext& context);
    // The number the object's XPath gives, in any form Delvo3 writes, times
    // the factor of the unit its unit object names (none: 1), rounded to whole
    // millimetres; 0 when it gives nothing. None when it reads a text that is
    // no number, which is noted with the element it stands in.
    std::optional<std::int32_t> ToMillimeter(const kzlClass_DataObject& object,
                                             const kzlClass_DataObject* eenheid);
    std::optional<std::int32_t> ToMillimeter(const kzlClass_DataObject& object,
                                             const kzlClass_DataObject* eenheid,
                                             const XmlContext& context);
    // The object whose code is the given object's code followed by "#UOM".
    static const kzlClass_DataObject* FindUnitObject(const DataObjectLijst& lijst,
                                                     const kzlClass_DataObject& object);
    void AddKopItem(const std::string& naam, const std::string& waarde, std::string& kop);
    // Adds the definition's attributes read below the context: with a
    // prefix only the codes "prefix:CODE", without one those without ":".
    void ReadElements(const DataObjectLijst& lijst, std::string& kop, const std::string& prefix);

    // The texts that should have been numbers, "element: CODE='text'" each;
    // emptied by taking them.
    std::vector<std::string> NeemGeenGetallen() { return std::exchange(m_GeenGetallen, {}); }

private:
    struct Groep;
    struct GelezenTekst {
        std::string pad;
        std::string tekst;
    };
    void SluitGroep(Groep& groep, std::string& kop);
    // The loaded document once more, every text that reads as a number
    // written as XPath reads one, and there the node that stands where the
    // given node of the loaded document stands.
    kzlClass_XMLDocument& Getallen();
    platform::xml::Node InGetallen(platform::xml::Node node);
    // The first text the XPath reads below the context that is no number,
    // with the path it stands at.
    std::optional<GelezenTekst> GeenGetal(const std::string& xpath, const XmlContext& context);
    void NoteerGeenGetal(const kzlClass_DataObject& object, const XmlContext& context,
                         const GelezenTekst& gelezen);
    // A header item's value: with a unit object in whole millimetres, empty
    // when it is no number; without one as the XPath gives it.
    std::string Waarde(const kzlClass_DataObject& object, const kzlClass_DataObject* eenheid,
                       const XmlContext& context);

    kzlClass_XMLDocument& m_Document;
    ReadingFrame& m_Kader;
    std::unique_ptr<kzlClass_XMLDocument> m_pGetallen;
    std::unordered_map<_xmlNode*, platform::xml::Node> m_GetallenKnopen;
    XmlContext m_Context;
    std::vector<std::string> m_GeenGetallen;
};
