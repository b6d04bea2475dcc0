/*
 * Runs a dialog of linked lists above a grid: the row selected in one list decides what the next
 * list holds, and the lowest list decides the grid rows. Build must create the widgets before any
 * other method touches them. A selection flows down through LevelSelected, which empties
 * everything below before it fills the next level. Commands go through RunLevelCommand or
 * RunGridCommand to the New, Change and Delete hooks, and Refresh then reloads the changed part
 * and restores the selections. UpdateButtons follows each of these steps, and the command methods
 * and the context menu rely on the button states it sets.
 */
#include "rorudoz/ui/browser_dialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/window_modal.h"
#include "talvenor/shell/programma_database.h"

namespace {

// The descriptions of the rows take up to six lines of their own; a long
// one wraps into the line left over.
constexpr int listInformationLines = 7;
constexpr int gridInformationLines = 5;
// Rows the grid shows at the opening size, and the opening size itself.
constexpr int gridRowsShown = 10;
constexpr QSize openingSize(900, 800);

QLabel* informationLabel(QWidget* parent, int lines) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the whole text whatever the width: the lists and the grid
    // give way, never the text.
    const QMargins margins = label->contentsMargins();
    // The height is that of the text lines plus margins and frame: 7 lines at a spacing of 16 take
    // 112 pixels before those are added.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing() + margins.top() +
                            margins.bottom() + 2 * label->margin() + 4);
    // The vertical policy lets the label grow but not shrink below its size hint.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

} // namespace

// Sets the title alone. The lists, the grid and the buttons do not exist until Build has run.
BrowserDialog::BrowserDialog(const LegendaContext& context, const std::string& title,
                             QWidget* parent)
    : QDialog(parent), context_(context), title_(title) {
    setWindowTitle(platform::ui::toQString(title));
}

