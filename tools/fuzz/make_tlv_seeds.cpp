// Writes the seed documents of the .tlv fuzz target: profiles of 0, 1 and 3
// locations made by the document model.
// Usage: make_tlv_seeds FOLDER   (the seeds live in tools/fuzz/seeds/tlv)
#include <filesystem>
#include <iostream>

#include "platform/components/component_loader.h"
#include "platform/program_start.h"
#include "tools/sample-profile/sample_profile.h"

int main(int argc, char** argv) {
    platform::startProgram();
    if (argc != 2) {
        std::cerr << "usage: make_tlv_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    platform::ComponentLoader::setProcessRegistry(sample_profile::stubRegistry());
    sample_profile::Host host;
    for (int locations : {0, 1, 3}) {
        auto document = sample_profile::makeProfile(host, locations);
        const auto path = folder / ("profile_" + std::to_string(locations) + ".tlv");
        if (!document || !document->OnSaveDocument(path)) {
            std::cerr << "make_tlv_seeds: " << path << " was not written\n";
            return 1;
        }
    }
    return 0;
}
