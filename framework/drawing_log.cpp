#include "framework/drawing_log.h"

#include <iostream>
#include <mutex>
#include <set>
#include <utility>

namespace {

struct DrawingLog {
    std::mutex mutex;
    DrawingLogWriter writer;
    std::set<std::pair<const void*, std::string>> reported;
};

DrawingLog& drawingLog() {
    static DrawingLog log;
    return log;
}

} // namespace

void SetDrawingLogWriter(DrawingLogWriter writer) {
    DrawingLog& log = drawingLog();
    const std::lock_guard lock(log.mutex);
    log.writer = std::move(writer);
}

void LogDrawingProblem(const void* object, const std::string& text) {
    DrawingLog& log = drawingLog();
    const std::lock_guard lock(log.mutex);
    if (!log.reported.emplace(object, text).second) {
        return;
    }
    if (log.writer) {
        log.writer(text);
    } else {
        std::clog << text << '\n';
    }
}

void ForgetDrawingProblems(const void* object) {
    DrawingLog& log = drawingLog();
    const std::lock_guard lock(log.mutex);
    std::erase_if(log.reported, [object](const auto& entry) { return entry.first == object; });
}
