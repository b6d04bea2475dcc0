// abmcipher PLAIN.abm ENCIPHERED.abm
// Writes a description method enciphered line by line, as Delvo3 reads it.
#include "delvo3/description/description_file.h"
#include "delvo3/model/line_cipher.h"
#include "delvo3/model/text_writer.h"
#include "platform/program_start.h"

#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The cipher cannot restore these bytes (line feeds cannot occur in a line).
bool isVersleutelbaar(const std::string& regel) {
    // Written as one-character searches, because a string literal holding '\0' would end at that
    // byte.
    return regel.find('\0') == std::string::npos && regel.find('\x1a') == std::string::npos;
}

// Returns the exit code: 0 when written, 1 when refused or failed. The checks run before the
// writer is opened, so a refused source does not cost an existing target its contents.
int versleutel(const std::string& bron, const std::string& doel) {
    std::error_code fout;
    // With an error code this call returns false instead of throwing when the paths cannot be
    // compared, as with a target that does not exist yet; the error itself is not needed.
    if (std::filesystem::equivalent(platform::toNativePath(bron), platform::toNativePath(doel),
                                    fout)) {
        std::cerr << doel << " is " << bron << " itself: the plain method would be lost\n";
        return 1;
    }
    const auto regels = platform::readTextLines(platform::toNativePath(bron));
    const std::string sleutel(delvo3::kMethodeSleutel);
    const std::string marker(delvo3::kMethodeMarker);
    // An enciphered file starts with a line that deciphers to the marker. The test for an empty
    // file comes first because front() needs a line.
    if (!regels.empty() && delvo3::LineDecipher(regels.front(), sleutel) == marker) {
        std::cerr << bron << " is already enciphered\n";
        return 1;
    }
    // A separate pass over all lines, so that a bad byte in the last one is found before anything
    // is written.
    for (std::size_t i = 0; i < regels.size(); ++i) {
        if (!isVersleutelbaar(regels[i])) {
            std::cerr << bron << ":" << i + 1 << ": byte 0 or 26 cannot be enciphered\n";
            return 1;
        }
    }
    delvo3::cSchrijfBestand schrijver(doel, sleutel, marker);
    if (!schrijver.Open()) {
        std::cerr << "cannot write " << doel << "\n";
        return 1;
    }
    for (const auto& regel : regels) {
        schrijver.WriteLine(regel, true);
    }
    // Failure is also tested at closing, so 0 is returned after the file was closed successfully.
    if (!schrijver.Close()) {
        std::cerr << "cannot write " << doel << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::startProgram();
    if (argc != 3) {
        std::cerr << "usage: abmcipher PLAIN.abm ENCIPHERED.abm\n";
        return 2;
    }
    try {
        return versleutel(argv[1], argv[2]);
    } catch (const platform::FileError& fout) {
        std::cerr << fout.what() << "\n";
        return 1;
    }
}
