/*
 * Holds the database checks and message boxes that the windows share, working on borrowed
 * references.
 */
#include "rorudoz/ui/legenda_context.h"

#include <thread>

#include "talvenor/shell/programma_database.h"

// Blocks the calling thread, so a window that calls it handles no events meanwhile.
void LegendaContext::Pause() const {
    std::this_thread::sleep_for(pause);
}

int LegendaContext::Say(const std::string& text, platform::Buttons buttons,
                        platform::Icon icon) const {
    return messages.show(text, "rorudoz", buttons, icon);
}

void LegendaContext::SayWriteFailed() const {
    // A failed transaction has been told already, with its statement and reason.
    if (database.GetTransactionError().empty() || !database.GetErrorsInMessageboxes() ||
        !database.GetMessageSink())
        Say(legenda_texts::writeFailed);
}

// While no loss is known, this answers at once; only a lost connection leads to the second call.
bool LegendaContext::Reachable() const {
    if (!database.IsConnectionLost() || database.IsDatabaseConnectionStillOpen())
        return true;
    Say(std::string(editMainDatabase ? "De centrale database" : "De programma database") +
            " antwoordt niet; er kan nu niets gelezen of gewijzigd worden. Probeer het later "
            "opnieuw.",
        platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

// The cheap tests come first. An empty selection, with id 0, is thus refused without asking the
// database.
bool LegendaContext::IsEditable(long id, long databaseIndex) const {
    return id > 0 && databaseIndex > 0 && database.IsConnected() && !database.IsReadOnly() &&
           database.AreStatementsAllowed(databaseIndex) != 0;
}
