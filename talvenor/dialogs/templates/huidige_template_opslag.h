#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/message_sink.h"

class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// The name a new profile template is to get; nothing on Cancel.
using TemplateNaamVraag = std::function<std::optional<std::string>()>;
// Runs the profile-template definition dialog over a new template; true on OK.
using NieuweTemplateDialoog = std::function<bool(kzlClass_DocIni&)>;

// Asks a name until it is free (a name in use is told and asked again);
// nothing on Cancel.
std::optional<std::string> VraagNieuweNaam(const kzlClass_Definities& definities,
                                           platform::MessageSink& meldingen,
                                           const TemplateNaamVraag& vraagNaam);

// "Huidige instellingen bewaren...": the profile's settings become a new
// profile template, written by the definition dialog and then added to the
// registry. A database that cannot be written is told before a name is
// asked. True when the template was added.
bool BewaarHuidigeTemplate(kzlClass_ProgrammaDatabase* database, kzlClass_Definities& definities,
                           const kzlClass_DocIni& huidig, platform::MessageSink& meldingen,
                           const TemplateNaamVraag& vraagNaam,
                           const NieuweTemplateDialoog& dialoog);
