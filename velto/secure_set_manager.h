#pragma once

#include <string>

#include "velto/set_manager.h"

// A set manager that knows the name of the user running the program and the
// security levels of the user groups projectlid and projectleider; the
// user's own level is decided by a client program's FetchSecurityLevel.
class kzlClass_SecureSetManager : public kzlClass_SetManager {
public:
    // The level of a user whose level could not be read.
    static constexpr int lowestSecurityLevel = 0;

    explicit kzlClass_SecureSetManager(const std::string& dataSource = "",
                                       kzlClass_Database* database = nullptr,
                                       int isConnectionString = 0,
                                       int maximumOpenConnections = defaultMaximumOpenConnections,
                                       const std::string& logFile = DefaultVeltoLogFile());

    std::string GetUserNameA() const { return userName_; }
    int GetSecurityLevel() const { return securityLevel_; }
    long GetProjectleiderLevel() const { return projectleiderLevel_; }
    long GetProjectlidLevel() const { return projectlidLevel_; }
    virtual void FetchSecurityLevel() {}

protected:
    void _SetSecurityLevel(int level) { securityLevel_ = level; }

private:
    long groupLevel(const std::string& group);

    std::string userName_;
    int securityLevel_ = lowestSecurityLevel;
    long projectleiderLevel_ = 0;
    long projectlidLevel_ = 0;
};
