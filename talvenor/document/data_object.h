#pragma once

#include <memory>
#include <string>

#include "framework/object.h"

class kzlClass_DataType;

// One attribute of a data definition: the name it has in a location's data
// text, the label shown for it, where it stands in a borehole XML file, and
// its type (a registry's data type, not owned).
class kzlClass_DataObject : public kzlClass_Object {
public:
    static constexpr long elementType = 270;

    // A data object has no lists: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetNaam(std::string naam) { m_Naam = std::move(naam); }
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    void SetXPath(std::string xpath) { m_XPath = std::move(xpath); }
    void SetDataType(kzlClass_DataType* dataType) { m_pDataType = dataType; }
    std::string GetNaam() const { return m_Naam; }
    std::string GetOmschrijving() const { return m_Omschrijving; }
    std::string GetXPath() const { return m_XPath; }
    kzlClass_DataType* GetDataType() const { return m_pDataType; }

private:
    std::string m_Naam;
    std::string m_Omschrijving;
    std::string m_XPath;
    kzlClass_DataType* m_pDataType = nullptr;
};
