#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "rorudoz/ui/id_rows.h"
#include "rorudoz/ui/legenda_context.h"

class CTabelSQLGrid;
class IdList;
class QBoxLayout;
class QLabel;
class QMenu;
class QPushButton;

// A browser over the legend tables: one or two lists of names, each with
// an information text and its own new, change and delete buttons, and under
// the lowest selected name a grid of its child rows with buttons and a
// context menu. Rows are known by the id and database index that each list
// item and grid row keeps; a browser writes nothing itself, its commands
// open property dialogs or ask the table objects.
class BrowserDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the browser in edit mode, at its opening size; always 1.
    int DoModalEdit();
    // Room for the information texts and a useful number of grid rows.
    QSize OpeningSize() const;

    int LevelCount() const { return int(levels_.size()); }
    IdList& List(int level) const;
    QLabel& Information(int level) const;
    QLabel& GridInformation() const { return *gridInformation_; }
    CTabelSQLGrid& Grid() const { return *grid_; }

    enum Command { New, Change, Delete, Properties, MoveUp, MoveDown };
    QPushButton* LevelButton(int level, Command command) const;
    QPushButton* GridButton(Command command) const;

    // The steps a user takes, as the buttons and lists run them.
    void SelectRow(int level, int row);
    void RunLevelCommand(int level, Command command);
    void RunGridCommand(Command command);
    // The grid's context menu as a right click would show it.
    void FillContextMenu(QMenu& menu);
    void UpdateButtons();
    // Fills the first list when it is empty, as showing the browser does.
    void FillFirstList();

protected:
    struct LevelSpec {
        std::string title;
        unsigned kind = 0;
        // The "new" of the first list is plain, the others add "Nieuw >>"
        // texts from the table below.
        std::string newText, changeText, deleteText;
    };
    struct GridSpec {
        std::string title;
        unsigned kind = 0;
        int keyColumns = 1;
        int columns = 4;
        int hiddenColumns = 2;
        std::vector<std::string> headings;
        std::string newText, changeText, deleteText;
        bool moves = false;
    };

    BrowserDialog(const LegendaContext& context, const std::string& title, QWidget* parent);
    // Builds the controls; called by each browser's constructor.
    void Build(const std::vector<LevelSpec>& levels, const GridSpec& grid);

    // The query of a list: names and ids, below the selected upper row.
    virtual std::string ListQuery(int level, const IdRow& upper) const = 0;
    // Fills the grid for the lowest selected row.
    virtual void FillGridRows(const IdRow& lowest) = 0;
    // The column of the grid's key.
    virtual int GridKeyColumn() const { return 0; }

    // The commands: each returns whether the browser should be read again;
    // a new row gives its id (0: nothing was added).
    virtual long LevelNew(int level, const IdRow& upper) = 0;
    virtual bool LevelChange(int level, const IdRow& row) = 0;
    virtual bool LevelDelete(int level, const IdRow& row) = 0;
    // What a delete of the row takes with it, as a text for the question;
    // empty when nothing else goes.
    virtual std::string LevelDependents(int level, const IdRow& row) const;
    virtual void GridProperties(const IdRow& lowest, long key, long databaseIndex) = 0;
    virtual bool GridNew(const IdRow& lowest) = 0;
    virtual bool GridChange(const IdRow& lowest, long key, long databaseIndex) = 0;
    virtual bool GridDelete(const IdRow& lowest, long key, long databaseIndex) = 0;
    virtual void GridMove(const IdRow& lowest, long key, bool up);
    // Hides what the browser does not offer; called after every update.
    virtual void AdjustButtons() {}

    IdRow Selected(int level) const;
    bool IsEditable(const IdRow& row) const {
        return context_.IsEditable(row.id, row.databaseIndex);
    }
    // Whether the selected grid rows may be changed.
    bool GridRowsEditable() const;
    // Reads the lists again from this level down, keeping each selection
    // by its id (at fromLevel the id `select` when not 0), then the grid,
    // with the row of that index current.
    void Refresh(int fromLevel, int gridRow, long select = 0);

    QBoxLayout& GridArea() const { return *gridArea_; }
    // A further button in the row of a list's buttons.
    QPushButton* AddLevelButton(int level, const std::string& text);
    // "N what" for the rows the easy-SQL query finds over all databases;
    // empty when there are none.
    std::string CountOf(const std::string& query, const std::string& what) const;

    const LegendaContext& context_;
    std::string title_;

private:
    struct Level {
        LevelSpec spec;
        IdList* list = nullptr;
        QLabel* information = nullptr;
        QPushButton* buttons[3] = {};
        QBoxLayout* buttonRow = nullptr;
    };

    void LevelSelected(int level);
    // The information text of the level's selected row, read again.
    void DescribeLevel(int level);
    void ClearBelow(int level);
    void FillLevel(int level);
    void FillGrid();
    void RunGridCommandOn(Command command, const std::vector<int>& rows);
    // A row still in use is not deleted: says why, before any question.
    bool RefuseDelete(int level, const IdRow& row) const;
    bool ConfirmDelete(int level, const IdRow& row) const;

    std::vector<Level> levels_;
    GridSpec gridSpec_;
    CTabelSQLGrid* grid_ = nullptr;
    QLabel* gridInformation_ = nullptr;
    QPushButton* gridButtons_[6] = {};
    QBoxLayout* gridArea_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
