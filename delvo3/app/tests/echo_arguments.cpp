// A stand-in module for the tests: writes every argument after the first to
// the file the first names, each ended by a zero byte.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    std::FILE* uit = std::fopen(argv[1], "wb");
    if (uit == nullptr) {
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::fputs(argv[i], uit);
        std::fputc('\0', uit);
    }
    return std::fclose(uit) == 0 ? 0 : 1;
}
