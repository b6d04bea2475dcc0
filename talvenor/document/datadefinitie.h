#pragma once

#include <memory>
#include <string>

#include "framework/object_list.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/datarepresentatie.h"

// A kind of location data (a borehole description, a cone test...): its
// attributes, the interpretations that show it as columns, and the
// representations that turn its data texts into readable text. Documents
// name it by its key, the upper-case name.
class kzlClass_Datadefinitie : public kzlClass_Object {
public:
    static constexpr long elementType = 50;

    kzlClass_Datadefinitie();
    ~kzlClass_Datadefinitie() override;

    // Interpretations, data objects and representations for their element
    // types; a plain object for any other code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Stores the name as entered and its upper-case key.
    void SetNaam(const std::string& naam);
    // The key (upper case): what documents store and lookups compare.
    std::string GetNaam() const { return m_Key; }
    // The name as entered.
    std::string GetWeergaveNaam() const { return m_Naam; }
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    std::string GetOmschrijving() const { return m_Omschrijving; }
    void SetOrientatie(long orientatie) { m_Orientatie = orientatie; }
    long GetOrientatie() const { return m_Orientatie; }
    void SetVersie(long versie) { m_Versie = versie; }
    long GetVersie() const { return m_Versie; }

    // Each appends in list order and returns the record, now owned here.
    kzlClass_Datainterpretatie*
    AddDataInterpretatie(std::unique_ptr<kzlClass_Datainterpretatie> interpretatie);
    kzlClass_DataObject* AddDataObject(std::unique_ptr<kzlClass_DataObject> dataObject);
    kzlClass_Datarepresentatie*
    AddDataRepresentatie(std::unique_ptr<kzlClass_Datarepresentatie> representatie);
    const kzlClass_ObjectLijst<kzlClass_Datainterpretatie>& GetDataInterpretaties() const {
        return m_DataInterpretaties;
    }
    const kzlClass_ObjectLijst<kzlClass_DataObject>& GetDataObjecten() const {
        return m_DataObjecten;
    }
    const kzlClass_ObjectLijst<kzlClass_Datarepresentatie>& GetDataRepresentaties() const {
        return m_DataRepresentaties;
    }

    // The interpretation whose key equals the name trimmed and in upper case.
    kzlClass_Datainterpretatie* ZoekDataInterpretatie(const std::string& naam) const;
    // The data object with exactly that name.
    kzlClass_DataObject* ZoekDataObject(const std::string& naam) const;
    // The representation whose name equals this one, case ignored, untrimmed.
    kzlClass_Datarepresentatie* ZoekDataRepresentatie(const std::string& naam) const;

    // The data text in the format of the first template of the named
    // representation (the first representation for an empty name) whose
    // condition holds; the plain listing when there is none.
    std::string GetTemplateTekst(const std::string& representatieNaam,
                                 const std::string& dataTekst) const;
    // The readable text of a data text ("NAME=value NAME='two words'
    // GROUP=[A=1 B=2],[A=3]"): with an empty format every attribute as
    // "label: value", otherwise the attributes the format names as "%NAME"
    // (value only) or "%NAME+" (label and value), in the format's order.
    std::string OntleedVerwijzing(const std::string& dataTekst, const std::string& formaat) const;

private:
    long m_Orientatie = 0;
    kzlClass_ObjectLijst<kzlClass_Datainterpretatie> m_DataInterpretaties;
    kzlClass_ObjectLijst<kzlClass_DataObject> m_DataObjecten;
    kzlClass_ObjectLijst<kzlClass_Datarepresentatie> m_DataRepresentaties;
    std::string m_Key;
    std::string m_Naam;
    std::string m_Omschrijving;
    long m_Versie = 0;
};
