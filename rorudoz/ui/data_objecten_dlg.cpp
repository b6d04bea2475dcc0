/*
 * Presents data definitions in a list with their data objects in a grid below, and adds an import
 * from a file. The base class handles selection and buttons and calls the overrides for queries
 * and commands, each of which opens a dialog of its own. Whether the editing buttons and the
 * import show depends on the context's edit-main-database setting. An import can touch both
 * definitions and objects, so it ends by reading the whole browser again.
 */
#include "rorudoz/ui/data_objecten_dlg.h"

#include <QPushButton>

#include "platform/ui/file_dialog.h"
#include "platform/ui/progress_window.h"
#include "quorvin/wnd_edit_large.h"
#include "rorudoz/model/abm_import.h"

#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/data_object_dlg.h"
#include "rorudoz/ui/orientatie_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "velto/sql_text.h"

CDataObjectenDlg::CDataObjectenDlg(const LegendaContext& context, QWidget* parent)
    : BrowserDialog(context,
                    std::string(legenda_texts::titlePrefix) + "Datadefinities en Data objecten",
                    parent) {
    Build({{"Datadefinities", LT_DATADEFINITIE, "&Nieuw >>", "&Wijzigen >>", "&Verwijderen"}},
          {"Data objecten",
           LT_DATA_OBJECT,
           1,
           4,
           2,
           {"naam", "type"},
           "N&ieuw >>",
           "Wijzi&gen >>",
           "&Verwij&deren",
           false});
    // The import button exists only after Build has made the row of buttons it is placed in.
    import_ = AddLevelButton(0, "&Importeren >>");
    connect(import_, &QPushButton::clicked, this, [this] {
        if (const auto path =
                platform::ui::chooseFileToOpen(this, "Openen", AbmImport::bestandsFilter))
            Importeren(*path);
    });
    // Called once more because the import button was made after Build; this call gives it its
    // first visibility.
    AdjustButtons();
}

// An empty report means success and gives a short message; otherwise the report is shown in a
// larger window under a fixed heading.
void CDataObjectenDlg::Importeren(const std::string& path) {
    std::string report;
    {
        // The inner block ends the life of the progress window and the importer before a result is
        // shown, so the progress window does not stay up beside the message.
        platform::ui::ProgressWindow progress;
        AbmImport import(context_.tables, context_.database);
        report = import.Importeer(path, progress, context_.messages);
    }
    if (report.empty()) {
        context_.Say(AbmImport::geslaagd);
    } else {
        WndEditLarge window;
        window.SetValues(AbmImport::rapportTitel, AbmImport::rapportLabel,
                         AbmImport::rapportKop + report, "OK", "");
        window.DoModal();
    }
    // Runs after both outcomes. Level 0 reads the lists from the top, and -1 names no grid row to
    // make current.
    Refresh(0, -1);
}

std::string CDataObjectenDlg::ListQuery(int, const IdRow&) const {
    return "SELECT datadefinitie.naam, datadefinitie.datadefinitieID ORDER BY datadefinitie.naam "
           "ASC";
}

// The type's name comes from a join, so an object whose typeID is absent from ref_type does not
// appear. The first two columns are the hidden ids and must stay in front.
void CDataObjectenDlg::FillGridRows(const IdRow& lowest) {
    std::string sql = "SELECT data_object.data_objectID, data_object.datadefinitieID, "
                      "data_object.naam, ref_type.type FROM data_object, ref_type WHERE "
                      "data_object.typeID = ref_type.typeID";
    // Without a selected definition the objects of all definitions are asked for. The join already
    // opened the WHERE clause, so the limit is added with AND.
    if (lowest.id != 0)
        sql += " AND data_object.datadefinitieID = " + std::to_string(lowest.id);
    Grid().FillFromSQL(sql + " ORDER BY data_object.naam ASC, ref_type.type ASC", 2, true,
                       lowest.databaseIndex);
    // Columns 2 and 3 are the visible name and type, counted from 0 after the two hidden ids.
    Grid().setColumnWidth(2, 130);
    Grid().setColumnWidth(3, 200);
}

void CDataObjectenDlg::AdjustButtons() {
    // Outside edit-main-database mode the definitions are only looked at
    // here; the grid's menu keeps its own rules.
    for (int level = 0; level < LevelCount(); ++level)
        for (Command command : {New, Change, Delete})
            LevelButton(level, command)->setVisible(context_.editMainDatabase);
    for (Command command : {New, Change, Delete})
        GridButton(command)->setVisible(context_.editMainDatabase);
    // The base class can call this while the button does not exist yet, so the pointer is tested
    // first.
    if (import_)
        import_->setVisible(context_.editMainDatabase);
}

long CDataObjectenDlg::LevelNew(int, const IdRow&) {
    CDatadefinitieDlg dialog(context_, this);
    return dialog.Toevoegen();
}

bool CDataObjectenDlg::LevelChange(int, const IdRow& row) {
    CDatadefinitieDlg dialog(context_, this);
    return dialog.Wijzigen(row.id, row.databaseIndex);
}

// Gives true whatever the dialog did, so the lists are read again even after a refused delete.
bool CDataObjectenDlg::LevelDelete(int, const IdRow& row) {
    CDatadefinitieDlg dialog(context_, this);
    dialog.Verwijderen(row.id);
    return true;
}

// Counts the objects that refer to this definition, for the text of the delete question.
std::string CDataObjectenDlg::LevelDependents(int, const IdRow& row) const {
    return CountOf("SELECT data_object.data_objectID WHERE " +
                       AddToFilter("", "data_object.datadefinitieID", row.id),
                   "data object(en)");
}

void CDataObjectenDlg::GridProperties(const IdRow&, long key, long databaseIndex) {
    CDataObjectDlg dialog(context_, this);
    dialog.Eigenschappen(key, databaseIndex);
}

// The selected definition is passed on as the parent. With id 0 the dialog lets the user choose
// one, and a result of 0 means that nothing was added.
bool CDataObjectenDlg::GridNew(const IdRow& lowest) {
    CDataObjectDlg dialog(context_, this);
    return dialog.Toevoegen(lowest.id) > 0;
}

bool CDataObjectenDlg::GridChange(const IdRow&, long key, long databaseIndex) {
    CDataObjectDlg dialog(context_, this);
    return dialog.Wijzigen(key, databaseIndex);
}

// Only the key goes to the dialog; the database index is not used for a delete.
bool CDataObjectenDlg::GridDelete(const IdRow&, long key, long) {
    CDataObjectDlg dialog(context_, this);
    return dialog.Verwijderen(key) != 0;
}
