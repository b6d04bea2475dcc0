// A description method's condition rules parsed and run against a layer's
// text. Input: the rules, then after a line feed the text.
#include "delvo3/description/condition_rule_set.h"
#include "delvo3/description/record.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/silent_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string tekst;
    const std::string regels = fuzz::SplitInput(data, size, '\n', tekst);
    delvo3::cVoorwaarden voorwaarden(regels, "A", fuzz::SilentSink());
    voorwaarden.m_nNiveau = delvo3::kNiveauLaag;
    voorwaarden.m_nAantalKinderen = 1;
    voorwaarden.CheckAll(tekst + " ~");
    return 0;
}
