/*
 * Declares the lookup of one link by its two ids, data definition first and legend second in both
 * methods; a swap of the two longs would still compile.
 */
#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// Which legends a data definition uses (`rorudoz_datadefinitie`); read only.
class kzlClass_RorudozDatadefinitieTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long datadefinitieID, long rorudozID, long databaseIndex) override;

    int Load(long datadefinitieID, long rorudozID, std::string& datadefinitieNaam,
             std::string& rorudozNaam, long databaseIndex);
};
