#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <sql.h>

// The handles one client holds, each under a number of its own: a reply
// gives the number, never where the handle lies in the server's memory.
// Numbers are not used again.
class HandleNumbers {
public:
    // The number the handle goes by from now on, as decimal text.
    std::string add(SQLHANDLE handle);
    // The handle of a number given out and not removed since; null otherwise.
    SQLHANDLE find(const std::string& number) const;
    // The handle's number as decimal text; "0" when it has none.
    std::string numberOf(SQLHANDLE handle) const;
    void remove(SQLHANDLE handle);

private:
    std::uint64_t next_ = 1;
    std::map<std::uint64_t, SQLHANDLE> handles_;
    std::map<SQLHANDLE, std::uint64_t> numbers_;
};
