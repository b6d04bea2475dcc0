#pragma once

#include <string>

#include "velto/ext_set_manager.h"

// An extended set manager that writes a timing line into its log file for
// every query run through Query(statement, flag) and every result closed,
// indented by the number of queries still open.
class kzlClass_DebugSetManager : public kzlClass_ExtSetManager {
public:
    explicit kzlClass_DebugSetManager(const std::string& dataSource = "",
                                      kzlClass_Database* database = nullptr,
                                      int isConnectionString = 0,
                                      int maximumOpenConnections = defaultMaximumOpenConnections,
                                      const std::string& logFile = DefaultVeltoLogFile());

    using kzlClass_ExtSetManager::CloseQuery;
    using kzlClass_ExtSetManager::Query;
    void CloseQuery(kzlClass_EmptyRecordset* result) override;
    virtual kzlClass_EmptyRecordset* Query(const std::string& statement, int showErrors);

    int GetOpenQueryDepth() const { return depth_; }

private:
    void debugLog(const std::string& text) const;
    std::string indent() const;

    int depth_ = 0;
};
