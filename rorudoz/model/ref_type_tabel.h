#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The value types (`ref_type`) that data objects and template parameters
// refer to; deleting one deletes its value list.
class kzlClass_RefTypeTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long typeID, long databaseIndex) override;

    std::string CheckReferences(const std::string& type, const std::string& omschrijving);
    std::string CheckInsert(const std::string& type, const std::string& omschrijving);
    std::string CheckUpdate(long typeID, const std::string& type, const std::string& omschrijving);
    // Refuses a type that data objects or template parameters use.
    std::string CheckDelete(long typeID);
    std::string DeleteRefusal(long typeID) const override;

    int Load(long typeID, std::string& type, std::string& omschrijving, long databaseIndex);
    long Insert(const std::string& type, const std::string& omschrijving);
    int Update(long typeID, const std::string& type, const std::string& omschrijving);
    // Refused with a message while data objects or template parameters use
    // the type.
    int Delete(long typeID);
};
