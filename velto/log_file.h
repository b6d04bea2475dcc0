#pragma once

#include <string>

// Appends text to a file, creating it when needed; "\n" is stored as CR LF.
// Passwords in connection texts are masked first. Nothing is reported back.
void LogToFile(const std::string& text, const std::string& file);

// The log file of a library object that was given none: VeltoLog.trf in the
// user's home folder (empty without a home folder).
std::string DefaultVeltoLogFile();
