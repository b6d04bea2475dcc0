#pragma once

#include <chrono>
#include <string>

#include "platform/message_sink.h"

class kzlClass_ProgrammaDatabase;
class kzlClass_LogischeTabellen;

// What every legenda window borrows from the application: the program
// database, the table collection on it and where boxes go.
struct LegendaContext {
    kzlClass_ProgrammaDatabase& database;
    kzlClass_LogischeTabellen& tables;
    platform::MessageSink& messages;
    bool editMainDatabase = false;
    // The wait after every write before the database is read again.
    std::chrono::milliseconds pause{500};

    void Pause() const;
    // A box with the caption "rorudoz".
    int Say(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok,
            platform::Icon icon = platform::Icon::None) const;
    // That a write failed, unless the database told it already.
    void SayWriteFailed() const;
    // Whether the database can be read and written now: a connection found
    // gone (its server stopped answering) is made anew first; when that
    // fails, one box says so.
    bool Reachable() const;
    // Whether a row of that id from that database may be changed.
    bool IsEditable(long id, long databaseIndex) const;
};

// The texts the dialogs answer with.
namespace legenda_texts {
inline constexpr const char* titlePrefix = "Talvenor - ";
inline constexpr const char* checkFailed = "Er zit een fout in de ingevoede data";
inline constexpr const char* deleteRefused = "Kan niet verwijderen";
inline constexpr const char* writeFailed = "Het schrijven in de database is mislukt";
} // namespace legenda_texts
