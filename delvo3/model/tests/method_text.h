#pragma once

// Builds small description methods for tests: the .abm text of a few
// attributes per level, written to a file and read as a user's method would be.
#include "delvo3/description/description_method.h"

#include "platform/recording_message_sink.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

namespace delvo3::test {

struct Attribuut {
    std::string code;                 // "G.a" makes a member of group attribute G
    std::string domein = "@INTEGER;"; // the value items, without the closing ";"
    std::string voorkomens = "0,1";
    std::string voorwaarde = ".";
    std::string xpath = "/x";
};

inline std::string Blokken(std::initializer_list<Attribuut> attributen) {
    std::string tekst;
    for (const Attribuut& a : attributen) {
        std::string code = a.code;
        if (const auto punt = code.find('.'); punt != std::string::npos) {
            code = code.substr(punt + 1) + "," + code.substr(0, punt);
        }
        tekst += "[KENMERK] " + code + "\n[KENMERK NAAM] " + a.code +
                 "\n[KENMERK OMSCHRIJVING] -\n[KENMERK WAARDEN] " + a.domein +
                 "\n;\n[AANTAL VOORKOMENS] " + a.voorkomens + "\n[KENMERK VOORWAARDE] " +
                 a.voorwaarde + "\n[KENMERK XPATH] " + a.xpath + "\n[EINDE KENMERK]\n";
    }
    return tekst;
}

inline std::string ObjectDeel(const std::string& naam, const std::string& sleutel,
                              std::initializer_list<Attribuut> attributen) {
    return "[NAAM] " + naam + "\n[OBJECT KENMERKEN]\n[SLEUTEL] " + sleutel + "\n" +
           Blokken(attributen) + "[EINDE OBJECT KENMERKEN]\n";
}

struct Groep {
    std::string regel; // name, optionally "," and the linked group
    bool repeterend = false;
    bool subLagen = false;
    std::string kolomSleutel;
    std::string laagSleutel = "0";
};

inline Groep VasteGroep(const std::string& regel, const std::string& laagSleutel = "0") {
    return {regel, false, false, "", laagSleutel};
}

inline std::string GroepDeel(const Groep& g, std::initializer_list<Attribuut> groep,
                             std::initializer_list<Attribuut> kolom,
                             std::initializer_list<Attribuut> laag) {
    std::string tekst = "[KOLOMGROEP] " + g.regel + "\n[KOLOMGROEP KENMERKEN]\n[SUBLAGEN] " +
                        (g.subLagen ? "1" : "0") + "\n[REPETEREND] " + (g.repeterend ? "1" : "0") +
                        "\n" + Blokken(groep) + "[EINDE KOLOMGROEP KENMERKEN]\n[KOLOM KENMERKEN]\n";
    if (g.repeterend) {
        tekst += "[SLEUTEL] " + g.kolomSleutel + "\n";
    }
    tekst += Blokken(kolom) + "[EINDE KOLOM KENMERKEN]\n[LAAG KENMERKEN]\n[SLEUTEL] " +
             g.laagSleutel + "\n" + Blokken(laag) + "[EINDE LAAG KENMERKEN]\n[EINDE KOLOMGROEP]\n";
    return tekst;
}

// A small method for borehole files: a fixed description group, a sample
// group linked to it, and a repeating lithology group with sub-layers.
inline std::string Boorbeschrijving() {
    const std::initializer_list<Attribuut> laag = {{"0", "0;", "1,1"},
                                                   {"1", "0;", "0,1"},
                                                   {"D", "@REALPOS;", "1,1"},
                                                   {"GS", "Z 'zand';K 'klei';"}};
    return ObjectDeel(
               "Boorbeschrijving", "NR",
               {{"0", "0;", "1,1"}, {"NR", "@20;", "1,1"}, {"X", "@REAL;"}, {"DAT", "@DATUM;"}}) +
           GroepDeel(VasteGroep("BESCHR", "D"), {{"0", "0;", "1,1"}, {"GI"}}, {{"0", "0;", "1,1"}},
                     laag) +
           GroepDeel(VasteGroep("MONSTER,BESCHR", "D"), {{"0", "0;", "1,1"}, {"GI"}},
                     {{"0", "0;", "1,1"}}, laag) +
           GroepDeel({"LITHO", true, true, "KNR", "D"}, {{"0", "0;", "1,1"}},
                     {{"0", "0;", "1,1"}, {"KNR", "@10;"}}, laag);
}

// Reads the text as a description method; the test owns the result.
inline std::unique_ptr<cBeschrijvingsMethode> LeesMethode(const std::string& pad,
                                                          const std::string& tekst) {
    {
        std::ofstream uit(pad, std::ios::binary);
        uit << tekst;
    }
    static platform::RecordingMessageSink meldingen;
    return std::make_unique<cBeschrijvingsMethode>(pad, meldingen);
}

} // namespace delvo3::test
