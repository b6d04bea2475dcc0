/*
 * Reads query results value by value for the loaders and joins a detail query to its master query
 * in one pass. LoaderQuery closes its result when it goes; DetailWalk borrows the detail query,
 * which must outlive it. Both queries must be sorted by ascending master id: Read is called for
 * each master in turn and Finish after the last.
 */
#include "talvenor/shell/loader_query.h"

#include "framework/helpers/text_helpers.h"

namespace {

// The loaders show no error box of their own: the set manager reports a failed
// query itself, on the connected database only.
constexpr int showErrors = 1;
constexpr long connectedDatabase = 0;

} // namespace

LoaderQuery LoaderQuery::Easy(kzlClass_SetManager& database, const std::string& query) {
    return LoaderQuery(database, database.EasyQuery(query, showErrors, nullptr, connectedDatabase));
}

LoaderQuery LoaderQuery::Plain(kzlClass_SetManager& database, const std::string& query) {
    return LoaderQuery(database, database.Query(query, showErrors, nullptr, connectedDatabase));
}

LoaderQuery::LoaderQuery(kzlClass_SetManager& database, kzlClass_EmptyRecordset* result)
    : database_(database), result_(result) {}

LoaderQuery::~LoaderQuery() {
    if (result_)
        database_.CloseQuery(result_);
}

void LoaderQuery::Next() {
    if (AtEnd())
        return;
    // MoveFirst returns to the first value of the current row, not to the first row; Restart
    // relies on this too.
    result_->MoveNext();
    result_->MoveFirst();
}

void LoaderQuery::Restart() {
    if (result_)
        result_->MoveFirst();
}

std::string LoaderQuery::Text() {
    return AtEnd() ? std::string() : result_->sGetNextMember();
}

long LoaderQuery::Number() {
    return AtEnd() ? 0 : result_->lGetNextMember();
}

long LoaderQuery::DatabaseIndex() const {
    return result_ ? result_->GetDatabaseIndex() : -1;
}

void AddErrorLine(std::string& errorText, const std::string& line) {
    if (!errorText.empty())
        errorText += "\r\n";
    errorText += line;
}

std::string DuplicateLine(const std::string& prefix, const std::string& key) {
    return prefix + key + " is dubbel gedefinieerd. De eerste definitie wordt gebruikt.";
}

DetailWalk::DetailWalk(LoaderQuery& details, OrphanLine orphanLine)
    : details_(details), orphanLine_(std::move(orphanLine)) {}

// Reading the id uses up the first value, so a build function starts at the second.
void DetailWalk::ReadMasterId() {
    details_.Restart();
    masterId_ = details_.Number();
    databaseIndex_ = details_.DatabaseIndex();
}

void DetailWalk::SkipOrphan(std::string& errorText) {
    if (!passedOver_.contains(masterId_))
        AddErrorLine(errorText, orphanLine_(details_, masterId_));
    details_.Next();
    ReadMasterId();
}

// With details of masters 2, 3, 3 and 5, a call for master 3 reports 2, builds twice and leaves 5
// for a later call.
void DetailWalk::Read(long masterId, long masterIndex, const Build& build, std::string& errorText) {
    ReadMasterId();
    while (!details_.AtEnd() && masterId_ < masterId)
        SkipOrphan(errorText);
    while (!details_.AtEnd() && masterId_ == masterId && databaseIndex_ == masterIndex) {
        build(details_);
        details_.Next();
        ReadMasterId();
    }
}

void DetailWalk::Finish(const LoaderQuery& masters, std::string& errorText) {
    // Without a master result every remaining detail would be reported as an orphan.
    if (!masters.HasResult())
        return;
    ReadMasterId();
    while (!details_.AtEnd())
        SkipOrphan(errorText);
}
