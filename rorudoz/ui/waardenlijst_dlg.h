#pragma once

#include <QDialog>
#include <string>

#include "rorudoz/ui/legenda_context.h"

class CTabelSQLGrid;
class IdList;
class QMenu;
class QPushButton;
class kzlClass_RefTypeTabel;
class kzlClass_WaardenlijstTabel;

// The value lists: value types with their allowed values. Lists are made,
// renamed and deleted, values added, changed and deleted, each written at
// once through the table objects.
class CWaardenlijstDlg : public QDialog {
    Q_OBJECT
public:
    explicit CWaardenlijstDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // Shows the lists with that type chosen; always true.
    bool ToonWaardenlijst(long typeID, long databaseIndex);

    void FillLists();
    void FillValues();
    void UpdateButtons();
    void FillContextMenu(QMenu& menu);

    void NewList();
    void RenameList();
    void DeleteList();
    void NewValue();
    void ChangeValue();
    void DeleteValue();

    long CurrentTypeID() const { return typeID_; }

    IdList* lists_;
    CTabelSQLGrid* values_;
    QPushButton* newList_;
    QPushButton* renameList_;
    QPushButton* deleteList_;
    QPushButton* newValue_;
    QPushButton* changeValue_;
    QPushButton* deleteValue_;

private:
    void ListChosen();
    // The value and description of the first selected row.
    bool CurrentValue(std::string& value, std::string& description) const;

    const LegendaContext& context_;
    kzlClass_RefTypeTabel& types_;
    kzlClass_WaardenlijstTabel& table_;
    long typeID_ = 0;
    long databaseIndex_ = 1;
};
