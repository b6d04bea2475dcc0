// A profile document (.tlv) opened as Talvenor opens it, in a silent run with
// nobody to answer, in a shell that knows the seeds' import template and data
// definitions (tools/fuzz/make_tlv_seeds writes the seeds).
#include "platform/components/component_loader.h"
#include "tools/fuzz/input_file.h"
#include "tools/sample-profile/sample_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static sample_profile::Host* host = [] {
        platform::ComponentLoader::setProcessRegistry(sample_profile::stubRegistry());
        return new sample_profile::Host;
    }();
    CTalvenorDoc document(host->services());
    document.OnOpenDocument(fuzz::WriteInputFile("input.tlv", data, size));
    return 0;
}
