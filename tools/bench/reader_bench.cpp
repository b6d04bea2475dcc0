// One case of scripts/bench per run, so that each process's peak memory is
// its own; scripts/bench times the run from outside.
// Usage: reader_bench lines|las|gef FILE
#include "plugins/templates/gef/gef_reader.h"
#include "plugins/templates/las/las_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The floor of the readers: the same bytes read in blocks, lines counted.
long CountLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> block(1 << 16);
    long lines = 0;
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) ||
           file.gcount() > 0) {
        for (std::streamsize i = 0; i < file.gcount(); ++i)
            lines += block[static_cast<std::size_t>(i)] == '\n';
    }
    return lines;
}

long ReadLas(const std::string& path) {
    kzlClass_LASBestand las;
    if (!las.Lees(path))
        return -1;
    return las.GetData().GetAantalRijen();
}

long ReadGef(const std::string& path) {
    gef_context context;
    if (!gef_read_file(context, path))
        return -1;
    return gef_get_row_count(context);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: reader_bench lines|las|gef FILE\n";
        return 2;
    }
    const std::string what = argv[1];
    const std::string path = argv[2];
    long count = -1;
    if (what == "lines")
        count = CountLines(path);
    else if (what == "las")
        count = ReadLas(path);
    else if (what == "gef")
        count = ReadGef(path);
    else {
        std::cerr << "reader_bench: unknown case '" << what << "'\n";
        return 2;
    }
    if (count < 0) {
        std::cerr << "reader_bench: " << path << " was not read\n";
        return 1;
    }
    std::cerr << what << ": " << count << "\n";
    return 0;
}
