/*
 * Ends the process when a run passes its time limit or is told to stop. A second thread waits for
 * the deadline or for Beeindig, while the run reports its steps and its outcome. All of them share
 * that state under m_Slot. Eindig uses it to choose the exit code and the last line, and does not
 * return.
 */
#include "talvenor/shell/app/stille_tijdslimiet.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/stop_signals.h"
#include "platform/unfinished_saves.h"

namespace {

constexpr const char* limietVariabele = "VARNHOLT_SILENT_TIME_LIMIT";
constexpr std::chrono::seconds standaardLimiet{120};

} // namespace

std::chrono::seconds StilleTijdslimiet::Limiet() {
    const char* tekst = std::getenv(limietVariabele);
    if (!tekst)
        return standaardLimiet;
    const std::string_view seconden(tekst);
    long waarde = 0;
    // The whole value must be a positive whole number: "90" gives 90 seconds, while "90s", "0",
    // "-5" and a number too large for a long give the standard 120.
    const auto [einde, fout] =
        std::from_chars(seconden.data(), seconden.data() + seconden.size(), waarde);
    if (fout != std::errc() || einde != seconden.data() + seconden.size() || waarde <= 0)
        return standaardLimiet;
    return std::chrono::seconds(waarde);
}

// The thread starts inside the initialiser list and uses the other members, so m_Wacht must be
// declared after those it uses. The deadline is fixed before the thread starts, on a clock that
// changes of the system time do not move.
StilleTijdslimiet::StilleTijdslimiet(std::chrono::seconds limiet, int afsluitcode,
                                     std::string regelBegin, std::filesystem::path log,
                                     std::string logVerwijzing)
    : m_Afsluitcode(afsluitcode), m_RegelBegin(std::move(regelBegin)), m_Log(std::move(log)),
      m_LogVerwijzing(std::move(logVerwijzing)),
      m_Wacht([this, einde = std::chrono::steady_clock::now() + limiet] { Bewaak(einde); }) {}

StilleTijdslimiet::~StilleTijdslimiet() {
    Beeindig();
}

void StilleTijdslimiet::Stap(std::string stap) {
    const std::lock_guard<std::mutex> slot(m_Slot);
    m_Stap = std::move(stap);
}

void StilleTijdslimiet::Schrijfstap(std::string stap) {
    const std::lock_guard<std::mutex> slot(m_Slot);
    m_Stap = std::move(stap);
    // Remembers how many saves had landed before the output is written. If this is 3 and Eindig
    // finds 4, the output is in place and the exit code is 0.
    m_GelandVoorSchrijven = platform::landedSaves();
}

void StilleTijdslimiet::Uitkomst(int afsluitcode) {
    const std::lock_guard<std::mutex> slot(m_Slot);
    m_Uitkomst = afsluitcode;
}

void StilleTijdslimiet::Beeindig() {
    {
        // The flag is set under the lock so that the waiting thread cannot miss it between its
        // test and its sleep. The lock must be released before the join, because that thread needs
        // it to wake up.
        const std::lock_guard<std::mutex> slot(m_Slot);
        m_bBeeindigd = true;
    }
    m_Klaar.notify_all();
    // After a first call the thread is no longer joinable, so the destructor may call this again.
    if (m_Wacht.joinable())
        m_Wacht.join();
}

void StilleTijdslimiet::Bewaak(std::chrono::steady_clock::time_point einde) {
    std::unique_lock<std::mutex> slot(m_Slot);
    // True means the run ended in time; a false wake-up goes on waiting. At the deadline the lock
    // is held again, as Eindig needs.
    if (m_Klaar.wait_until(slot, einde, [this] { return m_bBeeindigd; }))
        return;
    Eindig(m_Afsluitcode, m_RegelBegin);
}

void StilleTijdslimiet::Stop(int afsluitcode, const std::string& regelBegin) {
    const std::unique_lock<std::mutex> slot(m_Slot);
    Eindig(afsluitcode, regelBegin);
}

// The caller must hold m_Slot, which keeps the step and the outcome still while they are read.
// Every path ends in _Exit, which runs no destructors or exit handlers and so does not wait for
// the run's thread.
void StilleTijdslimiet::Eindig(int afsluitcode, const std::string& regelBegin) {
    // The run's own thread may be anywhere: a save it is making goes, and none
    // lands after this; then only plain writes, and the end.
    platform::abandonSavesForExit();
    // The output landed before the stop: the run is done.
    if (m_GelandVoorSchrijven && platform::landedSaves() > *m_GelandVoorSchrijven)
        std::_Exit(0);
    // An outcome already reported wins over the code for the limit or the stop, and no line is
    // written.
    if (m_Uitkomst)
        std::_Exit(*m_Uitkomst);
    const std::string regel = regelBegin + m_Stap;
    const int log = ::open(m_Log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    // A log that cannot be opened is passed over; the line still goes to standard error, there
    // with the reference to the log behind it.
    if (log >= 0) {
        platform::StopSignalWatch::writeWhole(log, regel + "\n");
        ::close(log);
    }
    platform::StopSignalWatch::writeWhole(STDERR_FILENO, regel + m_LogVerwijzing + "\n");
    std::_Exit(afsluitcode);
}
