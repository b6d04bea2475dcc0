#include "velto/log_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/password_mask.h"

void LogToFile(const std::string& text, const std::string& file) {
    // A log that cannot be opened is skipped: logging must never harm the caller.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        return;
    std::string masked = platform::maskPasswords(text);
    std::string crlf;
    crlf.reserve(masked.size());
    for (char c : masked) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    out << crlf;
}

std::string DefaultVeltoLogFile() {
    const char* home = std::getenv("HOME");
    return home && *home ? (std::filesystem::path(home) / "VeltoLog.trf").string() : "";
}
