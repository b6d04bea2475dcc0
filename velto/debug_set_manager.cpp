#include "velto/debug_set_manager.h"

#include "velto/conversion.h"
#include "velto/log_file.h"

namespace {

// hour:minute:second without leading zeros.
std::string timeOfDay() {
    const platform::OleDate now = GetTimeOfDay();
    return std::to_string(now.hour()) + ":" + std::to_string(now.minute()) + ":" +
           std::to_string(now.second());
}

} // namespace

kzlClass_DebugSetManager::kzlClass_DebugSetManager(const std::string& dataSource,
                                                   kzlClass_Database* database,
                                                   int isConnectionString,
                                                   int maximumOpenConnections,
                                                   const std::string& logFile)
    : kzlClass_ExtSetManager(dataSource, database, isConnectionString, maximumOpenConnections, 1,
                             logFile, 1) {
    const platform::OleDate today = GetToday();
    // The log file masks a connection text's password.
    debugLog(
        "Debug Log Start\tClass=kzlClass_DebugSetManager\tDatum=" + std::to_string(today.year()) +
        std::to_string(today.month()) + std::to_string(today.day()) + "\tTijd=" + timeOfDay() +
        "\tConnectie=" + _LogField(dataSource) +
        "\tMax. Conn.=" + std::to_string(maximumOpenConnections) + "\n");
}

void kzlClass_DebugSetManager::debugLog(const std::string& text) const {
    if (!GetLogFile().empty())
        LogToFile(text, GetLogFile());
}

std::string kzlClass_DebugSetManager::indent() const {
    return std::string(size_t(depth_ > 1 ? depth_ - 1 : 0), '\t');
}

kzlClass_EmptyRecordset* kzlClass_DebugSetManager::Query(const std::string& statement,
                                                         int showErrors) {
    ++depth_;
    const std::string start = timeOfDay();
    debugLog(indent() + "Query\t");
    kzlClass_EmptyRecordset* result = Query(statement, showErrors, nullptr, 0);
    debugLog("Query=" + _LogField(statement) + "\tStarttime=" + start + "\tEndtime=" + timeOfDay() +
             "\n");
    return result;
}

void kzlClass_DebugSetManager::CloseQuery(kzlClass_EmptyRecordset* result) {
    debugLog(indent() + "CloseQuery\tClosetime=" + timeOfDay() +
             "\tRecordnumber=" + std::to_string(result ? result->GetRecordNumber() : 0) + "\n");
    kzlClass_ExtSetManager::CloseQuery(result);
    --depth_;
}
