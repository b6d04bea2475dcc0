#pragma once

#include <array>
#include <memory>

#include "framework/object.h"
#include "rorudoz/model/logische_tabel.h"

class kzlClass_ProgrammaDatabase;

// The kinds of legend table as the collection gives them out.
enum enum_LogischeTabel : unsigned {
    LT_CRITERIUM = 0,
    LT_DATA_OBJECT = 1,
    LT_DATADEFINITIE = 2,
    LT_DATAINTERPRETATIE = 3,
    LT_CRITERIUMEENHEID = 4,
    LT_DATA_CRITERIUMEENHEID = 5,
    LT_RORUDOZ_DATADEFINITIE = 6,
    LT_RORUDOZ_EENHEID_WEERGAVE = 7,
    LT_RORUDOZ = 8,
    LT_REF_TYPE = 9,
    LT_WEERGAVEPATROON = 10,
    LT_WAARDENLIJST = 11,
    LT_DATAREPRESENTATIE = 12,
    LT_DATA_TEMPLATE = 13,
};
inline constexpr unsigned logischeTabelKinds = 14;

// A set of legend tables on one program database, which it borrows.
class kzlClass_LogischeTabellenBase : public kzlClass_Object {
public:
    explicit kzlClass_LogischeTabellenBase(kzlClass_ProgrammaDatabase* manager)
        : manager_(manager) {}

    // The base has no tables: it says so in a box and gives null.
    virtual kzlClass_LogischeTabel* GetTable(unsigned kind);
    virtual void CreateTables() {}

protected:
    kzlClass_ProgrammaDatabase* manager_;
};

// One record object of each legend table, reached by its kind. The
// application owns the collection and destroys it before the database.
class kzlClass_LogischeTabellen : public kzlClass_LogischeTabellenBase {
public:
    explicit kzlClass_LogischeTabellen(kzlClass_ProgrammaDatabase* manager);

    // Null for a kind above 13.
    kzlClass_LogischeTabel* GetTable(unsigned kind) override;
    void CreateTables() override;

private:
    std::array<std::unique_ptr<kzlClass_LogischeTabel>, logischeTabelKinds> tables_;
};
