#pragma once

#include "platform/message_sink.h"

#include <string>
#include <string_view>

class QString;

namespace delvo3 {

// Whether Delvo can keep what was typed; otherwise shows the refusal, which
// names the characters outside Windows-1252, and gives false. Nothing of the
// text has reached a record then. Characters the record held already (its
// text as read from its file, given as the system's text) are kept as read.
bool IsBewaarbaarGetypt(const QString& getypt, platform::MessageSink& meldingen,
                        std::string_view alGehouden = {});
// What IsBewaarbaarGetypt would refuse, named as its refusal names it; empty
// when Delvo can keep what was typed.
std::string OnbewaarbaarGetypt(const QString& getypt, std::string_view alGehouden = {});

// The system's text of what was typed, with the characters outside
// Windows-1252 that IsBewaarbaarGetypt let through carried as they are.
std::string GetypteTekst(const QString& getypt);

} // namespace delvo3
