// The .tlv case of scripts/bench: a profile of LOCATIONS locations made by
// the document model, written to FILE and opened again from it.
// Usage: tlv_bench LOCATIONS FILE
#include <iostream>
#include <string>

#include "platform/components/component_loader.h"
#include "talvenor/document/locatie_kaart.h"
#include "tools/sample-profile/sample_profile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tlv_bench LOCATIONS FILE\n";
        return 2;
    }
    const int locations = std::stoi(argv[1]);
    const std::string path = argv[2];
    platform::ComponentLoader::setProcessRegistry(sample_profile::stubRegistry());
    sample_profile::Host host;
    auto written = sample_profile::makeProfile(host, locations);
    if (!written || !written->OnSaveDocument(path)) {
        std::cerr << "tlv_bench: " << path << " was not written\n";
        return 1;
    }
    CTalvenorDoc read(host.services());
    if (!read.OnOpenDocument(path) ||
        read.GetLocatieKaart()->GetLocaties().GetCount() != std::size_t(locations)) {
        std::cerr << "tlv_bench: " << path << " was not read back\n";
        return 1;
    }
    std::cerr << "tlv: " << locations << " locations\n";
    return 0;
}
