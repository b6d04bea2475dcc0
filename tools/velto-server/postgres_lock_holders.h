#pragma once

#include <chrono>
#include <string>
#include <vector>

// The PostgreSQL sessions that hold a lock the session `waiting` waits for,
// each idle inside a transaction open for at least `age`. Asked on a
// connection of its own, made with the driver text given; none when it
// cannot be asked.
std::vector<long> IdleLockHolders(const std::string& driverText, long waiting,
                                  std::chrono::seconds age);
