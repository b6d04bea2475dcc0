/*
 * Numbers handles from a counter that only goes up and finds them both ways through two maps. A
 * number kept after its handle was removed therefore finds nothing, not a newer handle.
 */
#include "tools/velto-server/handle_numbers.h"

#include "velto/remote_reference.h"

std::string HandleNumbers::add(SQLHANDLE handle) {
    const std::uint64_t number = next_++;
    handles_[number] = handle;
    numbers_[handle] = number;
    return std::to_string(number);
}

SQLHANDLE HandleNumbers::find(const std::string& number) const {
    const long long value = RapiNumber(number);
    // Numbers start at 1, and the cast below would turn a negative one into a huge key.
    if (value <= 0)
        return SQL_NULL_HANDLE;
    auto found = handles_.find(std::uint64_t(value));
    return found == handles_.end() ? SQL_NULL_HANDLE : found->second;
}

std::string HandleNumbers::numberOf(SQLHANDLE handle) const {
    auto found = numbers_.find(handle);
    return found == numbers_.end() ? "0" : std::to_string(found->second);
}

void HandleNumbers::remove(SQLHANDLE handle) {
    auto found = numbers_.find(handle);
    if (found == numbers_.end())
        return;
    handles_.erase(found->second);
    numbers_.erase(found);
}