// Creates one group box per level, then the grid with its buttons, then the closing buttons. The
// order of the levels matters, because a level's index is also its place in the chain of
// selections.
void BrowserDialog::Build(const std::vector<LevelSpec>& levels, const GridSpec& grid) {
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    layout->addLayout(lists);
    for (const LevelSpec& spec : levels) {
        // The index this level gets once it is pushed. The handlers capture this number and not a
        // pointer, since levels_ may move its elements as it grows.
        const int index = int(levels_.size());
        Level level;
        level.spec = spec;
        auto* box = new QGroupBox(platform::ui::toQString(spec.title), this);
        auto* column = new QVBoxLayout(box);
        level.list = new IdList(box);
        level.list->setMinimumSize(220, 140);
        column->addWidget(level.list, 1);
        level.information = informationLabel(box, listInformationLines);
        column->addWidget(level.information);
        auto* buttons = new QHBoxLayout;
        const std::string texts[3] = {spec.newText, spec.changeText, spec.deleteText};
        // The loop number is cast to Command and also indexes buttons, so New, Change and Delete
        // have to keep the values 0, 1 and 2.
        for (int command = 0; command < 3; ++command) {
            level.buttons[command] = new QPushButton(platform::ui::toQString(texts[command]), box);
            buttons->addWidget(level.buttons[command]);
            connect(level.buttons[command], &QPushButton::clicked, this,
                    [this, index, command] { RunLevelCommand(index, Command(command)); });
        }
        column->addLayout(buttons);
        level.buttonRow = buttons;
        lists->addWidget(box, 1);
        connect(level.list, &QListWidget::itemSelectionChanged, this,
                [this, index] { LevelSelected(index); });
        // Stores a copy, so it comes after all the pointers of the level have been set.
        levels_.push_back(level);
    }

    gridSpec_ = grid;
    auto* box = new QGroupBox(platform::ui::toQString(grid.title), this);
    auto* column = new QVBoxLayout(box);
    gridArea_ = new QHBoxLayout;
    grid_ = new CTabelSQLGrid(box);
    // Header, ten rows and the frame at both sides: with a header of 24, rows of 30 and a frame of
    // 1 that is 24 + 300 + 2 = 326.
    grid_->setMinimumSize(360, grid_->horizontalHeader()->sizeHint().height() +
                                   gridRowsShown * grid_->verticalHeader()->defaultSectionSize() +
                                   2 * grid_->frameWidth());
    gridArea_->addWidget(grid_, 1);
    column->addLayout(gridArea_, 1);
    // Has to exist before Configure, which receives the label.
    gridInformation_ = informationLabel(box, gridInformationLines);
    grid_->Configure(&context_.database, &context_.tables, grid.kind, grid.keyColumns,
                     gridInformation_);
    grid_->SetInitialLayout(grid.columns, grid.hiddenColumns, grid.headings);
    grid_->SetContextMenu([this](QMenu& menu) { FillContextMenu(menu); });
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    column->addWidget(gridInformation_);
    auto* buttons = new QHBoxLayout;
    const std::pair<Command, std::string> gridCommands[] = {{New, grid.newText},
                                                            {Change, grid.changeText},
                                                            {Delete, grid.deleteText},
                                                            {MoveUp, "/\\"},
                                                            {MoveDown, "\\/"}};
    for (const auto& [command, text] : gridCommands) {
        // A grid whose rows have no order gets no move buttons, so UpdateButtons tests for a
        // button before it uses one.
        if ((command == MoveUp || command == MoveDown) && !grid.moves)
            continue;
        auto* button = new QPushButton(platform::ui::toQString(text), box);
        gridButtons_[command] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, command] { RunGridCommand(command); });
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    layout->addWidget(box, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    ok_ = new QPushButton("&OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("&Annuleren", this);
    closing->addWidget(ok_);
    closing->addWidget(cancel_);
    layout->addLayout(closing);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it touches the buttons of all levels and of the grid.
    UpdateButtons();
}

// Commands write as they are given, so the dialog offers no Cancel here. The result is 1 however
// the window is closed.
int BrowserDialog::DoModalEdit() {
    setWindowTitle(platform::ui::toQString(title_ + " Toevoegen..."));
    ok_->setText("&OK");
    cancel_->hide();
    FillFirstList();
    resize(OpeningSize());
    RunWindowModal(*this);
    return 1;
}

// Takes the larger of the layout's wishes and the opening size, and applies the screen limit last
// so that it wins. With small hints and 1366 by 728 available, the result is 900 by 728.
QSize BrowserDialog::OpeningSize() const {
    QSize size = sizeHint().expandedTo(minimumSizeHint()).expandedTo(openingSize);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableSize());
    return size;
}

// The button is not kept in the level, so the caller connects it, and the loop in UpdateButtons
// does not enable or disable it. A level that does not exist makes at() throw.
QPushButton* BrowserDialog::AddLevelButton(int level, const std::string& text) {
    auto* button = new QPushButton(platform::ui::toQString(text), this);
    levels_.at(level).buttonRow->addWidget(button);
    return button;
}

IdList& BrowserDialog::List(int level) const {
    return *levels_.at(level).list;
}

QLabel& BrowserDialog::Information(int level) const {
    return *levels_.at(level).information;
}

// Commands after Delete have no button at a level and give null, which RunLevelCommand takes as a
// refusal.
QPushButton* BrowserDialog::LevelButton(int level, Command command) const {
    return command <= Delete ? levels_.at(level).buttons[command] : nullptr;
}

// Null for Properties and for a move button the grid lacks. Unlike at a level, RunGridCommand goes
// ahead when there is no button.
QPushButton* BrowserDialog::GridButton(Command command) const {
    return command == Properties ? nullptr : gridButtons_[command];
}

// A level outside the range gives an empty row. Callers count on this when they ask for level - 1
// at the first list.
IdRow BrowserDialog::Selected(int level) const {
    return level >= 0 && level < LevelCount() ? List(level).Selected() : IdRow{};
}

void BrowserDialog::FillFirstList() {
    // A first list that already has rows is kept, together with its selection.
    if (List(0).count() == 0)
        FillLevel(0);
    UpdateButtons();
}

