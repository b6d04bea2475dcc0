#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/message_sink.h"

class kzlClass_BoorstaatTemplate;
class kzlClass_Definities;
class kzlClass_ProgrammaDatabase;

// "Huidige instellingen bewaren..." of the Rapport menu: the current report
// layout becomes a new report template, in the program database (one
// transaction, with the database's new identity) and in the registry. A
// database that cannot be written, a name in use and a failed insert are
// told; nothing is added to the registry unless the database took it.
class RapportTemplateOpslag {
public:
    // Asks for the name; nothing on Cancel.
    using NaamVraag = std::function<std::optional<std::string>()>;

    RapportTemplateOpslag(kzlClass_ProgrammaDatabase* database, kzlClass_Definities& definities,
                          platform::MessageSink& meldingen);

    // True when the template was stored.
    bool Bewaar(const kzlClass_BoorstaatTemplate& huidig, const NaamVraag& vraagNaam);

private:
    kzlClass_ProgrammaDatabase* m_pDatabase;
    kzlClass_Definities& m_Definities;
    platform::MessageSink& m_Meldingen;
};
