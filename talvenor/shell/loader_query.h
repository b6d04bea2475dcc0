#pragma once

#include <functional>
#include <set>
#include <string>

#include "velto/empty_recordset.h"
#include "velto/set_manager.h"

// One forward-only result of a start-up loader, read column by column in the
// order of its select list and closed through the set manager when it goes.
// A query that failed has no result: it is at its end from the start.
class LoaderQuery {
public:
    // Easy SQL, completed by the set manager from its join rows.
    static LoaderQuery Easy(kzlClass_SetManager& database, const std::string& query);
    // Plain SQL, run as written.
    static LoaderQuery Plain(kzlClass_SetManager& database, const std::string& query);

    LoaderQuery(const LoaderQuery&) = delete;
    LoaderQuery& operator=(const LoaderQuery&) = delete;
    ~LoaderQuery();

    bool HasResult() const { return result_ != nullptr; }
    bool AtEnd() const { return !result_ || result_->IsEOF(); }
    // To the next row, reading from its first column again.
    void Next();
    // Reads the current row from its first column again.
    void Restart();
    std::string Text();
    long Number();
    long DatabaseIndex() const;

private:
    LoaderQuery(kzlClass_SetManager& database, kzlClass_EmptyRecordset* result);

    kzlClass_SetManager& database_;
    kzlClass_EmptyRecordset* result_;
};

// The error text of a loader run: lines joined by CR LF.
void AddErrorLine(std::string& errorText, const std::string& line);

// The line of a definition passed over because its key came before.
std::string DuplicateLine(const std::string& prefix, const std::string& key);

// The detail rows of a master-detail pair of queries, both ordered by the
// master identifier first, walked in step with the master rows. Detail rows
// of a master that was passed over go with it; those of a master that was
// never read are reported by their orphan line.
class DetailWalk {
public:
    // The orphan line is asked with the row's master identifier read and the
    // rest of its columns still to read.
    using OrphanLine = std::function<std::string(LoaderQuery&, long masterId)>;
    using Build = std::function<void(LoaderQuery&)>;

    DetailWalk(LoaderQuery& details, OrphanLine orphanLine);

    // A master row that is not registered: its details go unreported.
    void PassOver(long masterId) { passedOver_.insert(masterId); }
    // Builds every detail row of the master; rows before it are passed over.
    void Read(long masterId, long masterIndex, const Build& build, std::string& errorText);
    // Reports the rows after the last master; none when the master query
    // failed, which the set manager has reported already.
    void Finish(const LoaderQuery& masters, std::string& errorText);

private:
    void ReadMasterId();
    void SkipOrphan(std::string& errorText);

    LoaderQuery& details_;
    OrphanLine orphanLine_;
    std::set<long> passedOver_;
    long masterId_ = 0;
    long databaseIndex_ = 0;
};
