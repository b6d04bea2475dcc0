#pragma once

#include <functional>
#include <string>

// Drawing code shows no boxes: it reports a problem here, once per object and
// text, and goes on. By default a line goes to the standard log stream.
using DrawingLogWriter = std::function<void(const std::string&)>;
void SetDrawingLogWriter(DrawingLogWriter writer);
void LogDrawingProblem(const void* object, const std::string& text);
// An object going away forgets its reports, so a new one at its address reports again.
void ForgetDrawingProblems(const void* object);
