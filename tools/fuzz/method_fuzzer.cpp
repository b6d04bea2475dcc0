// A description method (.abm) read from the input as it stands: plain, or
// enciphered when it starts with the enciphered marker.
#include "delvo3/description/description_method.h"
#include "platform/recording_message_sink.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::RecordingMessageSink meldingen;
    delvo3::cBeschrijvingsMethode methode(fuzz::WriteInputFile("input.abm", data, size), meldingen);
    return 0;
}
