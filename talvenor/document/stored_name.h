#pragma once

#include "framework/framework_messages.h"
#include "framework/helpers/conversion_helpers.h"
#include "platform/archive.h"

#include <cstdint>
#include <string>

// How a document names a record of the definitions registry: its key (the
// upper-case name), its object id and its version as text. Reading finds the
// record again by key; the id is not used.
struct StoredName {
    std::string key;
    std::string version;

    // Whether the database's record has moved on since the name was stored.
    template <class Record> bool IsOtherVersion(const Record& record) const {
        return LongToStr(record.GetVersie()) != version;
    }
};

// Documents written before the database version was stored name the records
// of this version.
inline constexpr const char* oldDatabaseVersion = "1.0";

// The warning when neither the registry nor the user gives the stored
// definition or interpretation.
inline constexpr const char* missingDataWarning =
    "Er is een andere of gewijzigde database in gebruik.\nHerstel de ontbrekende data.";

// An absent record is stored as an empty key with id 0, so that a document
// whose records went missing can still be saved.
template <class Record> void StoreName(platform::Archive& archive, const Record* record) {
    if (record)
        archive << record->GetNaam() << std::uint32_t(record->GetObjectId())
                << LongToStr(record->GetVersie());
    else
        archive << std::string() << std::uint32_t(0) << std::string();
}

StoredName LoadName(platform::Archive& archive);

// The record of a stored name: the plain lookup, else the registry's repair
// lookup (the user's choice); when both give nothing the warning is shown
// through the services and reading goes on without it. An empty key names no
// record.
template <class Find, class Repair>
auto FindOrRepair(const StoredName& name, Find find, Repair repair, const std::string& warning,
                  const FrameworkServices* services) -> decltype(find()) {
    if (name.key.empty())
        return nullptr;
    if (auto* record = find())
        return record;
    if (auto* record = repair())
        return record;
    ShowFrameworkMessage(services, warning, platform::Buttons::Ok, platform::Icon::Warning);
    return nullptr;
}
