/*
 * Starts a program directly from a word list and turns the way it ended into one number.
 */
#include "tools/testsupport/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

extern char** environ;

namespace testsupport {

int runProgram(const std::vector<std::string>& words) {
    // argv needs writable characters, so it points into these copies, which must outlive the
    // spawn.
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (auto& word : copies)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // An empty list leaves only the closing null pointer.
    if (argv.front() == nullptr ||
        posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + (words.empty() ? std::string() : words.front()));
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testsupport
