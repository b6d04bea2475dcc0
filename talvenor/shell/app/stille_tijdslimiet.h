#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The time a silent start may take in all, reading its input included. A
// reader or a drawing that takes longer cannot be waited out on the program's
// own thread, so a watch of its own ends the program when the time is up:
// the drawing half written (or any save under way) removed, one line on
// stderr and in the log that names the step it stopped in, then the exit
// status. Ending the watch (or destroying it) lets the run finish.
class StilleTijdslimiet {
public:
    // VARNHOLT_SILENT_TIME_LIMIT seconds when set to a whole number above
    // zero, else two minutes.
    static std::chrono::seconds Limiet();

    // The line begins with `regelBegin` and ends with the step; it goes to
    // stderr as it stands and is appended to the log.
    StilleTijdslimiet(std::chrono::seconds limiet, int afsluitcode, std::string regelBegin,
                      std::filesystem::path log, std::string logVerwijzing);
    ~StilleTijdslimiet();
    StilleTijdslimiet(const StilleTijdslimiet&) = delete;
    StilleTijdslimiet& operator=(const StilleTijdslimiet&) = delete;

    // The step the run is in now, as the line names it ("het inlezen van de invoer").
    void Stap(std::string stap);
    // The last step, which writes the run's output: once a save has landed in
    // it, the limit or a stop comes too late and the run ends well.
    void Schrijfstap(std::string stap);
    // The run's outcome is decided and its last line is on its way to
    // stderr, which may take nothing: the limit or a stop that comes now ends
    // the program with that status, without a line of its own.
    void Uitkomst(int afsluitcode);
    void Beeindig();
    // Ends the program now for another reason (a stop signal), as the limit
    // would: the save under way removed, a line that begins with
    // `regelBegin` and names the step, the exit status.
    [[noreturn]] void Stop(int afsluitcode, const std::string& regelBegin);

private:
    void Bewaak(std::chrono::steady_clock::time_point einde);
    // With m_Slot held.
    [[noreturn]] void Eindig(int afsluitcode, const std::string& regelBegin);

    const int m_Afsluitcode;
    const std::string m_RegelBegin;
    const std::filesystem::path m_Log;
    const std::string m_LogVerwijzing;
    std::mutex m_Slot;
    std::condition_variable m_Klaar;
    bool m_bBeeindigd = false;
    std::string m_Stap;
    // The saves landed when the writing step began; none while it has not.
    std::optional<std::size_t> m_GelandVoorSchrijven;
    std::optional<int> m_Uitkomst;
    std::thread m_Wacht;
};
