#pragma once

#include <string>

#include "platform/message_sink.h"
#include "talvenor/shell/programma_database_source.h"

// Waits, for at most the source's lock wait in all, until a SQLite program
// database that another program holds locked can be read. Empty when it can,
// when the source is no SQLite database or when it does not open (connecting
// tells why); otherwise the driver's reason, passwords masked. A wait begun
// is noted to the messages, when given.
//
// Connected first, the driver's own set-up, the catalogue's questions and
// every read after them would each wait as long again.
std::string WaitUntilReadable(const ProgramDatabaseSource& source, platform::MessageSink* messages);
