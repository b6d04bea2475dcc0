#pragma once

#include "framework/kolom_data.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class kzlClass_Definities;

// One borehole of a borehole XML file read as the XML import template reads
// it: every value through the XPaths of the data definitions' data objects,
// layers as values whose code is their bottom depth (mm) and whose text is
// the layer's header data, filters one column data each with the filter's
// reference level.
struct BoringXml {
    std::string identificatie;
    std::int32_t maaiveld = 0;
    std::int32_t onderdiepte = 0;
    std::unique_ptr<kzlClass_KolomData> lithologie;
    std::vector<std::unique_ptr<kzlClass_KolomData>> filters;
};

// The borehole of that identification; none in the result when the file
// cannot be read or holds no such borehole (the identification stays empty).
BoringXml LeesBoringXml(const std::filesystem::path& bestand, const std::string& identificatie,
                        kzlClass_Definities& definities);
