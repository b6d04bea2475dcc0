#pragma once

#include <string>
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

    void SetContextXPath(std::string xpath) { m_ContextXPath = std::move(xpath); }
    const std::string& GetContextXPath() const { return m_ContextXPath; }

    // The values of the nodes the XPath selects, joined by commas ("--" as an
    // empty value), or the value of an expression; "NaN" gives the empty text.
    std::string GetXPathValue(const std::string& xpath, const std::string& context = {});
    // With a unit object, the value (a decimal number, point or comma) times
    // the factor of the unit it names, rounded to whole millimetres; an empty
    // value gives "0", a value that is no number too and is noted under the
    // code.
    std::string ToMillimeter(const std::string& waarde, const kzlClass_DataObject* eenheid,
                             const std::string& code);
    // The object whose code is the given object's code followed by "#UOM".
    static const kzlClass_DataObject* FindUnitObject(const DataObjectLijst& lijst,
                                                     const kzlClass_DataObject& object);
    void AddKopItem(const std::string& naam, const std::string& waarde, std::string& kop);
    // Adds the definition's attributes read below the base XPath: with a
    // prefix only the codes "prefix:CODE", without one those without ":".
    void ReadElements(const DataObjectLijst& lijst, const std::string& basis, std::string& kop,
                      const std::string& prefix);

    // The values that should have been numbers, "CODE='value'" each; emptied
    // by taking them.
    std::vector<std::string> NeemGeenGetallen() { return std::exchange(m_GeenGetallen, {}); }

private:
    struct Groep;
    void SluitGroep(Groep& groep, std::string& kop);

    kzlClass_XMLDocument& m_Document;
    ReadingFrame& m_Kader;
    std::string m_ContextXPath;
    std::vector<std::string> m_GeenGetallen;
};
