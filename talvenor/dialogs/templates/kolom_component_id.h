#pragma once

#include <string>

#include "platform/message_sink.h"

class kzlClass_ProgrammaDatabase;

// The activexID of the column display component of that name (case ignored)
// in the program database; 0, after a message that its settings were not
// stored, when the components table lacks it.
long KolomComponentId(kzlClass_ProgrammaDatabase& database, const std::string& naam,
                      platform::MessageSink& meldingen);
