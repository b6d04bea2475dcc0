/*
 * Builds the text of a description method from nested string helpers, so that a test spells out
 * only the attributes it is about. The blocks made by kenmerk go as finished text into object,
 * laag and groep, which add the section markers and put fixed blocks in front. The fixture writes
 * the joined text to a file in its temporary folder and constructs the method from that path, with
 * a message sink that the test can inspect afterwards.
 */
#pragma once

#include "delvo3/description/description_method.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <memory>
#include <string>

// Small description-method texts for the tests.
namespace delvo3::testing {

// Only code lacks a default, so Blok{"X"} gives an integer attribute with occurrences 0,1.
struct Blok {
    std::string code;
    std::string waarden = "@INTEGER;\n;";
    std::string aantal = "0,1";
    std::string voorwaarde = ".";
    std::string naam = "Naam";
};

inline std::string kenmerk(const Blok& b) {
    return "[KENMERK] " + b.code + "\n[KENMERK NAAM] " + b.naam +
           "\n[KENMERK OMSCHRIJVING] Omschrijving\n[KENMERK WAARDEN] " + b.waarden +
           "\n[AANTAL VOORKOMENS] " + b.aantal + "\n[KENMERK VOORWAARDE] " + b.voorwaarde +
           "\n[KENMERK XPATH] " + b.code + "/text()\n[EINDE KENMERK]\n";
}

inline std::string kenmerk(const std::string& code) {
    return kenmerk(Blok{code});
}

inline std::string object(const std::string& blokken) {
    return "[NAAM] Methode\n[OBJECT KENMERKEN]\n[SLEUTEL] BNR\n" + kenmerk("0") + kenmerk("BNR") +
           blokken + "[EINDE OBJECT KENMERKEN]\n";
}

// Blocks 0 and LDO are written whatever sleutel says; another key has a block only if blokken
// brings it.
inline std::string laag(const std::string& blokken, const std::string& sleutel = "LDO") {
    return "[LAAG KENMERKEN]\n[SLEUTEL] " + sleutel + "\n" + kenmerk("0") + kenmerk("LDO") +
           blokken + "[EINDE LAAG KENMERKEN]\n";
}

inline std::string groep(const std::string& regel, const std::string& groepBlokken = "",
                         const std::string& kolomBlokken = "",
                         const std::string& laagTekst = laag("")) {
    return "[KOLOMGROEP] " + regel + "\n[KOLOMGROEP KENMERKEN]\n[SUBLAGEN] 0\n[REPETEREND] 0\n" +
           kenmerk("0") + groepBlokken + "[EINDE KOLOMGROEP KENMERKEN]\n[KOLOM KENMERKEN]\n" +
           kenmerk("0") + kolomBlokken + "[EINDE KOLOM KENMERKEN]\n" + laagTekst +
           "[EINDE KOLOMGROEP]\n";
}

// Reads a method from text written to a file; boxes go to the sink.
class MethodFile : public testsupport::TemporaryFolderTest {
protected:
    // Keeps the path in pad for the test, so a second call replaces it.
    std::unique_ptr<cBeschrijvingsMethode> lees(const std::string& tekst,
                                                const std::string& naam = "methode.abm") {
        pad = folder().write(naam, tekst).string();
        return std::make_unique<cBeschrijvingsMethode>(pad, meldingen);
    }

    std::string pad;
    platform::RecordingMessageSink meldingen;
};

} // namespace delvo3::testing
