#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/object_list.h"

class kzlClass_DataObject;
class kzlClass_XMLDocument;
class ReadingFrame;

using DataObjectLijst = kzlClass_ObjectLijst<kzlClass_DataObject>;

// Reads the data objects of a data definition from a loaded XML document: each
// object's XPath is evaluated relative to the context XPath (the element being
// read), lengths whose companion "#UOM" object names a unit become whole
// millimetres, and the values are written as header data (CODE=value items,
// an attribute group as GROUP=[items],[items]).
class XmlAttribuutLezer {
public:
    XmlAttribuutLezer(kzlClass_XMLDocument& document, ReadingFrame& kader);
    ~XmlAttribuutLezer();

    void SetContextXPath(std::string xpath) { m_ContextXPath = std::move(xpath); }
    const std::string& GetContextXPath() const { return m_ContextXPath; }

    // The values of the nodes the XPath selects, joined by commas ("--" as an
    // empty value), or the value of an expression; "NaN" gives the empty text.
    // An expression that reads numbers as Delvo3 writes them ("1,25",
    // "003,750", "~2") computes with those numbers.
    std::string GetXPathValue(const std::string& xpath, const std::string& context = {});
    // The number the object's XPath gives, in any form Delvo3 writes, times
    // the factor of the unit its unit object names (none: 1), rounded to whole
    // millimetres; 0 when it gives nothing. None when it reads a text that is
    // no number, which is noted with the element it stands in.
    std::optional<std::int32_t> ToMillimeter(const kzlClass_DataObject& object,
                                             const kzlClass_DataObject* eenheid,
                                             const std::string& context = {});
    // The object whose code is the given object's code followed by "#UOM".
    static const kzlClass_DataObject* FindUnitObject(const DataObjectLijst& lijst,
                                                     const kzlClass_DataObject& object);
    void AddKopItem(const std::string& naam, const std::string& waarde, std::string& kop);
    // Adds the definition's attributes read below the base XPath: with a
    // prefix only the codes "prefix:CODE", without one those without ":".
    void ReadElements(const DataObjectLijst& lijst, const std::string& basis, std::string& kop,
                      const std::string& prefix);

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
    // written as XPath reads one.
    kzlClass_XMLDocument& Getallen();
    // The first text the XPath reads below the context that is no number,
    // with the path it stands at.
    std::optional<GelezenTekst> GeenGetal(const std::string& xpath, const std::string& context);
    void NoteerGeenGetal(const kzlClass_DataObject& object, const std::string& context,
                         const GelezenTekst& gelezen);
    // A header item's value: with a unit object in whole millimetres, empty
    // when it is no number; without one as the XPath gives it.
    std::string Waarde(const kzlClass_DataObject& object, const kzlClass_DataObject* eenheid,
                       const std::string& context);

    kzlClass_XMLDocument& m_Document;
    ReadingFrame& m_Kader;
    std::unique_ptr<kzlClass_XMLDocument> m_pGetallen;
    std::string m_ContextXPath;
    std::vector<std::string> m_GeenGetallen;
};
