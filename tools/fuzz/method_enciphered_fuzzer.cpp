// A description method given as plain text, enciphered line by line as
// abmcipher does and then read, so that mutations reach the reading behind
// the cipher.
#include "delvo3/description/description_file.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/text_writer.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/silent_sink.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInputFile("input.abm", nullptr, 0);
    delvo3::cSchrijfBestand schrijver(path, std::string(delvo3::kMethodeSleutel),
                                      std::string(delvo3::kMethodeMarker));
    if (!schrijver.Open())
        return 0;
    std::istringstream tekst(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string regel; std::getline(tekst, regel);)
        schrijver.WriteLine(regel, true);
    if (!schrijver.Close())
        return 0;
    delvo3::cBeschrijvingsMethode methode(path, fuzz::SilentSink());
    return 0;
}
