#pragma once

#include <chrono>
#include <map>

#include <sql.h>
#include <sys/types.h>

// A driver call on a database server that has stopped answering (a backend
// stopped mid-statement, a network gone silent) waits inside the driver's
// client library for ever: the query time-out the driver is given is the
// server's to keep. Past that time-out and a grace period, the connection's
// socket is shut down here, so the call returns with an error. Only for
// connections that opened sockets of their own (a server's, not a file's).
namespace connection_watchdog {

// The process's open sockets: descriptor and inode.
using Sockets = std::map<int, ino_t>;
Sockets OpenSockets();

// The sockets that the connection opened since before were taken.
void Connected(SQLHANDLE connection, const Sockets& before);
void SetQueryTimeout(SQLHANDLE connection, std::chrono::seconds timeout);
void StatementOf(SQLHANDLE statement, SQLHANDLE connection);
// A statement or connection freed or disconnected.
void Forget(SQLHANDLE handle);
// Whether the connection's sockets were shut down here.
bool WasShut(SQLHANDLE connection);

// A call on a statement or connection, watched while the object lives.
class Guard {
public:
    explicit Guard(SQLHANDLE handle);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    long id_ = 0;
};

} // namespace connection_watchdog
