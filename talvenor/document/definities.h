#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data_definition_lookup.h"
#include "framework/object_list.h"
#include "framework/object_reference_list.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definition_lists.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/template.h"

class DocumentRepair;
class FrameworkServices;

// The definitions registry: every definition read from the program database
// and every component wrapper made at start-up, held for the life of the
// main window. The shell's loaders fill the lists once, in a fixed order,
// keeping the first definition of a name; afterwards only the repair maps
// grow. Documents name definitions; readers find them here, names of an
// older program database mapped by the version rules, names the registry
// does not know asked of the user once each.
class kzlClass_Definities : public kzlClass_Object, public DataDefinitionLookup {
public:
    using TemplateLijst = kzlClass_ObjectLijst<kzlClass_Template>;
    using DatadefinitieLijst = kzlClass_ObjectLijst<kzlClass_Datadefinitie>;
    // The interpretations of every data definition, which own them.
    using DatainterpretatieLijst = kzlClass_ObjectVerwijzingLijst<kzlClass_Datainterpretatie>;
    using DocIniLijst = std::vector<std::unique_ptr<kzlClass_DocIni>>;

    // The registry's own element types besides those of its records.
    static constexpr long kolomWeergaveElementType = 100;
    static constexpr long weergavePatroonFabriekType = 230;

    kzlClass_Definities();
    ~kzlClass_Definities() override;

    // The records of the registry's lists, made with their default
    // constructors; a plain object for any other code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Lookups walk their list from the head; null when nothing matches.
    // Exact: the creation text.
    kzlClass_Template* ZoekTemplate(const std::string& progIdTekst) const;
    // Exact.
    kzlClass_DataType* ZoekDataType(const std::string& naam) const;
    // Exact; callers pass the upper-case name.
    kzlClass_Criterium* ZoekCriterium(const std::string& naam) const;
    // Exact: the key or ProgID text.
    kzlClass_WeergavePatroon* ZoekWeergavePatroon(const std::string& sleutel) const;
    // Trimmed, case ignored.
    kzlClass_KolomWeergave* ZoekKolomWeergave(const std::string& naam) const;
    // Trimmed, case ignored.
    kzlClass_BoorstaatTemplate* ZoekBoorstaatTemplate(const std::string& naam) const;
    // Exact; an empty name stands for the default template.
    kzlClass_DocIni* ZoekDocIni(const std::string& naam) const;
    // Exact; a name no grid has gives the grid "NAP".
    kzlClass_HoogteGrid* ZoekHoogteGrid(const std::string& naam) const;

    // Trimmed, case ignored, after the renames of the database version
    // the name was stored under (empty: the current database).
    kzlClass_Rorudoz* ZoekRorudoz(const std::string& naam, const std::string& databaseVersie) const;
    kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& naam,
                                              const std::string& databaseVersie) override;
    // Exact (callers pass the key), after the version renames.
    kzlClass_Datainterpretatie* ZoekDatainterpretatie(const std::string& naam,
                                                      const std::string& databaseVersie) const;
    // The first data definition that holds an interpretation of that name.
    kzlClass_Datadefinitie* ZoekDatainterpretatieInDefinitie(const std::string& naam) const;

    // For a name the plain lookup did not find: the replacement chosen for
    // it before, or else the one the user chooses now (remembered while the
    // registry lives); null when the user cancels or nobody can be asked.
    kzlClass_Rorudoz* ZoekRorudozOfHerstel(const std::string& naam);
    kzlClass_Datadefinitie* ZoekDatadefinitieOfHerstel(const std::string& naam) override;
    kzlClass_Datainterpretatie* ZoekDatainterpretatieOfHerstel(const std::string& naam);
    // Whom the repair lookups ask (the program's TalvenorServices::repair);
    // borrowed, null: every question counts as cancelled.
    void SetDocumentRepair(DocumentRepair* repair) { m_pRepair = repair; }
    // Where the loaders and the records read under the registry report (the
    // program's TalvenorServices::framework); borrowed, null: silent.
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }
    const FrameworkServices* GetFrameworkServices() const override { return m_pFrameworkServices; }

    std::string GetDatadefinitieNaam(const kzlClass_Datadefinitie& definitie) const override;
    void SetDatabaseVersie(std::string versie) { m_DatabaseVersie = std::move(versie); }
    std::string GetDatabaseVersie() const override { return m_DatabaseVersie; }
    void SetStandaardTemplate(std::string naam) { m_StandaardTemplate = std::move(naam); }
    std::string GetStandaardTemplate() const { return m_StandaardTemplate; }

    // The default parameters of the column components, by the rules of a
    // profile template's component lists.
    void SetComponentParameter(const std::string& component, int code, const std::string& type,
                               const std::string& waarde, const std::string& naam,
                               const std::string& omschrijving);
    void SetComponentParameterLijst(const std::string& component,
                                    const ComponentParameterRegels& lijst);
    ComponentParameterRegels* ZoekComponentParameterLijst(const std::string& component);
    ComponentParameterLijsten& GetComponentParameterLijsten() {
        return m_ComponentParameterLijsten;
    }
    // Null changes nothing.
    void SetComponentParameterLijsten(std::unique_ptr<ComponentParameterLijsten> lijsten);

    // The lists, for the loaders that fill them and for walking.
    TemplateLijst& GetTemplates() { return m_Templates; }
    kzlClass_DataTypeLijst& GetDataTypes() { return m_DataTypes; }
    kzlClass_RorudozLijst& GetRorudozLijst() { return m_Rorudozen; }
    kzlClass_CriteriumLijst& GetCriteria() { return m_Criteria; }
    DatadefinitieLijst& GetDatadefinities() { return m_Datadefinities; }
    // Borrowed from their data definitions.
    DatainterpretatieLijst& GetDataInterpretaties() { return m_DataInterpretaties; }
    kzlClass_WeergavePatroonLijst& GetWeergavePatronen() { return m_WeergavePatronen; }
    kzlClass_KolomWeergaveLijst& GetKolomWeergaven() { return m_KolomWeergaven; }
    kzlClass_HoogteGridLijst& GetHoogteGrids() { return m_HoogteGrids; }
    DocIniLijst& GetDocInis() { return m_DocInis; }
    kzlClass_BoorstaatTemplateLijst& GetBoorstaatTemplates() { return m_BoorstaatTemplates; }
    kzlClass_DocIni& GetInstellingen() { return m_Instellingen; }

private:
    TemplateLijst m_Templates;
    kzlClass_DataTypeLijst m_DataTypes;
    kzlClass_RorudozLijst m_Rorudozen;
    kzlClass_CriteriumLijst m_Criteria;
    DatadefinitieLijst m_Datadefinities;
    DatainterpretatieLijst m_DataInterpretaties;
    kzlClass_WeergavePatroonLijst m_WeergavePatronen;
    kzlClass_KolomWeergaveLijst m_KolomWeergaven;
    kzlClass_HoogteGridLijst m_HoogteGrids;
    DocIniLijst m_DocInis;
    kzlClass_BoorstaatTemplateLijst m_BoorstaatTemplates;
    std::string m_StandaardTemplate;
    kzlClass_DocIni m_Instellingen;
    ComponentParameterLijsten m_ComponentParameterLijsten;
    // Lines "old name\tnew key" that the repair lookups added.
    std::vector<std::string> m_DatadefinitieHernoemingen;
    std::vector<std::string> m_DatainterpretatieHernoemingen;
    std::vector<std::string> m_RorudozHernoemingen;
    std::string m_DatabaseVersie;
    DocumentRepair* m_pRepair = nullptr;
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
