// A description method (.abm) read from the input as it stands: plain, or
// enciphered when it starts with the enciphered marker.
#include "delvo3/description/description_method.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/silent_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    delvo3::cBeschrijvingsMethode methode(fuzz::WriteInputFile("input.abm", data, size),
                                          fuzz::SilentSink());
    return 0;
}
