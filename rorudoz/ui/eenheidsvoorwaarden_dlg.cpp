/*
 * Browses unit conditions through two name lists above a grid: a data definition narrows the
 * interpretations, and an interpretation narrows the grid. The class supplies the queries and the
 * dialogs, while the browser base holds the widgets and calls the overrides. Level 0 stands for
 * definitions and level 1 for interpretations throughout. Except for moving a row, every edit goes
 * through a dialog object made for that one call.
 */
#include "rorudoz/ui/eenheidsvoorwaarden_dlg.h"

#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/datainterpretatie_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarde_dlg.h"
#include "rorudoz/ui/orientatie_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "velto/sql_text.h"

CEenheidsvoorwaardenDlg::CEenheidsvoorwaardenDlg(const LegendaContext& context, QWidget* parent)
    : BrowserDialog(context,
                    std::string(legenda_texts::titlePrefix) + "Eenheden en eenheidvoorwaarden",
                    parent) {
    // The order of the two lists has to match the level numbers tested in the overrides. The
    // headings eenheid and naam fit the last two of the four columns that FillGridRows selects;
    // the first two are ids.
    Build(
        {{"Datadefinities", LT_DATADEFINITIE, "&Nieuw >>", "&Wijzigen >>", "&Verwijderen"},
         {"Datainterpretaties", LT_DATAINTERPRETATIE, "N&ieuw >>", "Wijzi&gen >>", "Verwij&deren"}},
        {"Eenheidsvoorwaarden",
         LT_DATA_CRITERIUMEENHEID,
         2,
         4,
         2,
         {"eenheid", "naam"},
         "Nie&uw >>",
         "&Wijzigen >>",
         "V&erwijderen",
         true});
}

// Level 0 has nothing above it and ignores upper; level 1 filters on the chosen definition. Both
// give the name first and the id second, the column order ReadIdRows expects.
std::string CEenheidsvoorwaardenDlg::ListQuery(int level, const IdRow& upper) const {
    if (level == 0)
        return "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY "
               "datadefinitie.naam ASC";
    return "SELECT datainterpretatie.naam, datainterpretatie.datainterpretatieID WHERE " +
           AddToFilter("", "datainterpretatie.datadefinitieID", upper.id) +
           " ORDER BY datainterpretatie.naam ASC";
}

// Joins each condition to its unit and interpretation. The join on criteriumID also drops rows
// whose unit belongs to another criterion than the interpretation does.
void CEenheidsvoorwaardenDlg::FillGridRows(const IdRow& lowest) {
    std::string sql =
        "SELECT criteriumeenheid.criteriumeenheidID,data_criteriumeenheid.datainterpretatieID,"
        "criteriumeenheid.criteriumeenheid,criteriumeenheid.naam  FROM criteriumeenheid, "
        "data_criteriumeenheid, datainterpretatie  WHERE data_criteriumeenheid.criteriumeenheidID "
        "= criteriumeenheid.criteriumeenheidID  AND datainterpretatie.criteriumID = "
        "criteriumeenheid.criteriumID  AND data_criteriumeenheid.datainterpretatieID = "
        "datainterpretatie.datainterpretatieID";
    // An id of 0 means no interpretation is chosen, and the grid then lists the conditions of all
    // of them; an id of 7 limits it to interpretation 7.
    if (lowest.id != 0)
        sql += " AND datainterpretatie.datainterpretatieID = " + std::to_string(lowest.id);
    Grid().FillFromSQL(sql + " ORDER BY data_criteriumeenheid.prioriteit ASC", 2, false,
                       lowest.databaseIndex);
}

// A definition has no parent, whereas a new interpretation is given the id of the definition
// chosen above it.
long CEenheidsvoorwaardenDlg::LevelNew(int level, const IdRow& upper) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        return dialog.Toevoegen();
    }
    CDatainterpretatieDlg dialog(context_, this);
    return dialog.Toevoegen(upper.id);
}

bool CEenheidsvoorwaardenDlg::LevelChange(int level, const IdRow& row) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        return dialog.Wijzigen(row.id, row.databaseIndex);
    }
    CDatainterpretatieDlg dialog(context_, this);
    return dialog.Wijzigen(row.id, row.databaseIndex);
}

bool CEenheidsvoorwaardenDlg::LevelDelete(int level, const IdRow& row) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        dialog.Verwijderen(row.id);
    } else {
        CDatainterpretatieDlg dialog(context_, this);
        dialog.Verwijderen(row.id);
    }
    return true;
}

// Tells how much hangs on a row: data objects for a definition, unit conditions for an
// interpretation.
std::string CEenheidsvoorwaardenDlg::LevelDependents(int level, const IdRow& row) const {
    if (level == 0)
        return CountOf("SELECT data_object.data_objectID WHERE " +
                           AddToFilter("", "data_object.datadefinitieID", row.id),
                       "data object(en)");
    return CountOf("SELECT data_criteriumeenheid.criteriumeenheidID WHERE " +
                       AddToFilter("", "data_criteriumeenheid.datainterpretatieID", row.id),
                   "eenheidsvoorwaarde(n)");
}

// In this and the other grid methods, lowest.id is the interpretation and key the criterion unit;
// together they identify the condition.
void CEenheidsvoorwaardenDlg::GridProperties(const IdRow& lowest, long key, long databaseIndex) {
    CEenheidsvoorwaardeDlg dialog(context_, this);
    dialog.Eigenschappen(lowest.id, key, databaseIndex);
}

// Passing 0 as the unit leaves its box open for the user. Toevoegen gives 0 on cancel, so only a
// written row counts as new.
bool CEenheidsvoorwaardenDlg::GridNew(const IdRow& lowest) {
    CEenheidsvoorwaardeDlg dialog(context_, this);
    return dialog.Toevoegen(lowest.id, 0) > 0;
}

bool CEenheidsvoorwaardenDlg::GridChange(const IdRow& lowest, long key, long databaseIndex) {
    CEenheidsvoorwaardeDlg dialog(context_, this);
    return dialog.Wijzigen(lowest.id, key, databaseIndex);
}

// The database index goes unused, since Verwijderen works from the two keys alone.
bool CEenheidsvoorwaardenDlg::GridDelete(const IdRow& lowest, long key, long) {
    CEenheidsvoorwaardeDlg dialog(context_, this);
    return dialog.Verwijderen(lowest.id, key) != 0;
}

// Moves the row through the table itself, without a dialog, because nothing is asked of the user.
// The grid reads its rows by priority, so a new order shows only once it is filled again.
void CEenheidsvoorwaardenDlg::GridMove(const IdRow& lowest, long key, bool up) {
    auto& table = dynamic_cast<kzlClass_DataCriteriumEenheidTabel&>(
        *context_.tables.GetTable(LT_DATA_CRITERIUMEENHEID));
    if (up)
        table.MoveUp(lowest.id, key);
    else
        table.MoveDown(lowest.id, key);
}
