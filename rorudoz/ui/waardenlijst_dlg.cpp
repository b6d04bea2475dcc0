/*
 * Shows the value types on the left and the values of the chosen type in a grid, and edits both in
 * the database. typeID_ and databaseIndex_ hold the current list: ListChosen sets them from the
 * selection, and the queries and writes work from them rather than from the list box. An edit
 * command stops when its button is off, has the table object check the change, writes it, pauses
 * and refills from the database. UpdateButtons decides what is allowed, and the commands and the
 * context menu both rely on its result.
 */
#include "rorudoz/ui/waardenlijst_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "quorvin/wnd_edit_name_value.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/ref_type_tabel.h"
#include "rorudoz/model/waardenlijst_tabel.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/titel_dlg.h"
#include "rorudoz/ui/window_modal.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

// Both tables are bound as references for the life of the dialog. GetTable must give a table for
// these two ids, and a dynamic_cast to a reference throws std::bad_cast when the table is of
// another class.
CWaardenlijstDlg::CWaardenlijstDlg(const LegendaContext& context, QWidget* parent)
    : QDialog(parent), context_(context),
      types_(dynamic_cast<kzlClass_RefTypeTabel&>(*context.tables.GetTable(LT_REF_TYPE))),
      table_(dynamic_cast<kzlClass_WaardenlijstTabel&>(*context.tables.GetTable(LT_WAARDENLIJST))) {
    setWindowTitle("Waardenlijst");
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    auto* listBox = new QGroupBox("Waardenlijsten:", this);
    auto* listLayout = new QVBoxLayout(listBox);
    lists_ = new IdList(listBox);
    lists_->setMinimumSize(200, 220);
    listLayout->addWidget(lists_, 1);
    auto* listButtons = new QHBoxLayout;
    newList_ = new QPushButton("&Nieuw >>", listBox);
    renameList_ = new QPushButton("&Wijzigen >>", listBox);
    deleteList_ = new QPushButton("&Verwijderen", listBox);
    for (QPushButton* button : {newList_, renameList_, deleteList_})
        listButtons->addWidget(button);
    listLayout->addLayout(listButtons);
    columns->addWidget(listBox);

    auto* valueBox = new QGroupBox("Waarden:", this);
    auto* valueLayout = new QVBoxLayout(valueBox);
    values_ = new CTabelSQLGrid(valueBox);
    values_->setMinimumSize(360, 220);
    values_->Configure(&context.database, nullptr, 0, 1, nullptr);
    values_->SetInitialLayout(2, 0, {"Waarde", "Omschrijving"});
    values_->SetContextMenu([this](QMenu& menu) { FillContextMenu(menu); });
    values_->EnableContextMenu(true);
    valueLayout->addWidget(values_, 1);
    auto* valueButtons = new QHBoxLayout;
    newValue_ = new QPushButton("N&ieuw >>", valueBox);
    changeValue_ = new QPushButton("Wijzi&gen >>", valueBox);
    deleteValue_ = new QPushButton("Verwij&deren", valueBox);
    for (QPushButton* button : {newValue_, changeValue_, deleteValue_})
        valueButtons->addWidget(button);
    valueButtons->addStretch(1);
    valueLayout->addLayout(valueButtons);
    columns->addWidget(valueBox, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    closing->addWidget(ok);
    layout->addLayout(closing);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(lists_, &QListWidget::itemSelectionChanged, this, &CWaardenlijstDlg::ListChosen);
    // This connects to the selection model the grid has now. Giving the view another model later
    // would bring a new selection model, and the buttons would no longer follow the selection.
    connect(values_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CWaardenlijstDlg::UpdateButtons);
    connect(newList_, &QPushButton::clicked, this, &CWaardenlijstDlg::NewList);
    connect(renameList_, &QPushButton::clicked, this, &CWaardenlijstDlg::RenameList);
    connect(deleteList_, &QPushButton::clicked, this, &CWaardenlijstDlg::DeleteList);
    connect(newValue_, &QPushButton::clicked, this, &CWaardenlijstDlg::NewValue);
    connect(changeValue_, &QPushButton::clicked, this, &CWaardenlijstDlg::ChangeValue);
    connect(deleteValue_, &QPushButton::clicked, this, &CWaardenlijstDlg::DeleteValue);
}

// The current list is set before the fills because FillLists selects by it and FillValues queries
// by it. The call returns only after the dialog is closed.
bool CWaardenlijstDlg::ToonWaardenlijst(long typeID, long databaseIndex) {
    typeID_ = typeID;
    databaseIndex_ = databaseIndex;
    FillLists();
    FillValues();
    RunWindowModal(*this);
    return true;
}

// The join with waardenlijst yields one row per value, which DISTINCT brings back to one per type:
// a type with three values appears once, and a type without values does not appear.
void CWaardenlijstDlg::FillLists() {
    lists_->Fill(ReadIdRows(context_.database,
                            "SELECT DISTINCT ref_type.type, ref_type.typeID WHERE "
                            "ref_type.typeID = waardenlijst.typeID  ORDER BY ref_type.type ASC",
                            true));
    if (typeID_ != 0)
        lists_->SelectId(typeID_, 0);
    UpdateButtons();
}

void CWaardenlijstDlg::FillValues() {
    values_->RefillFromSQL("SELECT waardenlijst.waarde, waardenlijst.omschrijving WHERE " +
                               AddToFilter("", "waardenlijst.typeID", typeID_) +
                               " ORDER BY waardenlijst.waarde ASC",
                           0, false, databaseIndex_);
    values_->SetHeading(0, "Waarde");
    values_->SetHeading(1, "Omschrijving");
    UpdateButtons();
}

// When nothing is selected, as can happen during a refill, the current list is kept, so that
// FillLists can still select it again afterwards.
void CWaardenlijstDlg::ListChosen() {
    if (lists_->HasSelection()) {
        const IdRow row = lists_->Selected();
        typeID_ = row.id;
        databaseIndex_ = row.databaseIndex;
    }
    FillValues();
}

// Editing needs a connection and a selected list that is also the current one and editable. The
// comparison with typeID_ matters because the commands write to typeID_: with another row selected
// they would change a list other than the one highlighted. The value buttons also need a selected
// grid row.
void CWaardenlijstDlg::UpdateButtons() {
    const bool connected = context_.database.IsConnected() > 0;
    newList_->setEnabled(connected);
    const IdRow row = lists_->Selected();
    const bool editable = connected && lists_->HasSelection() && row.id == typeID_ &&
                          context_.IsEditable(row.id, row.databaseIndex);
    for (QPushButton* button : {renameList_, deleteList_, newValue_})
        button->setEnabled(editable);
    const bool valueChosen = editable && values_->FirstSelectedRow() >= 0;
    changeValue_->setEnabled(valueChosen);
    deleteValue_->setEnabled(valueChosen);
}

// The buttons are brought up to date first because the menu copies their enabled state. Each
// action clicks its button, so the menu and the buttons run the same command, and a disabled
// button ignores the click.
void CWaardenlijstDlg::FillContextMenu(QMenu& menu) {
    UpdateButtons();
    const std::pair<const char*, QPushButton*> commands[] = {
        {"&Nieuw", newValue_}, {"&Wijzigen", changeValue_}, {"&Verwijderen", deleteValue_}};
    for (const auto& [text, button] : commands) {
        QAction* action = menu.addAction(text);
        action->setEnabled(button->isEnabled());
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }
}

// Columns 0 and 1 follow the SELECT in FillValues. Without a selected row the outputs are left
// untouched.
bool CWaardenlijstDlg::CurrentValue(std::string& value, std::string& description) const {
    const int row = values_->FirstSelectedRow();
    if (row < 0)
        return false;
    value = values_->Rows().Text(row, 0);
    description = values_->Rows().Text(row, 1);
    return true;
}

void CWaardenlijstDlg::NewValue() {
    // The commands are public and can be called without a click, so each checks its button again.
    if (!newValue_->isEnabled())
        return;
    WndEditNameValue prompt(this);
    prompt.SetValues("Talvenor - Geef nieuwe waarde", "Waarde:", "", "Omschrijving:", "",
                     "Toevoegen", "Annuleren");
    if (prompt.DoModal() != 1)
        return;
    const std::string value = prompt.GetEdit1Content();
    const std::string description = prompt.GetEdit2Content();
    // A check answers "." when the change is allowed; any other text refuses it.
    if (table_.CheckInsert(typeID_, value, description) != ".") {
        context_.Say("Kan niet toevoegen");
        return;
    }
    // A failed insert gives a negative number. The refill below happens even then, so the grid
    // shows what the database holds.
    if (table_.Insert(typeID_, value, description) < 0)
        context_.SayWriteFailed();
    context_.Pause();
    FillValues();
}

void CWaardenlijstDlg::ChangeValue() {
    std::string oldValue, oldDescription;
    if (!changeValue_->isEnabled() || !CurrentValue(oldValue, oldDescription))
        return;
    WndEditNameValue prompt(this);
    prompt.SetValues("Talvenor - Verander waarde", "Waarde:", oldValue,
                     "Omschrijving:", oldDescription, "Wijzigen", "Annuleren");
    if (prompt.DoModal() != 1)
        return;
    const std::string value = prompt.GetEdit1Content();
    const std::string description = prompt.GetEdit2Content();
    // The grid reads no id for a value, so the list and the old text together name the row to
    // change. That is why the old value is kept beside the edited one.
    if (table_.CheckUpdate(typeID_, oldValue, value, description) != ".") {
        context_.Say("Kan niet wijzigen");
        return;
    }
    if (table_.Update(typeID_, oldValue, value, description) == 0)
        context_.SayWriteFailed();
    context_.Pause();
    FillValues();
}

void CWaardenlijstDlg::DeleteValue() {
    // The description is read only because CurrentValue gives both; the delete needs just the list
    // and the value.
    std::string value, description;
    if (!deleteValue_->isEnabled() || !CurrentValue(value, description))
        return;
    if (table_.CheckDelete(typeID_, value) != ".") {
        context_.Say(legenda_texts::deleteRefused);
        return;
    }
    table_.Delete(typeID_, value);
    context_.Pause();
    FillValues();
}

void CWaardenlijstDlg::NewList() {
    if (!newList_->isEnabled())
        return;
    CTitelDlg prompt(this);
    const std::string name =
        prompt.AskTitle("Talvenor - Nieuwe waardenlijst", "Naam:", "Toevoegen", "Annuleren", "");
    // An empty name ends the command without a message and before anything is written.
    if (name.empty())
        return;
    if (types_.CheckInsert(name, "") != ".") {
        context_.Say("Kan niet toevoegen");
        return;
    }
    const long typeID = types_.Insert(name, "");
    // A new type has an id of at least 1. Stopping here keeps the blank value from being written
    // for a type that was not made.
    if (typeID < 1) {
        context_.SayWriteFailed();
        return;
    }
    // A list is shown while it has a value: it starts with a blank one.
    if (table_.CheckInsert(typeID, " ", " ") == ".")
        table_.Insert(typeID, " ", " ");
    // Made current before the refills, so that FillLists selects the new list and FillValues reads
    // its values instead of those of the previous one.
    typeID_ = typeID;
    databaseIndex_ = 1;
    context_.Pause();
    FillLists();
    FillValues();
}

void CWaardenlijstDlg::RenameList() {
    if (!renameList_->isEnabled())
        return;
    CTitelDlg prompt(this);
    const std::string name =
        prompt.AskTitle("Talvenor - Wijzigen waardenlijst", "Naam:", "Wijzigen", "Annuleren",
                        lists_->Selected().name);
    if (name.empty())
        return;
    std::string oldName, description;
    // Without the row read, its description would be written empty.
    if (!types_.Load(typeID_, oldName, description, databaseIndex_))
        return;
    // The description goes back as it was read, since the update writes both fields and the prompt
    // asks only for the name.
    if (types_.CheckUpdate(typeID_, name, description) != ".") {
        context_.Say("Kan niet wijzigen");
        return;
    }
    if (types_.Update(typeID_, name, description) == 0)
        context_.SayWriteFailed();
    context_.Pause();
    // The values do not change with the name, so only the lists are read again; typeID_ is the
    // same and selects the renamed one.
    FillLists();
}

void CWaardenlijstDlg::DeleteList() {
    if (!deleteList_->isEnabled() || typeID_ == 0)
        return;
    if (types_.CheckDelete(typeID_) != ".") {
        context_.Say(legenda_texts::deleteRefused);
        return;
    }
    // The count is only for the question: with 3 values the user is told that 3 go too and must
    // answer yes, with 0 the list is deleted without asking.
    const long values = context_.database.NumberInTable(
        "SELECT waardenlijst.waarde WHERE " + AddToFilter("", "waardenlijst.typeID", typeID_), 1, 1,
        nullptr, 0);
    if (values > 0 &&
        context_.Say("'" + lists_->Selected().name + "' wordt verwijderd, en daarmee ook " +
                         std::to_string(values) + " waarde(n).\nDoorgaan?",
                     platform::Buttons::YesNo, platform::Icon::Question) != platform::AnswerYes)
        return;
    types_.Delete(typeID_);
    context_.Pause();
    // Reset before the refill, or FillLists would try to select the list just deleted.
    typeID_ = 0;
    FillLists();
    FillValues();
}
