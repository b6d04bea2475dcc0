/*
 * Fills the generic browser with one list of criteria and a grid of the units below the selected
 * criterion. The base class runs the selection and the buttons and calls the overrides here for
 * queries and commands. Each command opens its own short-lived dialog, and its result tells the
 * base whether to read the rows again.
 */
#include "rorudoz/ui/criteriumeenheden_dlg.h"

#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/criterium_eenheid_dlg.h"
#include "rorudoz/ui/orientatie_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "velto/sql_text.h"

CCriteriumeenhedenDlg::CCriteriumeenhedenDlg(const LegendaContext& context, QWidget* parent)
    : BrowserDialog(context, std::string(legenda_texts::titlePrefix) + "Criteria en eenheden",
                    parent) {
    // The grid has four columns of which two are hidden, leaving two for the headings. The column
    // order of the query in FillGridRows must match: first the two ids, then the code and the
    // name.
    Build({{"Criteria", LT_CRITERIUM, "&Nieuw >>", "&Wijzigen >>", "&Verwijderen"}},
          {"Eenheden",
           LT_CRITERIUMEENHEID,
           1,
           4,
           2,
           {"eenheid", "naam"},
           "N&ieuw >>",
           "Wijzi&gen >>",
           "Verwij&deren",
           false});
}

// There is one list with no list above it, so the level and the upper row play no part.
std::string CCriteriumeenhedenDlg::ListQuery(int, const IdRow&) const {
    return "SELECT criterium.naam, criterium.criteriumID ORDER BY criterium.naam ASC";
}

void CCriteriumeenhedenDlg::FillGridRows(const IdRow& lowest) {
    std::string sql =
        "SELECT criteriumeenheid.criteriumeenheidID, criteriumeenheid.criteriumID, "
        "criteriumeenheid.criteriumeenheid, criteriumeenheid.naam FROM criteriumeenheid";
    // An id of 0 means no criterion is selected; without the WHERE clause the units of all
    // criteria are then asked for.
    if (lowest.id != 0)
        sql += " WHERE criteriumeenheid.criteriumID = " + std::to_string(lowest.id);
    Grid().FillFromSQL(
        sql + " ORDER BY criteriumeenheid.criteriumeenheid ASC, criteriumeenheid.naam ASC", 2, true,
        lowest.databaseIndex);
}

long CCriteriumeenhedenDlg::LevelNew(int, const IdRow&) {
    CCriteriumDlg dialog(context_, this);
    return dialog.Toevoegen();
}

bool CCriteriumeenhedenDlg::LevelChange(int, const IdRow& row) {
    CCriteriumDlg dialog(context_, this);
    return dialog.Wijzigen(row.id, row.databaseIndex);
}

// The dialog's result is ignored: the browser is read again even when nothing was deleted.
bool CCriteriumeenhedenDlg::LevelDelete(int, const IdRow& row) {
    CCriteriumDlg dialog(context_, this);
    dialog.Verwijderen(row.id);
    return true;
}

// Counts the units that refer to this criterion, so that the question before a delete can mention
// them.
std::string CCriteriumeenhedenDlg::LevelDependents(int, const IdRow& row) const {
    return CountOf("SELECT criteriumeenheid.criteriumeenheidID WHERE " +
                       AddToFilter("", "criteriumeenheid.criteriumID", row.id),
                   "eenheid/eenheden");
}

void CCriteriumeenhedenDlg::GridProperties(const IdRow&, long key, long databaseIndex) {
    CCriteriumEenheidDlg dialog(context_, this);
    dialog.Eigenschappen(key, databaseIndex);
}

// The selected criterion becomes the fixed parent of the new unit; a cancelled dialog gives 0, so
// the grid is not read again.
bool CCriteriumeenhedenDlg::GridNew(const IdRow& lowest) {
    CCriteriumEenheidDlg dialog(context_, this);
    return dialog.Toevoegen(lowest.id) > 0;
}

bool CCriteriumeenhedenDlg::GridChange(const IdRow&, long key, long databaseIndex) {
    CCriteriumEenheidDlg dialog(context_, this);
    return dialog.Wijzigen(key, databaseIndex);
}

bool CCriteriumeenhedenDlg::GridDelete(const IdRow&, long key, long) {
    CCriteriumEenheidDlg dialog(context_, this);
    return dialog.Verwijderen(key) != 0;
}
