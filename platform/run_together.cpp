/*
 * Runs numbered parts at once and gathers their exceptions, which are thrown on only after every
 * started thread has been joined.
 */
#include "platform/run_together.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

void runTogether(std::size_t count, const std::function<void(std::size_t part)>& part) {
    // One slot per part: the threads need no lock to write, and the failures are looked through by
    // index, not by time.
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&](std::size_t index) {
        try {
            part(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<std::size_t> inline_parts;
    for (std::size_t index = 1; index < count; ++index) {
        try {
            threads.emplace_back(run, index);
        } catch (const std::system_error&) {
            // Kept for later, as running it here would hold up the start of the others.
            inline_parts.push_back(index);
        }
    }
    if (count > 0)
        run(0);
    for (const std::size_t index : inline_parts)
        run(index);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace platform
