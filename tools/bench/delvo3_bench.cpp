// One Delvo3 case of scripts/bench per run: a data file loaded against the
// sample description method, every borehole checked, and the file saved in
// its own format; or, with "open", an XML data file only opened.
// Usage: delvo3_bench dlv|xml|open FILE   (dlv and xml overwrite FILE; .BAK kept beside it)
#include "delvo3/description/description_method.h"
#include "delvo3/model/dlv_file.h"
#include "delvo3/model/xml_file.h"
#include "platform/recording_message_sink.h"

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "dlv" && mode != "xml" && mode != "open") {
        std::cerr << "usage: delvo3_bench dlv|xml|open FILE\n";
        return 2;
    }
    const std::string path = argv[2];
    platform::RecordingMessageSink messages{platform::AnswerOk};
    delvo3::cBeschrijvingsMethode method(SUITE_METHODS_DIR "/boorbeschrijving.abm", messages);
    if (!method.m_bOk) {
        std::cerr << "delvo3_bench: the sample description method does not read\n";
        return 1;
    }
    std::unique_ptr<delvo3::cBestand> file;
    if (mode == "dlv")
        file = std::make_unique<delvo3::cDLVBestand>(path, &method);
    else
        file = std::make_unique<delvo3::cXMLBestand>(path, &method, "", messages);
    file->Load();
    const int boreholes = file->m_Kinderen.GetCount();
    if (mode == "open") {
        std::cerr << "open: " << boreholes << " boreholes\n";
        return boreholes == 0 ? 1 : 0;
    }
    int consistent = 0;
    std::string firstProblem;
    for (int k = 1; k <= boreholes; ++k) {
        delvo3::cBoring* borehole = file->m_Kinderen.GetAt(k);
        const std::string problems = borehole->CheckKopGegevens() + borehole->CheckGeheel();
        consistent += problems.empty() ? 1 : 0;
        if (firstProblem.empty())
            firstProblem = problems;
    }
    if (boreholes == 0 || file->Save() != 1) {
        std::cerr << "delvo3_bench: " << path << " was not loaded and saved\n";
        return 1;
    }
    std::cerr << argv[1] << ": " << boreholes << " boreholes, " << consistent << " consistent, "
              << messages.boxes().size() << " boxes" << (firstProblem.empty() ? "" : "; first: ")
              << firstProblem << "\n";
    return 0;
}
