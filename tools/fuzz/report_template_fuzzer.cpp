// A report template's XML text, as the program database and documents store
// it, read and written back.
#include "talvenor/document/boorstaat_template.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kzlClass_BoorstaatTemplate rapport;
    rapport.FromXML(std::string(reinterpret_cast<const char*>(data), size), nullptr);
    rapport.ToXML();
    return 0;
}
