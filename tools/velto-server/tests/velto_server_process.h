#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/process.h"

namespace velto_server_test {

// The velto-server program on a free loopback port, serving the data sources
// of the ODBC configuration in the environment that it is given; stopped when
// the object goes.
class VeltoServerProcess {
public:
    VeltoServerProcess() = default;
    VeltoServerProcess(const VeltoServerProcess&) = delete;
    VeltoServerProcess& operator=(const VeltoServerProcess&) = delete;
    ~VeltoServerProcess() { stop(); }

    // Starts the server, a running one stopped first, with its files in
    // folder and the lines given for its [server] section (before its own);
    // with descriptor limits (soft, and hard: the soft one when 0), those are
    // its limits from the start.
    void start(const std::filesystem::path& folder, const std::string& serverLines,
               const std::vector<std::string>& dataSources, std::size_t softLimit = 0,
               std::size_t hardLimit = 0) {
        using namespace std::chrono_literals;
        stop();
        port_.clear();
        portFile_ = folder / "port";
        const std::filesystem::path config = folder / "server.ini";
        log_ = folder / "server.log";
        std::filesystem::remove(portFile_);
        {
            // The first of two equal keys holds: the caller's lines before the defaults.
            std::ofstream out(config);
            out << "[server]\n" << serverLines << "\naddress=127.0.0.1\n[datasources]\n";
            for (const std::string& name : dataSources)
                out << name << "=\n";
        }
        platform::Command command{
            VELTO_SERVER_PROGRAM,
            {config.string(), "--port", "0", "--port-file", portFile_.string()},
            {}};
        if (softLimit > 0) {
            const std::string limits = std::to_string(softLimit) + ":" +
                                       std::to_string(hardLimit > 0 ? hardLimit : softLimit);
            command.arguments.insert(command.arguments.begin(),
                                     {"--nofile=" + limits, "--", command.program});
            command.program = "prlimit";
        }
        // Its messages go to the log, which a test may read.
        const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        command.errorDescriptor = log;
        process_.emplace(platform::Process::start(command));
        if (log >= 0)
            ::close(log);
        for (int tries = 0; tries < 200 && port_.empty(); ++tries) {
            std::this_thread::sleep_for(50ms);
            std::ifstream in(portFile_);
            std::getline(in, port_);
        }
        ASSERT_FALSE(port_.empty()) << "server did not start";
    }

    // Ends the server as its user would (SIGTERM or SIGINT; one held still
    // goes on to end) and waits for it: it ends well and removes its port
    // file, and the sanitizers look at it as it ends.
    void stop(int number = SIGTERM) {
        if (!process_)
            return;
        ::kill(process_->id(), number);
        ::kill(process_->id(), SIGCONT);
        const int status = process_->wait();
        process_.reset();
        EXPECT_EQ(status, 0) << log();
        EXPECT_FALSE(std::filesystem::exists(portFile_)) << log();
    }

    // SIGSTOP returns once the server has stopped, SIGKILL once it is gone.
    void signal(int number) {
        if (!process_)
            return;
        ::kill(process_->id(), number);
        if (number == SIGSTOP)
            waitUntilStopped();
        if (number == SIGKILL) {
            process_->wait();
            process_.reset();
        }
    }

    pid_t id() const { return process_->id(); }
    // What the servers started in the folder wrote to stderr.
    std::string log() const {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t openDescriptors() const { return descriptorsOn(""); }
    std::size_t threads() const {
        const std::filesystem::path folder = "/proc/" + std::to_string(id()) + "/task";
        std::error_code error;
        return std::size_t(std::distance(std::filesystem::directory_iterator(folder, error), {}));
    }
    // The server's descriptors on files whose path holds the text.
    std::size_t descriptorsOn(const std::string& text) const {
        const std::filesystem::path folder = "/proc/" + std::to_string(id()) + "/fd";
        std::size_t count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path target = std::filesystem::read_symlink(entry, error);
            if (!error && target.string().find(text) != std::string::npos)
                ++count;
        }
        return count;
    }
    // A line of /proc/PID/status in KiB (VmRSS, VmHWM); 0 when it has none.
    std::size_t memoryKiB(const std::string& key) const {
        std::ifstream in("/proc/" + std::to_string(id()) + "/status");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(key + ":", 0) == 0)
                return std::size_t(std::stoull(line.substr(key.size() + 1)));
        }
        return 0;
    }
    // The server may open no more than this many descriptors from now on.
    void limitDescriptors(std::size_t more) const {
        rlimit limit{};
        ASSERT_EQ(0, prlimit(id(), RLIMIT_NOFILE, nullptr, &limit));
        limit.rlim_cur = openDescriptors() + more;
        ASSERT_EQ(0, prlimit(id(), RLIMIT_NOFILE, &limit, nullptr));
    }
    const std::string& port() const { return port_; }
    // The data source as a client names it on this server.
    std::string remoteName(const std::string& dataSource) const {
        return dataSource + "@127.0.0.1:" + port_;
    }

private:
    // kill only asks: the server may still answer a request until it has stopped.
    void waitUntilStopped() const {
        const std::string stat = "/proc/" + std::to_string(process_->id()) + "/stat";
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(stat);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            const auto close = text.rfind(')');
            if (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T')
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::optional<platform::Process> process_;
    std::string port_;
    std::filesystem::path portFile_;
    std::filesystem::path log_;
};

// Whether the condition holds within two minutes, asked every tenth of a second.
template <typename Condition> bool eventually(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

} // namespace velto_server_test
