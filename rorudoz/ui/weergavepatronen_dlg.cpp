/*
 * Fills in the shared browser dialog for two list levels, criteria and below them riruriv's, and a
 * grid that joins units to their display patterns. The base class calls the overrides for queries
 * and edits; the edits go to separate dialogs, and criteria themselves cannot be added, changed or
 * deleted here. FillGridRows stores the orientation of the selected criterion, and ShowPreview
 * uses it to draw the current row. The column order of the grid query ties these methods together.
 */
#include "rorudoz/ui/weergavepatronen_dlg.h"

#include <QBoxLayout>

#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/pattern_preview.h"
#include "rorudoz/ui/rorudoz_dlg.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

namespace {

// The orientation of a criterion as the previews take it.
int criterionOrientation(kzlClass_ProgrammaDatabase& database, long criteriumID) {
    const long orientation = database.lFetchFirstMember(
        "SELECT interpretatie_orientatieid FROM criterium WHERE criteriumID = " +
            std::to_string(criteriumID),
        0, 1, nullptr, 0, nullptr);
    // Both 1 and -1 become -1; any other number becomes -2, so a stored 2 gives -2.
    return orientation == 1 || orientation == -1 ? -1 : -2;
}

} // namespace

CWeergavepatronenDlg::CWeergavepatronenDlg(const LegendaContext& context, QWidget* parent)
    : BrowserDialog(context,
                    std::string(legenda_texts::titlePrefix) +
                        "Criteria, Riruriv's en weergavepatronen",
                    parent) {
    // The order of the two lists sets the level numbers the overrides test: 0 for criteria, 1 for
    // riruriv's.
    Build({{"Criteria", LT_CRITERIUM, "&Nieuw >>", "&Wijzigen >>", "&Verwijderen"},
           {"Riruriv's", LT_RORUDOZ, "N&ieuw >>", "Wijzi&gen >>", "Verwij&deren"}},
          {"Eenheden en weergavepatronen",
           LT_WEERGAVEPATROON,
           1,
           6,
           4,
           {"naam", "type"},
           "Nie&uw >>",
           "Wij&zigen >>",
           "Ve&rwijderen",
           false});
    preview_ = new PatternPreview(this);
    preview_->setToolTip("Voorbeeld van het weergavepatroon");
    GridArea().addWidget(preview_);
    // Connected after preview_ is made, because ShowPreview uses it without a null test.
    Grid().SetCurrentRowHandler([this](int row) { ShowPreview(row); });
}

// The top level has nothing above it, so upper is used only for level 1, where it is the selected
// criterion.
std::string CWeergavepatronenDlg::ListQuery(int level, const IdRow& upper) const {
    if (level == 0)
        return "SELECT criterium.naam, criterium.criteriumID ORDER BY criterium.naam ASC";
    return "SELECT rorudoz.naam, rorudoz.rorudozID WHERE " +
           AddToFilter("", "rorudoz.criteriumID", upper.id) + " ORDER BY rorudoz.naam ASC";
}

void CWeergavepatronenDlg::FillGridRows(const IdRow& lowest) {
    // Read before the grid is filled: a change of current row calls ShowPreview, which would
    // otherwise draw with the orientation of the previous criterion.
    orientation_ = criterionOrientation(context_.database, Selected(0).id);
    preview_->ShowNothing();
    std::string where =
        "rorudoz.rorudozID = rorudoz_eenheid_weergave.rorudozID AND "
        "criteriumeenheid.criteriumeenheidID = rorudoz_eenheid_weergave.criteriumeenheidID AND "
        "weergavepatroon.weergavepatroonID = rorudoz_eenheid_weergave.weergavepatroonID";
    // With id 0 only the joins remain, so the rows of all riruriv's are shown.
    if (lowest.id != 0)
        where += " AND rorudoz.rorudozID = " + std::to_string(lowest.id);
    // ShowPreview reads columns 0 (pattern), 2 (component) and 3 (key) by number, and
    // GridKeyColumn names column 1 (unit). Moving a column here means changing those as well.
    Grid().FillFromSQL(
        "SELECT weergavepatroon.weergavepatroonID, criteriumeenheid.criteriumeenheidID, "
        "weergavepatroon.activexID, weergavepatroon.key, criteriumeenheid.criteriumeenheid, "
        "criteriumeenheid.naam FROM rorudoz, criteriumeenheid, rorudoz_eenheid_weergave, "
        "weergavepatroon WHERE " +
            where + " ORDER BY criteriumeenheid.criteriumeenheid ASC, criteriumeenheid.naam ASC",
        4, true, lowest.databaseIndex);
}