void BrowserDialog::SelectRow(int level, int row) {
    // Changing the current row sets off the list's selection signal, and so fills the levels below
    // through LevelSelected.
    List(level).setCurrentRow(row);
}

void BrowserDialog::FillLevel(int level) {
    // The query depends on the row selected one level up, so that selection has to be in place
    // first.
    List(level).Fill(ReadIdRows(context_.database, ListQuery(level, Selected(level - 1)), true));
}

// For the lowest level the loop does nothing and just the grid is emptied. The context menu goes
// off with it, since New would have no owner row.
void BrowserDialog::ClearBelow(int level) {
    for (int lower = level + 1; lower < LevelCount(); ++lower) {
        List(lower).Fill({});
        Information(lower).clear();
    }
    grid_->Clear();
    gridInformation_->clear();
    grid_->EnableContextMenu(false);
}

void BrowserDialog::LevelSelected(int level) {
    const IdRow row = Selected(level);
    // Old rows below must go even when nothing is selected now, or they would seem to belong to
    // the new choice.
    ClearBelow(level);
    Information(level).clear();
    // Id 0 alone does not mean an empty selection: a row with a name and id 0 still counts.
    if (row.id != 0 || !row.name.empty()) {
        DescribeLevel(level);
        // Fills one level further. The levels after that stay empty until the user selects a row
        // there.
        if (level + 1 < LevelCount())
            FillLevel(level + 1);
        else
            FillGrid();
    }
    UpdateButtons();
}

// When the kind has no table, the label stays empty.
void BrowserDialog::DescribeLevel(int level) {
    const IdRow row = Selected(level);
    Information(level).clear();
    if (kzlClass_LogischeTabel* table = context_.tables.GetTable(levels_[level].spec.kind))
        Information(level).setText(
            platform::ui::toQString(table->Describe(row.id, row.databaseIndex)));
}

void BrowserDialog::FillGrid() {
    grid_->Clear();
    gridInformation_->clear();
    FillGridRows(Selected(LevelCount() - 1));
    grid_->EnableContextMenu(true);
}

bool BrowserDialog::GridRowsEditable() const {
    // Grid rows belong to the lowest selected row: a user's row under a
    // shipped unit (a negative key) is the user's to change.
    const auto rows = grid_->SelectedRows();
    const IdRow owner = Selected(LevelCount() - 1);
    // Tested before all_of, which would call an empty selection editable.
    if (rows.empty() || !List(LevelCount() - 1).HasSelection())
        return false;
    const QueryGridModel& model = grid_->Rows();
    return std::all_of(rows.begin(), rows.end(), [&](int row) {
        // Combines the owner's id with the database index of the grid row itself, so one row that
        // may not be changed blocks the whole selection.
        return context_.IsEditable(owner.id, model.DatabaseIndex(row));
    });
}

void BrowserDialog::UpdateButtons() {
    for (int level = 0; level < LevelCount(); ++level) {
        const bool selected = List(level).HasSelection();
        const IdRow row = Selected(level);
        const IdRow upper = Selected(level - 1);
        // What a user adds under a shipped row is theirs.
        levels_[level].buttons[New]->setEnabled(level == 0 || List(level - 1).HasSelection());
        levels_[level].buttons[Change]->setEnabled(selected && IsEditable(row));
        levels_[level].buttons[Delete]->setEnabled(selected && IsEditable(row));
    }
    const bool lowestEditable =
        List(LevelCount() - 1).HasSelection() && IsEditable(Selected(LevelCount() - 1));
    // Needs an editable owner, at least one grid row and a selection in which every row is
    // editable.
    const bool rowsEditable = lowestEditable && grid_->Rows().rowCount() > 0 && GridRowsEditable();
    gridButtons_[New]->setEnabled(lowestEditable);
    for (Command command : {Change, Delete, MoveUp, MoveDown})
        if (gridButtons_[command])
            gridButtons_[command]->setEnabled(rowsEditable);
    // Comes after the general rules, so the states it sets are not overwritten here.
    AdjustButtons();
}

