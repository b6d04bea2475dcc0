/*
 * Edits one row of the unit condition table, keyed by a data interpretation and a criterion unit
 * and carrying a priority and a condition text. The entry points put the keys in members, and Load
 * adds the stored priority and condition for a row that exists; Run then shows the dialog in the
 * mode given. Prepare turns the members into widget contents and Write collects them again. In
 * between, the list widget holds the condition being edited: the sub-condition buttons change only
 * its items, and condition_ follows no sooner than Write.
 */
#include "rorudoz/ui/eenheidsvoorwaarde_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/condition_text.h"
#include "rorudoz/ui/deelvoorwaarde_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

// The cast to a reference throws std::bad_cast if the collection has a table of another type under
// this number, so a wrong registration shows when the dialog is built and not at the first write.
CEenheidsvoorwaardeDlg::CEenheidsvoorwaardeDlg(const LegendaContext& context, QWidget* parent)
    : PropertyDialog(context, std::string(legenda_texts::titlePrefix) + "Eenheidsvoorwaarde",
                     parent),
      table_(dynamic_cast<kzlClass_DataCriteriumEenheidTabel&>(
          *context.tables.GetTable(LT_DATA_CRITERIUMEENHEID))) {
    interpretatie_ = new IdComboBox(this);
    eenheid_ = new IdComboBox(this);
    Form().addRow("&Datainterpretatie (*):", interpretatie_);
    Form().addRow("&Eenheid (*):", eenheid_);
    auto* conditions = new QVBoxLayout;
    conditions->addWidget(
        new QLabel("Voorwaarde: (voorwaarde 1 of voorwaarde 2 of voorwaarde 3 enz.)", this));
    auto* row = new QHBoxLayout;
    subConditions_ = new QListWidget(this);
    subConditions_->setMinimumSize(480, 140);
    row->addWidget(subConditions_, 1);
    auto* buttons = new QVBoxLayout;
    auto* nieuw = new QPushButton("&Nieuw >>", this);
    auto* wijzig = new QPushButton("&Wijzigen >>", this);
    auto* verwijder = new QPushButton("&Verwijderen", this);
    for (QPushButton* button : {nieuw, wijzig, verwijder})
        buttons->addWidget(button);
    // The stretch takes the spare height, which keeps the three buttons together at the top beside
    // the list.
    buttons->addStretch(1);
    row->addLayout(buttons);
    conditions->addLayout(row);
    prioriteit_ = new QLabel(this);
    auto* priority = new QHBoxLayout;
    priority->addWidget(new QLabel("Prioriteit:", this));
    priority->addWidget(prioriteit_, 1);
    conditions->addLayout(priority);
    // Index 1 puts the block after the first item of the body layout; whatever followed that item
    // moves down.
    Body().insertLayout(1, conditions);
    connect(nieuw, &QPushButton::clicked, this, &CEenheidsvoorwaardeDlg::NewSubCondition);
    connect(wijzig, &QPushButton::clicked, this, &CEenheidsvoorwaardeDlg::ChangeSubCondition);
    connect(verwijder, &QPushButton::clicked, this, &CEenheidsvoorwaardeDlg::DeleteSubCondition);
}

// Keeps the keys before reading, since Prepare and the queries there work from the members. Gives
// false when the table reads nothing, and the callers then show no dialog.
bool CEenheidsvoorwaardeDlg::Load(long datainterpretatieID, long criteriumeenheidID,
                                  long databaseIndex) {
    datainterpretatieID_ = datainterpretatieID;
    criteriumeenheidID_ = criteriumeenheidID;
    databaseIndex_ = databaseIndex;
    // Only there to receive the two names the table gives back; the combo boxes find their own
    // texts by id in Prepare.
    std::string interpretatie, eenheid;
    return table_.Load(datainterpretatieID, criteriumeenheidID, prioriteitValue_, interpretatie,
                       eenheid, condition_, databaseIndex) != 0;
}

void CEenheidsvoorwaardeDlg::Eigenschappen(long datainterpretatieID, long criteriumeenheidID,
                                           long databaseIndex) {
    if (Load(datainterpretatieID, criteriumeenheidID, databaseIndex))
        Run(View);
}

