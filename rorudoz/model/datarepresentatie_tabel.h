/*
 * Declares the record object of the data representations: a description, a check for each kind of
 * write, and the load and write calls themselves. It adds no fields, so each call carries the keys
 * and texts it works on.
 */
#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The data representations (`datarepresentatie`): per data definition named,
// ordered lists of data templates.
class kzlClass_DatarepresentatieTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    // Overriding one overload hides the base's others; the using-declaration above keeps the
    // three-key Describe callable here.
    std::string Describe(long datarepresentatieID, long databaseIndex) override;

    std::string CheckReferences(long datadefinitieID, const std::string& naam,
                                const std::string& omschrijving);
    std::string CheckInsert(long datadefinitieID, const std::string& naam,
                            const std::string& omschrijving);
    std::string CheckUpdate(long datarepresentatieID, long datadefinitieID, const std::string& naam,
                            const std::string& omschrijving);
    std::string CheckDelete(long datarepresentatieID);

    // The four non-const references bring the row back; the id and the database index go in by
    // value.
    int Load(long datarepresentatieID, long& datadefinitieID, std::string& datadefinitieNaam,
             std::string& naam, std::string& omschrijving, long databaseIndex);
    long Insert(long datadefinitieID, const std::string& naam, const std::string& omschrijving);
    int Update(long datarepresentatieID, long datadefinitieID, const std::string& naam,
               const std::string& omschrijving);
    // Deletes the representation with its templates.
    int Delete(long datarepresentatieID);
};
