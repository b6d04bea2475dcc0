#pragma once

#include "delvo3/model/borehole.h"
#include "delvo3/model/deferred_save_scheduler.h"
#include "delvo3/model/record_base.h"
#include "delvo3/model/work_copy.h"

#include "platform/file_version.h"
#include "platform/message_sink.h"
#include "platform/progress.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace delvo3 {

class cBeschrijvingsMethode;

// What the main window tells a data file about a record (cBestand::ChangeEvent).
inline constexpr std::uint32_t kRecordToegevoegd = 1;
inline constexpr std::uint32_t kRecordVerwijderd = 2;
inline constexpr std::uint32_t kSleutelGewijzigd = 3;

// How long a requested work copy waits, so that a burst of edits gives one save.
inline constexpr std::chrono::milliseconds kUitstelWerkbestand{2000};

inline constexpr std::string_view kWerkExtensie = ".WERK";
inline constexpr std::string_view kReserveExtensie = ".BAK";

// Removes the temporary files that killed saves of the data file of that
// name, of its work copy and of their backups left behind.
void VerwijderAchtergelatenBestanden(const std::string& naam);
// Removes the work copy, with the copy kept while it is written and what
// killed saves of them left.
void VerwijderWerkbestand(const std::string& werk);
// Removes the file if it is there; a failure leaves it, unreported.
void VerwijderBestand(const std::string& pad);

class cBestand;

// What joins the keys of a record and its parents into the composite key
// that names it in the file (cBestand::ChangeEvent).
inline constexpr char kSleutelScheiding = ',';

// The keys a file holds more than once, where a lookup by key would take one
// record for another: boreholes, column groups and columns of a borehole,
// layers of a column (with blanks in front left out, as the list shows them).
// One line each, naming where ("boring 'B1', kolom Lithologie VELD").
std::vector<std::string> HerhaaldeSleutels(const cBestand& bestand);
// The keys a file holds that contain the separator of the composite key:
// what is changed under such a record would be looked for under another key
// and never written. Named as HerhaaldeSleutels names them.
std::vector<std::string> SleutelsMetScheiding(const cBestand& bestand);

// One open data file with its boreholes, bound to a description method. The
// formats derive from it. A work copy is written on request, two seconds
// later, through the scheduler; without one it is written at once.
class cBestand : public cGegevensLijst<cBoring> {
public:
    cBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode);
    cBestand(const cBestand&) = delete;
    cBestand& operator=(const cBestand&) = delete;
    // Removes the work copy and the backup this object made, unless told to
    // leave them; the format's destructor has written a pending work copy first.
    virtual ~cBestand();

    // True when the work copy was written; a failure leaves the previous one.
    virtual bool SaveWorkFile() = 0;
    // Asks for a work copy two seconds from now. A request while one is
    // waiting writes that one first, so every request gets its own save.
    virtual int StartDeferredSave();
    virtual int Load() = 0;
    // 1 when written; 0 when not, the file on disk then being as it was.
    virtual int Save() = 0;
    virtual void ChangeEvent(std::uint32_t type, const std::string& sleutel,
                             const std::string& nieuweSleutel) = 0;

    // Where deferred saves are scheduled and their failures reported; either may be none.
    void SetUitstel(DeferredSaveScheduler* planner, platform::MessageSink* meldingen);
    bool IsWerkbestandGepland() const { return m_uitgesteld.has_value(); }
    // The file itself now holds everything: a waiting work copy is not
    // written, and the work copy on disk goes when it is this object's.
    void VergeetWerkbestand();
    // Where loading and saving tell how far they are; may be none.
    void SetVoortgang(platform::Progress* voortgang) { m_pVoortgang = voortgang; }

    std::string GetBestandsNaam() const { return m_sBestandsNaam; }
    int SetBestandsNaam(std::string naam);
    cBeschrijvingsMethode* GetBeschrijvingsMethode() const { return m_pBeschrijvingsMethode; }
    void SetBeschrijvingsMethode(cBeschrijvingsMethode* methode) {
        m_pBeschrijvingsMethode = methode;
    }
    cBoring* FindBoring(const std::string& sleutel) const;
    int IsUniekeBoringSleutel(const std::string& sleutel) const;
    void AddBoring(cBoring* boring) { m_Kinderen.Insert(0, boring); }
    // For an object that only read the file (a file converted to another
    // format): its work copy and backup on disk are not its own to remove.
    void LaatWerkbestandenStaan() { m_bWerkbestandenOpruimen = false; }
    // The work copy (or its backup) at the path holds this file's changes:
    // the file was opened from it. It becomes this object's, to write on and
    // to remove by saving or closing, unless another running program holds
    // it already; the version of the file its run read becomes this object's.
    void NeemWerkbestandOver(const std::string& kopie);
    // Whether the work copy on disk is this object's: written or taken over
    // by it since its file was last saved. Only such a copy is removed.
    bool HeeftEigenWerkbestand() const { return m_bEigenWerkbestand; }
    // The system's error number of the last write that failed; 0 when none was given.
    int GetSchrijfFout() const { return m_nSchrijfFout; }

    // The file on disk as this object last read or wrote it, so that a save
    // can tell whether another program or window changed it since.
    void OnthoudVersie();
    // The version remembered for this very name; none for another name (a
    // save under a new name, whose dialog asked about the file there).
    std::optional<platform::FileVersion> GetGelezenVersie() const;

    bool m_bGewijzigd = false;

protected:
    // Keys that reading found with the separator and kept only in part (a
    // column's key ends at its first ","), named where they were read.
    std::vector<std::string> m_GekorteSleutels;
    friend std::vector<std::string> SleutelsMetScheiding(const cBestand& bestand);

    // The work copy just written is this object's to remove.
    void NoteerEigenWerkbestand() { m_bEigenWerkbestand = true; }
    // The work copy this object writes for the file's present name, taken
    // for it the first time; empty when none can be (see cWerkPlek).
    std::string WerkPad();
    // Writes a waiting work copy now. Each format's destructor calls this,
    // while the format can still write.
    void FinishDeferredSave();

    std::string m_sBestandsNaam;
    cBeschrijvingsMethode* m_pBeschrijvingsMethode;
    platform::Progress* m_pVoortgang = nullptr;
    // A save of this object made the backup (name + ".BAK") on disk.
    bool m_bEigenReserve = false;
    int m_nSchrijfFout = 0;

private:
    void SchrijfWerkbestand();
    // Keeps the version read beside the work copy, once for each version.
    void BewaarVersieBijWerkbestand(const std::string& werk);

    DeferredSaveScheduler* m_pPlanner = nullptr;
    platform::MessageSink* m_pMeldingen = nullptr;
    std::optional<DeferredSaveScheduler::Handle> m_uitgesteld;
    bool m_bWerkbestandMislukt = false;
    bool m_bWerkbestandenOpruimen = true;
    platform::FileVersion m_GelezenVersie;
    std::string m_sVersieVan;
    // The version last kept beside the work copy, with where.
    std::string m_sWerkVersie;
    // The work copy this run holds, and whether what is on disk there is
    // this object's work.
    std::unique_ptr<cWerkPlek> m_pWerkPlek;
    bool m_bEigenWerkbestand = false;
};

} // namespace delvo3
