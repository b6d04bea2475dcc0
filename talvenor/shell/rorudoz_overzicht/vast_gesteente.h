#pragma once

#include <vector>

// The solid rocks the SBB5 pattern plug-in draws, by code, with
// the rock's name.
struct VastGesteente {
    const char* code;
    const char* naam;
};
const std::vector<VastGesteente>& VasteGesteenten();
