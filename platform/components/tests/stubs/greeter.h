#pragma once

#include <string>

#include "platform/components/component.h"

// The interface of the component layer's stub plug-ins.
class StubGreeter : public platform::Component {
public:
    virtual std::string greeting() const = 0;
};

inline constexpr const char* dutchGreeterClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F10}";
inline constexpr const char* englishGreeterClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F11}";
inline constexpr const char* refusingClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F12}";
inline constexpr const char* failingClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F13}";
inline constexpr const char* throwingClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F14}";
inline constexpr const char* refusal = "VeltoLib heeft niet interfaceversie 4.3.7";
inline constexpr const char* windowedClsid = "{6B1C3A52-0D4E-4F3A-9C21-7E5D2B8A4F15}";

// The window function of the windowed stub: the greeting its window library gives.
using StubGreetingWindow = std::string (*)(const std::string& name);
