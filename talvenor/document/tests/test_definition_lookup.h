#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data_definition_lookup.h"
#include "framework/object.h"
#include "talvenor/document/datadefinitie.h"

// The definitions registry as stored records see it through their first
// context: its definitions found by key, nothing repaired.
class TestDefinitionLookup : public kzlClass_Object, public DataDefinitionLookup {
public:
    // The registry keeps ownership and returns a borrowed pointer. It stays valid when more
    // definitions are added, because the vector moves the unique_ptrs and not the definitions.
    kzlClass_Datadefinitie* Add(const std::string& naam) {
        auto definitie = std::make_unique<kzlClass_Datadefinitie>();
        definitie->SetNaam(naam);
        definities.push_back(std::move(definitie));
        return definities.back().get();
    }

    std::string GetDatadefinitieNaam(const kzlClass_Datadefinitie& definitie) const override {
        return definitie.GetNaam();
    }
    std::string GetDatabaseVersie() const override { return "1.80"; }
    // The second argument is ignored. With duplicate names the one added first is found, and an
    // unknown name gives null.
    kzlClass_Datadefinitie* ZoekDatadefinitie(const std::string& naam,
                                              const std::string&) override {
        for (const auto& definitie : definities)
            if (definitie->GetNaam() == naam)
                return definitie.get();
        return nullptr;
    }
    kzlClass_Datadefinitie* ZoekDatadefinitieOfHerstel(const std::string&) override {
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<kzlClass_Datadefinitie>> definities;
};
