/*
 * Looks up one value in odbc.ini through the ODBC installer library, converting both names from
 * Windows-1252 to UTF-8 first and the found bytes to path text after.
 */
#include "velto/data_source_setting.h"

#include <array>

#include <odbcinst.h>

#include "platform/paths.h"
#include "platform/text.h"

namespace {

constexpr const char* dataSourceFile = "odbc.ini";
constexpr std::size_t settingLength = 4096;

} // namespace

std::string DataSourceSetting(const std::string& dataSource, const std::string& key) {
    // An empty section or key would list names instead of reading a value.
    if (dataSource.empty() || key.empty())
        return "";
    const std::string section = platform::windows1252ToUtf8(dataSource);
    const std::string entry = platform::windows1252ToUtf8(key);
    std::array<char, settingLength> value{};
    // The default given is empty, so a missing key yields length 0 and ends below as an empty
    // text.
    int length = SQLGetPrivateProfileString(section.c_str(), entry.c_str(), "", value.data(),
                                            static_cast<int>(value.size()), dataSourceFile);
    if (length <= 0)
        return "";
    return platform::pathTextKeepingBackslashes(value.data());
}
