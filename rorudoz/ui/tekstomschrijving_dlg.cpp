/*
 * Supplies the queries and edit dialogs for a browser with two lists and a grid. Level 0 holds
 * data definitions, level 1 the representations of the selected definition, and the grid the
 * templates of the selected representation by priority. The base class calls the overrides with
 * the selected rows; each edit opens a dialog on the stack that lives for that one call. Grid
 * commands also need the definition's id, which they read from the selection at level 0.
 */
#include "rorudoz/ui/tekstomschrijving_dlg.h"

#include "rorudoz/model/data_template_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/data_template_dlg.h"
#include "rorudoz/ui/datarepresentatie_dlg.h"
#include "rorudoz/ui/orientatie_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "velto/sql_text.h"

CTekstomschrijvingDlg::CTekstomschrijvingDlg(const LegendaContext& context, QWidget* parent)
    : BrowserDialog(
          context, std::string(legenda_texts::titlePrefix) + "Data-Representatie en Data-Templates",
          parent) {
    // The two grid headings belong to the last two of the four columns that FillGridRows selects.
    Build({{"Datadefinities", LT_DATADEFINITIE, "&Nieuw >>", "&Wijzigen >>", "&Verwijderen"},
           {"Data representaties", LT_DATAREPRESENTATIE, "N&ieuw >>", "Wijzi&gen >>",
            "Verwij&deren"}},
          {"Data templates",
           LT_DATA_TEMPLATE,
           2,
           4,
           2,
           {"voorwaarde", "template"},
           "Nie&uw >>",
           "&Wijzigen >>",
           "V&erwijderen",
           true});
}

// Level 0 has no row above it and ignores upper; level 1 filters on upper's id. Both select the
// name before the id and sort by name.
std::string CTekstomschrijvingDlg::ListQuery(int level, const IdRow& upper) const {
    if (level == 0)
        return "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY "
               "datadefinitie.naam ASC";
    return "SELECT datarepresentatie.naam, datarepresentatie.datarepresentatieID WHERE " +
           AddToFilter("", "datarepresentatie.datadefinitieID", upper.id) +
           " ORDER BY datarepresentatie.naam ASC";
}

// The first two columns, priority and representation id, form the key that the grid's row
// description uses. An id of 0 leaves out the WHERE, so the query is then not limited to one
// representation.
void CTekstomschrijvingDlg::FillGridRows(const IdRow& lowest) {
    std::string sql = "SELECT data_template.prioriteit,data_template.datarepresentatieID,"
                      "data_template.voorwaarde,data_template.template ";
    if (lowest.id != 0)
        sql += " WHERE data_template.datarepresentatieID = " + std::to_string(lowest.id);
    // Sorting is switched off here and left to the query, because the rows must stand in the order
    // of priority that GridMove changes.
    Grid().RefillFromSQL(sql + " ORDER BY data_template.prioriteit ASC", 2, false,
                         lowest.databaseIndex);
    // Must come after the refill, which fits every column to its contents and would overwrite
    // these widths.
    Grid().setColumnWidth(2, 100);
    Grid().setColumnWidth(3, 200);
}

// Returns what the dialog's Toevoegen returns. A new representation is added under the definition
// in upper; a new definition needs no parent.
long CTekstomschrijvingDlg::LevelNew(int level, const IdRow& upper) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        return dialog.Toevoegen();
    }
    CDatarepresentatieDlg dialog(context_, this);
    return dialog.Toevoegen(upper.id);
}

bool CTekstomschrijvingDlg::LevelChange(int level, const IdRow& row) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        return dialog.Wijzigen(row.id, row.databaseIndex);
    }
    CDatarepresentatieDlg dialog(context_, this);
    return dialog.Wijzigen(row.id, row.databaseIndex);
}

bool CTekstomschrijvingDlg::LevelDelete(int level, const IdRow& row) {
    if (level == 0) {
        CDatadefinitieDlg dialog(context_, this);
        dialog.Verwijderen(row.id);
    } else {
        CDatarepresentatieDlg dialog(context_, this);
        dialog.Verwijderen(row.id);
    }
    return true;
}

// Counts what hangs on the row: data objects for a definition, templates for a representation. The
// texts name what is counted.
std::string CTekstomschrijvingDlg::LevelDependents(int level, const IdRow& row) const {
    if (level == 0)
        return CountOf("SELECT data_object.data_objectID WHERE " +
                           AddToFilter("", "data_object.datadefinitieID", row.id),
                       "data object(en)");
    return CountOf("SELECT data_template.prioriteit WHERE " +
                       AddToFilter("", "data_template.datarepresentatieID", row.id),
                   "data template(s)");
}

void CTekstomschrijvingDlg::GridProperties(const IdRow& lowest, long key, long databaseIndex) {
    CDataTemplateDlg dialog(context_, this);
    dialog.Eigenschappen(Selected(0).id, lowest.id, key, databaseIndex);
}

// The dialog's result is a number; only one above 0 counts as an added template.
bool CTekstomschrijvingDlg::GridNew(const IdRow& lowest) {
    CDataTemplateDlg dialog(context_, this);
    return dialog.Toevoegen(Selected(0).id, lowest.id) > 0;
}

bool CTekstomschrijvingDlg::GridChange(const IdRow& lowest, long key, long databaseIndex) {
    CDataTemplateDlg dialog(context_, this);
    return dialog.Wijzigen(Selected(0).id, lowest.id, key, databaseIndex);
}

// A template is identified by its representation and its key, the priority, so the database index
// is not used.
bool CTekstomschrijvingDlg::GridDelete(const IdRow& lowest, long key, long) {
    CDataTemplateDlg dialog(context_, this);
    return dialog.Verwijderen(lowest.id, key) != 0;
}

void CTekstomschrijvingDlg::GridMove(const IdRow& lowest, long key, bool up) {
    // The cast is to a reference, so a table of another class throws std::bad_cast instead of
    // giving null. GetTable must return a table here, as its result is dereferenced at once.
    auto& table =
        dynamic_cast<kzlClass_DataTemplateTabel&>(*context_.tables.GetTable(LT_DATA_TEMPLATE));
    if (up)
        table.MoveUp(lowest.id, key);
    else
        table.MoveDown(lowest.id, key);
}
