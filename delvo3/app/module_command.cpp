#include "delvo3/app/module_command.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace delvo3 {

namespace {

struct Invulling {
    std::string::size_type plek;
    std::string marker;
    std::string waarde;
};

// Each marker's first occurrence in the text replaced by its value, all in
// one pass, so that nothing filled in is searched for a later marker.
std::string VulIn(const std::string& tekst, std::vector<Invulling> invullingen) {
    for (Invulling& invulling : invullingen) {
        invulling.plek = tekst.find(invulling.marker);
    }
    std::erase_if(invullingen,
                  [](const Invulling& invulling) { return invulling.plek == std::string::npos; });
    std::sort(invullingen.begin(), invullingen.end(),
              [](const Invulling& a, const Invulling& b) { return a.plek < b.plek; });
    std::string resultaat;
    std::string::size_type gelezen = 0;
    for (const Invulling& invulling : invullingen) {
        if (invulling.plek < gelezen) {
            continue; // overlaps the marker before it
        }
        resultaat += tekst.substr(gelezen, invulling.plek - gelezen) + invulling.waarde;
        gelezen = invulling.plek + invulling.marker.size();
    }
    return resultaat + tekst.substr(gelezen);
}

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

} // namespace

platform::Command ModuleOpdracht(const std::string& opdracht, bool parameters,
                                 const ModuleGegevens& gegevens) {
    const auto begin = opdracht.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    const auto einde = opdracht.find(' ', begin);
    platform::Command start;
    start.program = opdracht.substr(begin, einde - begin);
    const std::string rest = einde == std::string::npos ? std::string() : opdracht.substr(einde);
    std::vector<Invulling> invullingen;
    if (parameters) {
        invullingen = {{0, "/b", Met("/b=", gegevens.bestand)},
                       {0, "#FILE#", gegevens.bestand},
                       {0, "/s", Met("/s=", gegevens.object)},
                       {0, "/p", Met("/p=", gegevens.profiel)}};
        const auto map = start.program.find_last_of("\\/");
        if (map != std::string::npos) {
            start.workingFolder = start.program.substr(0, map + 1);
        }
    } else {
        invullingen = {{0, "/b", ""}, {0, "/s", ""}, {0, "/p", ""}};
    }
    start.arguments = Woorden(VulIn(rest, std::move(invullingen)));
    return start;
}

std::string StartFoutTekst(int fout) {
    switch (fout) {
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
        return {};
    }
}

} // namespace delvo3