// A key of 0 means not chosen yet, and Prepare then leaves its box open to the user. The priority
// and condition members are not reset here, so this counts on a fresh dialog, in which they are 0
// and empty.
long CEenheidsvoorwaardeDlg::Toevoegen(long datainterpretatieID, long criteriumeenheidID) {
    datainterpretatieID_ = datainterpretatieID;
    criteriumeenheidID_ = criteriumeenheidID;
    // Write sets this only on the insert path, so clearing it first keeps the result of an earlier
    // call from being returned.
    result_ = 0;
    return Run(NewWithParent) ? result_ : 0;
}

bool CEenheidsvoorwaardeDlg::Wijzigen(long datainterpretatieID, long criteriumeenheidID,
                                      long databaseIndex) {
    return Load(datainterpretatieID, criteriumeenheidID, databaseIndex) && Run(ChangeRow);
}

// Both steps go to the base class as callables that capture the parameters by reference, so they
// may only run before this method returns.
int CEenheidsvoorwaardeDlg::Verwijderen(long datainterpretatieID, long criteriumeenheidID) {
    return DeleteRowWith(
        [&] { return table_.CheckDelete(datainterpretatieID, criteriumeenheidID); },
        [&] { return table_.Delete(datainterpretatieID, criteriumeenheidID); });
}

// Fills the widgets from the members for the current mode. Each list is read only while its box is
// empty, so a second pass does not query again but does restore the selection from the members.
void CEenheidsvoorwaardeDlg::Prepare() {
    kzlClass_ProgrammaDatabase& database = context_.database;
    const Mode mode = GetMode();
    const bool adding = mode == NewRow || mode == NewWithParent;
    // A new row gets its priority already here so that it can be shown; a value that is not 0 is
    // kept.
    if (adding && prioriteitValue_ == 0)
        prioriteitValue_ = table_.GetNextPriority(datainterpretatieID_);
    if (prioriteitValue_ != 0)
        prioriteit_->setText(QString::number(prioriteitValue_));
    // This query names no FROM tables and so goes through the easy form (true); the units query
    // below spells out its tables and join and goes through the plain one (false).
    if (interpretatie_->count() == 0)
        interpretatie_->Fill(ReadIdRows(database,
                                        "SELECT datainterpretatie.naam, "
                                        "datainterpretatie.datainterpretatieID ORDER BY "
                                        "datainterpretatie.naam ASC",
                                        true));
    interpretatie_->SelectId(datainterpretatieID_);
    // Offers the units of the interpretation's criterion. When adding, units that already have a
    // condition for this interpretation are left out; otherwise they must stay, or the row's own
    // unit could not be selected. With units 1, 2 and 3 and a row for interpretation 7 and unit 2,
    // adding offers 1 and 3, while changing offers all three and selects 2.
    if (eenheid_->count() == 0) {
        const std::string id = std::to_string(datainterpretatieID_);
        const std::string units =
            "SELECT criteriumeenheid.criteriumeenheid, criteriumeenheid.criteriumeenheidID FROM "
            "criteriumeenheid, datainterpretatie WHERE criteriumeenheid.criteriumID = "
            "datainterpretatie.criteriumID AND datainterpretatie.datainterpretatieID = " +
            id;
        eenheid_->Fill(ReadIdRows(
            database,
            units +
                (adding ? " AND NOT EXISTS (SELECT data_criteriumeenheid.criteriumeenheidID FROM "
                          "data_criteriumeenheid WHERE data_criteriumeenheid.criteriumeenheidID = "
                          "criteriumeenheid.criteriumeenheidID AND "
                          "data_criteriumeenheid.datainterpretatieID = " +
                              id + ")"
                        : std::string()) +
                " ORDER BY criteriumeenheid.criteriumeenheid ASC",
            false));
    }
    eenheid_->SelectId(criteriumeenheidID_);
    // The keys can be chosen only for a new row, and under a parent only where none was given:
    // Toevoegen(7, 0) fixes the interpretation and opens the unit. For an existing row both stay
    // locked, because Update receives just the keys in the boxes and no old pair to find the row
    // by.
    interpretatie_->setEnabled(mode == NewRow ||
                               (mode == NewWithParent && datainterpretatieID_ == 0));
    eenheid_->setEnabled(mode == NewRow || (mode == NewWithParent && criteriumeenheidID_ == 0));
    ShowCondition(condition_);
}

