#pragma once

#include <string>

#include "platform/message_sink.h"
#include "talvenor/shell/programma_database_source.h"

class kzlClass_Database;

// Waits on a connection just opened with the source's quick connection text,
// for at most the source's lock wait in all, until a SQLite program database
// that another program holds locked can be read; then gives the connection
// the source's own wait again. Empty when it can be read or the source is no
// SQLite database; otherwise (still locked, or a file that is no database or
// a damaged one) the driver's reason, passwords masked. A wait
// begun is noted to the messages, when given.
//
// Opened with the source's own wait, the driver's set-up, the catalogue's
// questions and every read after them would each wait as long again.
std::string WaitUntilReadable(kzlClass_Database& database, const ProgramDatabaseSource& source,
                              platform::MessageSink* messages);