// A component goes before an own pattern: a row with both ids shows the component, a row with only
// a pattern id shows the signature loaded for it, and a row with neither empties the preview.
// Lookups use the database the row came from.
void CWeergavepatronenDlg::ShowPreview(int row) {
    const QueryGridModel& rows = Grid().Rows();
    const std::string pattern = rows.Text(row, 0);
    const std::string component = rows.Text(row, 2);
    const long databaseIndex = rows.DatabaseIndex(row);
    if (!component.empty()) {
        const std::string progId = context_.database.sFetchFirstMember(
            "SELECT activex.clsid WHERE " + AddToFilter("", "activexID", rows.Number(row, 2)), 1, 1,
            nullptr, databaseIndex, nullptr);
        preview_->ShowComponent(progId, rows.Text(row, 3));
    } else if (!pattern.empty()) {
        preview_->ShowOwnSignature(
            OwnSignature::Load(context_.database, rows.Number(row, 0), databaseIndex),
            orientation_);
    } else {
        preview_->ShowNothing();
    }
}

// The result is the id from the add dialog; 0 at the criteria level means nothing was added.
long CWeergavepatronenDlg::LevelNew(int level, const IdRow& upper) {
    if (level == 0)
        return 0;
    CRorudozDlg dialog(context_, this);
    return dialog.Toevoegen(upper.id);
}

bool CWeergavepatronenDlg::LevelChange(int level, const IdRow& row) {
    if (level == 0)
        return false;
    CRorudozDlg dialog(context_, this);
    return dialog.Wijzigen(row.id, row.databaseIndex);
}

bool CWeergavepatronenDlg::LevelDelete(int level, const IdRow& row) {
    if (level == 0)
        return false;
    CRorudozDlg dialog(context_, this);
    dialog.Verwijderen(row.id);
    return true;
}

// Counts what hangs on the row: for a criterion its units, for a riruriv its unit and pattern
// lines.
std::string CWeergavepatronenDlg::LevelDependents(int level, const IdRow& row) const {
    if (level == 0)
        return CountOf("SELECT criteriumeenheid.criteriumeenheidID WHERE " +
                           AddToFilter("", "criteriumeenheid.criteriumID", row.id),
                       "eenheid/eenheden");
    return CountOf("SELECT rorudoz_eenheid_weergave.criteriumeenheidID WHERE " +
                       AddToFilter("", "rorudoz_eenheid_weergave.rorudozID", row.id),
                   "eenheid/weergavepatroon-regel(s)");
}

// The key is the unit id from column 1. Together with the id of the selected riruriv it names one
// line of the grid, here and in GridChange and GridDelete.
void CWeergavepatronenDlg::GridProperties(const IdRow& lowest, long key, long databaseIndex) {
    CRorudozEenheidWeergaveDlg dialog(context_, this);
    dialog.Eigenschappen(lowest.id, key, databaseIndex);
}

bool CWeergavepatronenDlg::GridNew(const IdRow& lowest) {
    CRorudozEenheidWeergaveDlg dialog(context_, this);
    return dialog.Toevoegen(lowest.id, 0) > 0;
}

bool CWeergavepatronenDlg::GridChange(const IdRow& lowest, long key, long databaseIndex) {
    CRorudozEenheidWeergaveDlg dialog(context_, this);
    return dialog.Wijzigen(lowest.id, key, databaseIndex);
}

bool CWeergavepatronenDlg::GridDelete(const IdRow& lowest, long key, long) {
    CRorudozEenheidWeergaveDlg dialog(context_, this);
    return dialog.Verwijderen(lowest.id, key) != 0;
}
