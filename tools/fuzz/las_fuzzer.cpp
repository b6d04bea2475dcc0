// A LAS well-log file read into its sections and data rows.
#include "plugins/templates/las/las_file.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kzlClass_LASBestand bestand;
    bestand.Lees(fuzz::WriteInputFile("input.las", data, size));
    return 0;
}
