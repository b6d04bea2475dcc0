#pragma once

#include "framework/framework_services.h"

#include <set>
#include <string>

// Drawing code shows no boxes: each drawn object reports a problem through
// the services handed (see FrameworkServices::drawingLog), once per text, and
// goes on.
class DrawingProblems {
public:
    void Report(const FrameworkServices* services, const std::string& text);

private:
    std::set<std::string> m_Reported;
};
