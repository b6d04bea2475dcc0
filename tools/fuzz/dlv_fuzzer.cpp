// A Delvo3 data file in the tagged text format loaded against the sample
// description method, then every borehole checked.
#include "delvo3/model/dlv_file.h"
#include "tools/fuzz/data_file_check.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/sample_method.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    delvo3::cDLVBestand bestand(fuzz::WriteInputFile("input.dlv", data, size),
                                &fuzz::SampleMethod());
    if (bestand.Load() == 1)
        fuzz::CheckEveryBorehole(bestand);
    return 0;
}
