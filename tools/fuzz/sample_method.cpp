/*
 * Constructs the sample method on the first call and returns that same object from then on; if it
 * did not read, the process aborts with the status on stderr.
 */
#include "tools/fuzz/sample_method.h"

#include "tools/fuzz/silent_sink.h"

#include <cstdlib>
#include <iostream>

namespace fuzz {

delvo3::cBeschrijvingsMethode& SampleMethod() {
    static delvo3::cBeschrijvingsMethode methode(SUITE_METHODS_DIR "/boorbeschrijving.abm",
                                                 fuzz::SilentSink());
    if (!methode.m_bOk) {
        std::cerr << "the sample description method does not read: " << methode.m_nStatus << "\n";
        std::abort();
    }
    return methode;
}

} // namespace fuzz
