/*
 * Answers the link dialogs' lookups by building query texts for the set manager and copying the
 * rows into plain values. Every lookup runs through VoorElkeRij, which opens the record set, lets
 * a reader take one row at a time and closes it again. Lookups of one text column share Namen;
 * those needing two columns bring their own reader and keep the first row.
 */
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"

#include <functional>

#include "velto/recordset.h"
#include "velto/set_manager.h"
#include "velto/sql_text.h"

namespace {

constexpr int toonFouten = 1;
constexpr long verbondenDatabase = 0;

// Runs the easy query and hands every row to the reader; the number of rows.
std::size_t VoorElkeRij(kzlClass_SetManager& setManager, const std::string& query,
                        const std::function<void(kzlClass_EmptyRecordset&)>& lees) {
    kzlClass_EmptyRecordset* rijen =
        setManager.EasyQuery(query, toonFouten, nullptr, verbondenDatabase);
    // A null record set counts as no rows, so the callers return the same as for an empty result.
    if (!rijen)
        return 0;
    std::size_t aantal = 0;
    while (!rijen->IsEOF()) {
        rijen->MoveFirst();
        lees(*rijen);
        ++aantal;
        rijen->MoveNext();
    }
    setManager.CloseQuery(rijen);
    return aantal;
}

std::vector<std::string> Namen(kzlClass_SetManager& setManager, const std::string& query) {
    std::vector<std::string> namen;
    VoorElkeRij(setManager, query,
                [&namen](kzlClass_EmptyRecordset& rij) { namen.push_back(rij.sGetNextMember()); });
    return namen;
}

} // namespace

KoppelingBron::~KoppelingBron() = default;

std::vector<std::string> SetManagerKoppelingBron::Definities() {
    return Namen(m_SetManager, "SELECT datadefinitie.naam ORDER BY datadefinitie.naam ASC");
}

std::optional<KoppelingBron::Beschrijving>
SetManagerKoppelingBron::Definitie(const std::string& naam) {
    std::optional<Beschrijving> gevonden;
    VoorElkeRij(m_SetManager,
                "SELECT datadefinitie.datadefinitieID, datadefinitie.omschrijving WHERE " +
                    AddToFilter("", "datadefinitie.naam ", naam),
                [&gevonden](kzlClass_EmptyRecordset& rij) {
                    // When several rows match, the first one counts and the others are only passed
                    // over.
                    if (gevonden)
                        return;
                    // Members are read in the order of the SELECT: first the ID as a number, then
                    // the omschrijving as text.
                    const long id = rij.lGetNextMember();
                    gevonden = Beschrijving{id, rij.sGetNextMember()};
                });
    return gevonden;
}

std::vector<std::string> SetManagerKoppelingBron::Interpretaties(long definitieId) {
    return Namen(m_SetManager,
                 "SELECT datainterpretatie.naam WHERE " +
                     AddToFilter("", "datainterpretatie.datadefinitieID ", definitieId) +
                     " ORDER BY datainterpretatie.naam ASC");
}

std::optional<std::string>
SetManagerKoppelingBron::InterpretatieOmschrijving(const std::string& naam) {
    const std::vector<std::string> omschrijvingen =
        Namen(m_SetManager, "SELECT datainterpretatie.omschrijving WHERE " +
                                AddToFilter("", "datainterpretatie.naam ", naam));
    // An interpretation whose omschrijving is empty still gives a value; only the absence of a row
    // gives nullopt.
    if (omschrijvingen.empty())
        return std::nullopt;
    return omschrijvingen.front();
}

KoppelingBron::Criterium SetManagerKoppelingBron::InterpretatieCriterium(const std::string& naam) {
    std::optional<Criterium> gevonden;
    VoorElkeRij(m_SetManager,
                "SELECT datainterpretatie.criteriumID,  datainterpretatie.kolombreedte  WHERE " +
                    AddToFilter("", "datainterpretatie.naam ", naam),
                [&gevonden](kzlClass_EmptyRecordset& rij) {
                    if (gevonden)
                        return;
                    // criteriumID comes first in the SELECT, so it is read before kolombreedte.
                    const long criterium = rij.lGetNextMember();
                    gevonden = Criterium{criterium, rij.lGetNextMember()};
                });
    return gevonden.value_or(Criterium{});
}

std::vector<std::string> SetManagerKoppelingBron::Legendas(long criteriumId) {
    // The query has no ORDER BY, so the names keep the order in which the database delivers them.
    return Namen(m_SetManager, "SELECT rorudoz.naam WHERE " +
                                   AddToFilter("", "rorudoz.criteriumID ", criteriumId));
}
