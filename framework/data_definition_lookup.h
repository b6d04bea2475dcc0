#pragma once

#include <string>

class FrameworkServices;
class kzlClass_Datadefinitie;

// What stored records need of the definitions registry to name the data
// definition they were read under and to find it again. The registry
// implements it; a record reaches it through its first context. Definitions
// stay opaque here: the registry gives their key.
class DataDefinitionLookup {
public:
    virtual ~DataDefinitionLookup();

    // The key under which documents store the definition (its upper-case name).
    virtual std::string GetDatadefinitieNaam(const kzlClass_Datadefinitie& definition) const = 0;
    // The program database's version text that documents store beside keys.
    virtual std::string GetDatabaseVersie() const = 0;
    // The definition of that key, after the renames of older database
    // versions; null when there is none.
    virtual kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& name,
                                                      const std::string& databaseVersion) = 0;
    // Asks the user for a replacement of a definition the registry lacks
    // (once per name); null when none is chosen.
    virtual kzlClass_Datadefinitie* ZoekDatadefinitieOfHerstel(const std::string& name) = 0;
    // Where records read under the registry report; null: silent.
    virtual const FrameworkServices* GetFrameworkServices() const { return nullptr; }
};
