// The definitions case of scripts/bench: every definition loaded from a
// program database as Talvenor loads them at start-up, with the plug-ins of
// the registry in VARNHOLT_PLUGIN_REGISTRY.
// Usage: definitions_bench SOURCE   (a database file or a data source name)
#include <iostream>
#include <string>

#include "framework/framework_services.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_progress.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: definitions_bench SOURCE\n";
        return 2;
    }
    platform::RecordingMessageSink messages{platform::AnswerOk};
    FrameworkServices services;
    services.messages = &messages;
    kzlClass_Definities definitions;
    definitions.SetFrameworkServices(&services);
    kzlClass_ProgrammaDatabase database("", argv[1], nullptr, 0, 15, 0, "", 0, &messages);
    if (database.IsConnected() != 1) {
        std::cerr << "definitions_bench: " << argv[1] << " does not open\n";
        return 1;
    }
    platform::RecordingProgress progress;
    const std::string errors = DefinitiesLader(definitions, database).LaadAlles(progress);
    std::cerr << "definitions: " << definitions.GetDatadefinities().GetCount()
              << " data definitions, " << definitions.GetDocInis().size() << " profile templates, "
              << messages.boxes().size() << " boxes" << (errors.empty() ? "" : ": " + errors)
              << "\n";
    return 0;
}
