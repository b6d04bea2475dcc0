/*
 * Extends the set manager with the name of the process's effective user and the security levels of
 * two user groups, all read once during construction.
 */
#include "velto/secure_set_manager.h"

#include <pwd.h>
#include <unistd.h>

namespace {

// The login name of the process's user; empty when it has none.
std::string processUserName() {
    // The entry lies in storage that a later getpwuid call may overwrite, so the name is copied at
    // once.
    if (const passwd* entry = getpwuid(geteuid()))
        return entry->pw_name ? entry->pw_name : "";
    return "";
}

} // namespace

// The base class is built first, so its connection attempt is over before groupLevel runs its
// queries.
kzlClass_SecureSetManager::kzlClass_SecureSetManager(const std::string& dataSource,
                                                     kzlClass_Database* database,
                                                     int isConnectionString,
                                                     int maximumOpenConnections,
                                                     const std::string& logFile)
    : kzlClass_SetManager(dataSource, database, isConnectionString, maximumOpenConnections, 1,
                          logFile),
      userName_(processUserName()), projectleiderLevel_(groupLevel("projectleider")),
      projectlidLevel_(groupLevel("projectlid")) {}

long kzlClass_SecureSetManager::groupLevel(const std::string& group) {
    return lFetchFirstMember("SELECT gebruikersgroep.beveiligingsniveau WHERE naam = '" + group +
                                 "'",
                             1, 1, nullptr, 0, nullptr);
}
