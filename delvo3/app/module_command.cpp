/*
 * Turns a module's command line into a platform::Command by first cutting off the program and then
 * splitting what remains at blanks. Each word is then dropped, swapped for a marker's value, given
 * the file's path or passed on as it stands. Because the split comes before any filling in, a path
 * with blanks stays one argument. A separate function words the errno value of a failed start for
 * the user.
 */
#include "delvo3/app/module_command.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace delvo3 {

namespace {

struct Marker {
    const char* naam;
    // The whole replacement argument, prefix included; when empty, the word is removed.
    std::string waarde;
    // Set at the first match, so a second "/b" passes through as an ordinary argument.
    bool gebruikt = false;
};

std::string Met(const std::string& voor, const std::string& waarde) {
    return waarde.empty() ? std::string() : voor + waarde;
}

std::vector<std::string> Woorden(const std::string& tekst) {
    std::vector<std::string> woorden;
    std::string::size_type begin = tekst.find_first_not_of(' ');
    while (begin != std::string::npos) {
        const auto einde = tekst.find(' ', begin);
        woorden.push_back(tekst.substr(begin, einde - begin));
        begin = einde == std::string::npos ? einde : tekst.find_first_not_of(' ', einde);
    }
    return woorden;
}

bool IsBestand(const std::string& pad) {
    std::error_code fout;
    return std::filesystem::is_regular_file(platform::toNativePath(pad), fout);
}

// The program and the text of its arguments: a program path in double quotes,
// else the longest text up to a blank that names an existing file, else the
// first word.
std::pair<std::string, std::string> ProgrammaEnRest(const std::string& opdracht) {
    const auto begin = opdracht.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    // An opening quote without a partner falls through and stays part of the program's name.
    if (opdracht[begin] == '"') {
        const auto sluit = opdracht.find('"', begin + 1);
        if (sluit != std::string::npos) {
            return {opdracht.substr(begin + 1, sluit - begin - 1), opdracht.substr(sluit + 1)};
        }
    }
    auto einde = opdracht.find(' ', begin);
    std::pair<std::string, std::string> gevonden = {
        opdracht.substr(begin, einde - begin),
        einde == std::string::npos ? std::string() : opdracht.substr(einde)};
    // Goes on after a hit, so the longest name wins: with files "/opt/a" and "/opt/a b", the text
    // "/opt/a b c" yields "/opt/a b" and the rest " c".
    while (einde != std::string::npos) {
        einde = opdracht.find(' ', einde + 1);
        const std::string pad = opdracht.substr(begin, einde - begin);
        if (IsBestand(pad)) {
            gevonden = {pad, einde == std::string::npos ? std::string() : opdracht.substr(einde)};
        }
    }
    return gevonden;
}

} // namespace

platform::Command ModuleOpdracht(const std::string& opdracht, bool parameters,
                                 const ModuleGegevens& gegevens) {
    const auto [programma, rest] = ProgrammaEnRest(opdracht);
    if (programma.empty()) {
        return {};
    }
    std::vector<std::string> woorden = Woorden(rest);
    // With the program in front the list is never empty, so begin() + 1 below is valid.
    woorden.insert(woorden.begin(), programma);
    platform::Command start;
    start.program = programma;
    std::vector<Marker> markers;
    if (parameters) {
        markers = {{"/b", Met("/b=", gegevens.bestand)},
                   {"/s", Met("/s=", gegevens.object)},
                   {"/p", Met("/p=", gegevens.profiel)}};
        const auto map = start.program.find_last_of("\\/");
        if (map != std::string::npos) {
            start.workingFolder = start.program.substr(0, map + 1);
        }
    } else {
        // Empty values still match once, which removes the words instead of replacing them.
        markers = {{"/b", ""}, {"/s", ""}, {"/p", ""}};
    }
    // Without parameters the file counts as filled in already, which leaves "#FILE#" untouched.
    bool bestandIngevuld = !parameters;
    for (auto woord = woorden.begin() + 1; woord != woorden.end(); ++woord) {
        const auto marker = std::find_if(markers.begin(), markers.end(), [&](const Marker& m) {
            return !m.gebruikt && *woord == m.naam;
        });
        if (marker != markers.end()) {
            marker->gebruikt = true;
            if (!marker->waarde.empty()) {
                start.arguments.push_back(marker->waarde);
            }
            continue;
        }
        std::string argument = *woord;
        if (const auto plek = argument.find("#FILE#");
            !bestandIngevuld && plek != std::string::npos) {
            bestandIngevuld = true;
            argument.replace(plek, 6, gegevens.bestand);
            // A word that was just "#FILE#" vanishes when there is no file, instead of becoming an
            // empty argument.
            if (argument.empty()) {
                continue;
            }
        }
        start.arguments.push_back(argument);
    }
    return start;
}

std::string StartFoutTekst(int fout) {
    switch (fout) {
    case 0:
        return {};
    case ENOMEM:
    case EAGAIN:
        return "The system is out of memory or resources.";
    case ENOENT:
        return "The specified file was not found.";
    case ENOTDIR:
        return "The specified path was not found.";
    case EACCES:
    case ENOEXEC:
        return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
    default:
        return "The program could not be started: " + std::generic_category().message(fout) + ".";
    }
}

} // namespace delvo3
