#pragma once

#include <string>

#include "velto/recordset_member.h"
#include "velto/velto_aggregatie.h"
#include "velto/velto_object.h"

class kzlClass_SetManager;

// The database schema in memory: the tables a set manager's catalogue lists,
// each with its columns, built in one pass.
class kzlClass_CatalogueColumn : public kzlClass_VeltoObject {
public:
    kzlClass_CatalogueColumn() = default;
    kzlClass_CatalogueColumn(const std::string& name, enum_ColumnType kind)
        : name_(name), kind_(kind) {}

    const std::string& GetName() const { return name_; }
    enum_ColumnType GetColumnType() const { return kind_; }

private:
    std::string name_;
    enum_ColumnType kind_ = ColumnType_Unknown;
};

// A table is the list of its columns.
class kzlClass_CatalogueTable : public kzlClass_VeltoAggregatie<kzlClass_CatalogueColumn> {
public:
    kzlClass_CatalogueTable() = default;
    kzlClass_CatalogueTable(const std::string& name, int accessible)
        : name_(name), accessible_(accessible) {}

    void AddColumn(const std::string& name, enum_ColumnType kind);
    const std::string& GetName() const { return name_; }
    int IsAccessible() const { return accessible_; }

private:
    std::string name_;
    int accessible_ = 0;
};

// The catalogue is the list of its tables. Like every list it deletes its
// elements only when set by value.
class kzlClass_Catalogue : public kzlClass_VeltoAggregatie<kzlClass_CatalogueTable> {
public:
    // The new table owns the columns added to it.
    kzlClass_CatalogueTable* AddTable(const std::string& name, int accessible);
    // Adds every table of the set manager's database; the columns of the
    // tables that can be queried, all as text. Building again adds them again.
    void Build(kzlClass_SetManager* setManager);

private:
    kzlClass_SetManager* setManager_ = nullptr;
};