// Rebuilds the list from the stored text. With unbalanced text the pieces that SplitCondition did
// return are shown first, and then the box reports the error.
void CEenheidsvoorwaardeDlg::ShowCondition(const std::string& stored) {
    bool balanced = true;
    subConditions_->clear();
    for (const std::string& item : SplitCondition(stored, balanced))
        subConditions_->addItem(platform::ui::toQString(item));
    if (!balanced)
        context_.Say("Fout geconstateerd in voorwaarde-string!");
}

void CEenheidsvoorwaardeDlg::MakeReadOnly() {
    interpretatie_->setEnabled(false);
    eenheid_->setEnabled(false);
    subConditions_->setEnabled(false);
}

// Reads the rows from top to bottom, so the order on screen is the order handed to JoinCondition.
std::vector<std::string> CEenheidsvoorwaardeDlg::SubConditions() const {
    std::vector<std::string> items;
    for (int row = 0; row < subConditions_->count(); ++row)
        items.push_back(platform::ui::fromQString(subConditions_->item(row)->text()));
    return items;
}

std::string CEenheidsvoorwaardeDlg::StoredCondition() const {
    return JoinCondition(SubConditions());
}

// Goes by the interpretation chosen in the box, not by datainterpretatieID_, so the sub-condition
// editor follows a choice the user has just made.
long CEenheidsvoorwaardeDlg::DatadefinitieID() const {
    return context_.database.lFetchFirstMember(
        "SELECT datainterpretatie.datadefinitieID WHERE " +
            AddToFilter("", "datainterpretatie.datainterpretatieID", interpretatie_->Selected().id),
        1, 1, nullptr, 0, nullptr);
}

void CEenheidsvoorwaardeDlg::NewSubCondition() {
    CDeelvoorwaardeDlg editor(context_, this);
    std::string text;
    if (!editor.Nieuw(&text, DatadefinitieID(), 1))
        return;
    // A single blank line stands for no condition yet. It goes before the first real one is added,
    // so that the list becomes one item and not a blank plus one. takeItem hands over ownership,
    // hence the delete.
    if (subConditions_->count() == 1 && subConditions_->item(0)->text().isEmpty())
        delete subConditions_->takeItem(0);
    subConditions_->addItem(platform::ui::toQString(text));
}

void CEenheidsvoorwaardeDlg::ChangeSubCondition() {
    const int row = subConditions_->currentRow();
    if (row < 0)
        return;
    CDeelvoorwaardeDlg editor(context_, this);
    std::string text;
    if (!editor.Wijzig(platform::ui::fromQString(subConditions_->item(row)->text()), &text,
                       DatadefinitieID(), 1))
        return;
    // Replaces the text in place, which keeps the position among the other sub-conditions.
    subConditions_->item(row)->setText(platform::ui::toQString(text));
    subConditions_->setCurrentRow(row);
}

void CEenheidsvoorwaardeDlg::DeleteSubCondition() {
    const int row = subConditions_->currentRow();
    if (row < 0)
        return;
    delete subConditions_->takeItem(row);
    // The row above becomes current: deleting row 2 selects row 1. After row 0 nothing is current,
    // and both Wijzigen and Verwijderen do nothing until a row is chosen.
    subConditions_->setCurrentRow(row > 0 ? row - 1 : -1);
}

// Takes the keys from the boxes and the condition from the list, then updates or inserts by mode.
// In both paths the table's check comes first, and a refusal ends the method before anything is
// written.
bool CEenheidsvoorwaardeDlg::Write() {
    const long interpretatie = interpretatie_->Selected().id;
    const long eenheid = eenheid_->Selected().id;
    if (prioriteitValue_ == 0)
        prioriteitValue_ = table_.GetNextPriority(interpretatie);
    condition_ = StoredCondition();
    if (GetMode() == ChangeRow)
        return Passes(table_.CheckUpdate(interpretatie, eenheid, prioriteitValue_, condition_)) &&
               Written(table_.Update(interpretatie, eenheid, prioriteitValue_, condition_) != 0);
    if (!Passes(table_.CheckInsert(interpretatie, eenheid, prioriteitValue_, condition_)))
        return false;
    // Toevoegen returns this value to its caller, so it has to be kept besides the success
    // reported here.
    result_ = table_.Insert(interpretatie, eenheid, prioriteitValue_, condition_);
    return Written(result_ > 0);
}
