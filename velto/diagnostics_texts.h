#pragma once

#include <string>

class kzlClass_SetManager;

// The texts of the Diagnostics page for a set manager (null: none).
struct kzlDiagnosticsTexts {
    std::string buildInfo;
    std::string queries;
    std::string openConnections;
    std::string transactions;
    std::string commits;
    std::string rollbacks;
    std::string dbmsName;
    std::string dbmsVersion;
    std::string distributed;
};

kzlDiagnosticsTexts DiagnosticsTexts(kzlClass_SetManager* manager);
