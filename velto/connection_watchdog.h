#pragma once

#include <chrono>
#include <vector>

#include <sql.h>
#include <sys/types.h>

// A driver call on a database server that has stopped answering (a backend
// stopped mid-statement, a network gone silent) waits inside the driver's
// client library for ever: the query time-out the driver is given is the
// server's to keep. Past that time-out and a grace period, the socket the
// calling thread is then blocked on is shut down here, so the call returns
// with an error. A call that waits on no socket (a file's database) is left
// alone.
namespace connection_watchdog {

void SetQueryTimeout(SQLHANDLE connection, std::chrono::seconds timeout);
void StatementOf(SQLHANDLE statement, SQLHANDLE connection);
// A statement or connection freed or disconnected.
void Forget(SQLHANDLE handle);
// Whether the connection's sockets were shut down here.
bool WasShut(SQLHANDLE connection);

// The sockets a thread of this process is blocked on in a system call: a
// poll or select of them, or a read or write of one. None while it runs or
// waits on anything else.
std::vector<int> SocketsWaitedOnBy(pid_t thread);
// Shuts down those sockets, so the call waiting on them returns with an
// error; false when the thread waits on none.
bool ShutSocketsWaitedOnBy(pid_t thread);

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
