#pragma once

#include "platform/file_version.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace delvo3 {

// Work copies, one for each run that has a data file open and changes it:
// the first is the data file's name + ".WERK", as it has always been; a run
// that finds that one taken writes name + ".WERK2", ".WERK3" and so on. A run
// holds a lock on "<work copy>.lock" for as long as the work copy is its
// own, so a work copy no running program holds is one a run left when it
// ended without saving: offered when the file is opened and reopened after a
// crash, never overwritten by another run. While a work copy is written, the
// one before is kept as "<work copy>.BAK". Beside it, "<work copy>.versie"
// holds the version of the data file that its run read, so that a save of
// the work after a crash still sees what others saved meanwhile.

// The work copy of the given number: 1 gives the name + ".WERK".
std::string WerkbestandNaam(const std::string& bestand, int nummer);
// The data file of which the path names a work copy or its backup (of any
// number, letters in either case); none when it names no work copy.
std::optional<std::string> BestandVanWerkbestand(const std::string& pad);
// The work copies of the data file that no running program holds, newest
// first: each the copy itself, or its backup when only that is there.
std::vector<std::string> VerlatenWerkbestanden(const std::string& bestand);

// Keeps the version of the data file that the work copy's run read; false
// when it could not be written.
bool BewaarWerkVersie(const std::string& werk, const platform::FileVersion& versie);
// The version kept for the work copy (or its backup) at the path; none when
// none was kept.
std::optional<platform::FileVersion> WerkVersie(const std::string& kopie);
// Where that version is kept.
std::string WerkVersiePad(const std::string& werk);

// A work copy held by this run: its lock is released, and the lock file
// removed, when the object goes. The work copy itself stays; removing it
// is the owner's choice.
class cWerkPlek {
public:
    ~cWerkPlek();
    cWerkPlek(const cWerkPlek&) = delete;
    cWerkPlek& operator=(const cWerkPlek&) = delete;

    // The first work copy of the data file that no run holds and none left:
    // none when no lock can be made there (a folder that may not be written).
    static std::unique_ptr<cWerkPlek> Neem(const std::string& bestand);
    // The work copy that the path (the copy or its backup) names, left by a
    // run that ended; none when a running program holds it.
    static std::unique_ptr<cWerkPlek> NeemOver(const std::string& pad);

    const std::string& GetBestand() const { return m_sBestand; }
    const std::string& GetPad() const { return m_sPad; }

private:
    cWerkPlek(std::string bestand, std::string pad, int slot);

    std::string m_sBestand;
    std::string m_sPad;
    int m_nSlot;
};

} // namespace delvo3
