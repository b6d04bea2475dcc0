// The text input file read piece by piece; the first byte picks the delimiter
// and whether control characters are kept, the rest is the file.
#include "plugins/templates/common/text_file.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static constexpr char delimiters[] = {'\n', '>', ';', '.', '\r', ' ', '\t'};
    const char delimiter = delimiters[data[0] % sizeof delimiters];
    const bool raw = (data[0] & 0x80) != 0;
    kzlClass_TextFile file(fuzz::WriteInputFile("input.txt", data + 1, size - 1));
    if (!file.Open())
        return 0;
    while (!file.IsEOF()) {
        if (raw)
            file.ReadUntilRaw(delimiter);
        else
            file.ReadUntil(delimiter);
    }
    return 0;
}