// The entries depend on the number of selected rows: none offers New, several offer just Delete,
// and one offers everything.
void BrowserDialog::FillContextMenu(QMenu& menu) {
    const auto rows = grid_->SelectedRows();
    auto add = [&](const char* text, Command command) {
        QAction* action = menu.addAction(text);
        QPushButton* button = GridButton(command);
        // An entry follows the state of its button. Properties has no button and is therefore
        // enabled.
        action->setEnabled(!button || button->isEnabled());
        connect(action, &QAction::triggered, this, [this, command] { RunGridCommand(command); });
    };
    if (rows.empty()) {
        add("&Nieuw", New);
    } else if (rows.size() > 1) {
        add("&Verwijderen", Delete);
    } else {
        add("&Eigenschappen", Properties);
        menu.addSeparator();
        add("&Nieuw", New);
        add("&Wijzigen", Change);
        add("&Verwijderen", Delete);
    }
}

// With this empty answer ConfirmDelete asks nothing.
std::string BrowserDialog::LevelDependents(int, const IdRow&) const {
    return {};
}

// Gives a phrase for the question in ConfirmDelete, such as "3 eenheden" for a count of 3. A count
// of zero or less gives an empty text, so it is not mentioned.
std::string BrowserDialog::CountOf(const std::string& query, const std::string& what) const {
    const long count = context_.database.NumberInTable(query, 1, 1, nullptr, 0);
    return count > 0 ? std::to_string(count) + " " + what : std::string();
}

// True means that the delete is off and the user has been told why. A kind without a table gives
// no reason to refuse.
bool BrowserDialog::RefuseDelete(int level, const IdRow& row) const {
    kzlClass_LogischeTabel* table = context_.tables.GetTable(levels_[level].spec.kind);
    const std::string refusal = table ? table->DeleteRefusal(row.id) : std::string();
    if (refusal.empty())
        return false;
    context_.Say(refusal, platform::Buttons::Ok, platform::Icon::Warning);
    return true;
}

// Asks only when the delete takes other rows along, and any answer but yes stops it.
bool BrowserDialog::ConfirmDelete(int level, const IdRow& row) const {
    const std::string dependents = LevelDependents(level, row);
    if (dependents.empty())
        return true;
    return context_.Say("'" + row.name + "' wordt verwijderd, en daarmee ook " + dependents +
                            ".\nDoorgaan?",
                        platform::Buttons::YesNo, platform::Icon::Question) == platform::AnswerYes;
}

void BrowserDialog::RunLevelCommand(int level, Command command) {
    QPushButton* button = LevelButton(level, command);
    if (!button || !button->isEnabled() || !context_.Reachable())
        return;
    // Read before the command runs, because Refresh refills the grid and needs the number to
    // return to that row.
    const int gridRow = grid_->FirstSelectedRow();
    if (command == New) {
        // LevelNew gives the id of the new row, which Refresh then selects. Zero means that
        // nothing was added.
        const long added = LevelNew(level, Selected(level - 1));
        if (added != 0)
            Refresh(level, -1, added);
        return;
    }
    const IdRow row = Selected(level);
    if (command == Change && LevelChange(level, row))
        Refresh(level, gridRow);
    // The conditions run from left to right: a refused row raises no question, and nothing is
    // deleted before the user agrees.
    if (command == Delete && !RefuseDelete(level, row) && ConfirmDelete(level, row) &&
        LevelDelete(level, row))
        Refresh(level, -1);
}

void BrowserDialog::RunGridCommand(Command command) {
    QPushButton* button = GridButton(command);
    if (button && !button->isEnabled())
        return;
    RunGridCommandOn(command, grid_->SelectedRows());
}

