// A Delvo3 data file kept as XML loaded against the sample description
// method, then every borehole checked.
#include "delvo3/model/xml_file.h"
#include "tools/fuzz/data_file_check.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/sample_method.h"
#include "tools/fuzz/silent_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    delvo3::cXMLBestand bestand(fuzz::WriteInputFile("input.xml", data, size),
                                &fuzz::SampleMethod(), "", fuzz::SilentSink());
    bestand.Load();
    if (bestand.m_nStatus == 0)
        fuzz::CheckEveryBorehole(bestand);
    return 0;
}
