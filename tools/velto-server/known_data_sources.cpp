/*
 * Lists the data sources of the ODBC driver manager through a temporary environment and returns
 * the names it did not find there, in the order given.
 */
#include "tools/velto-server/known_data_sources.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/text.h"
#include "velto/odbc_api_wrapper.h"

std::vector<std::string> UnknownDataSources(const std::vector<std::string>& names) {
    kzlClass_ODBCAPIWrapper api;
    SQLHANDLE environment = SQL_NULL_HANDLE;
    std::set<std::string> known;
    // Without an environment the known set stays empty, so every name comes back as unknown.
    if (SQL_SUCCEEDED(api.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) {
        // The driver manager wants the version set before it lists data sources.
        api.APISetEnvAttr(environment, SQL_ATTR_ODBC_VERSION,
                          reinterpret_cast<void*>(std::intptr_t(SQL_OV_ODBC3)), 0);
        std::string name;
        std::string description;
        for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
             SQL_SUCCEEDED(api.APIDataSources(environment, direction, &name, &description));
             direction = SQL_FETCH_NEXT)
            known.insert(platform::toUpper(name));
        api.APIFreeHandle(SQL_HANDLE_ENV, environment);
    }
    std::vector<std::string> unknown;
    std::copy_if(
        names.begin(), names.end(), std::back_inserter(unknown),
        [&known](const std::string& name) { return !known.contains(platform::toUpper(name)); });
    return unknown;
}