void BrowserDialog::RunGridCommandOn(Command command, const std::vector<int>& rows) {
    if (!context_.Reachable())
        return;
    const IdRow lowest = Selected(LevelCount() - 1);
    const QueryGridModel& model = grid_->Rows();
    // Handled before the test for selected rows, since a new row needs an owner and no selection.
    if (command == New) {
        // LevelCount() as the starting level leaves the lists as they are and reloads just the
        // grid.
        if (GridNew(lowest))
            Refresh(LevelCount(), -1);
        return;
    }
    if (rows.empty()) {
        if (command == MoveUp || command == MoveDown)
            Refresh(LevelCount(), -1);
        return;
    }
    const int first = rows.front();
    const long key = model.Number(first, GridKeyColumn());
    const long databaseIndex = model.DatabaseIndex(first);
    switch (command) {
    case Properties:
        GridProperties(lowest, key, databaseIndex);
        return;
    case Change:
        if (GridChange(lowest, key, databaseIndex))
            Refresh(LevelCount(), first);
        return;
    case Delete: {
        // All keys are read before the first delete, so no row number is used after the data has
        // begun to change.
        std::vector<std::pair<long, long>> keys;
        for (int row : rows)
            keys.emplace_back(model.Number(row, GridKeyColumn()), model.DatabaseIndex(row));
        for (const auto& [rowKey, rowDatabase] : keys)
            GridDelete(lowest, rowKey, rowDatabase);
        // Goes to the row above the deleted ones: from row 4 to row 3, and from row 0 to row 0.
        Refresh(LevelCount(), std::max(first - 1, 0));
        return;
    }
    case MoveUp:
    case MoveDown: {
        const bool up = command == MoveUp;
        std::vector<std::pair<int, long>> moves;
        for (int row : rows)
            moves.emplace_back(row, model.Number(row, GridKeyColumn()));
        // Down from the bottom up, so that no row overtakes another; a row
        // stays behind a selected neighbour that could not move.
        if (!up)
            std::reverse(moves.begin(), moves.end());
        // Starts just past the edge towards which the rows move. Moving rows 0, 1 and 3 up: row 0
        // meets -1 and stays, row 1 meets the blocked row 0 and stays, and row 3 moves because row
        // 2 is free.
        int blocked = up ? -1 : model.rowCount();
        for (const auto& [row, rowKey] : moves) {
            if (row + (up ? -1 : 1) == blocked) {
                blocked = row;
                continue;
            }
            GridMove(lowest, rowKey, up);
        }
        Refresh(LevelCount(), up ? first - 1 : first + 1);
        return;
    }
    default:
        return;
    }
}

// Does nothing, for grids whose rows have no order.
void BrowserDialog::GridMove(const IdRow&, long, bool) {}

// Reloads the lists from fromLevel down and then the grid, putting back the earlier selections.
// With three levels and fromLevel 1, the first list is just described again, while the second and
// third are refilled and reselected.
void BrowserDialog::Refresh(int fromLevel, int gridRow, long select) {
    context_.Pause();
    // Taken before anything is refilled, because filling a list replaces the rows its selection
    // referred to.
    std::vector<IdRow> remembered;
    for (int level = 0; level < LevelCount(); ++level)
        remembered.push_back(Selected(level));
    // A write below a row raises its version: the rows above are described
    // again as well.
    for (int level = 0; level < std::min(fromLevel, LevelCount()); ++level)
        if (List(level).HasSelection())
            DescribeLevel(level);
    bool selected = true;
    // Goes from top to bottom, as each FillLevel reads the selection restored in the round before.
    for (int level = fromLevel; level < LevelCount() && selected; ++level) {
        FillLevel(level);
        // The id in select applies to the first refilled level alone, with database index 0. The
        // other levels look for the row they had.
        const bool chosen =
            level == fromLevel && select != 0
                ? List(level).SelectId(select, 0)
                : List(level).SelectId(remembered[level].id, remembered[level].databaseIndex);
        Information(level).clear();
        // The row is gone, for instance after a delete, so what hung below it is cleared and the
        // lower levels are not filled.
        if (!chosen) {
            ClearBelow(level);
            selected = false;
            break;
        }
        DescribeLevel(level);
    }
    // The grid is loaded only when the selections could be restored down to the lowest list.
    if (selected && List(LevelCount() - 1).HasSelection()) {
        FillGrid();
        grid_->GoToRow(gridRow);
    }
    UpdateButtons();
}
