#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>

#include "rorudoz/ui/id_rows.h"

// A list of names whose items keep the row's id and database index as item
// data, so a selection never has to be looked up again by its name.
class IdList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int idRole = Qt::UserRole;
    static constexpr int databaseIndexRole = Qt::UserRole + 1;

    using QListWidget::QListWidget;

    // Replaces the items; the selection is lost.
    void Fill(const std::vector<IdRow>& rows);
    bool HasSelection() const { return currentRow() >= 0 && currentItem()->isSelected(); }
    IdRow Selected() const;
    // Selects the row of that id and database (any database for index 0),
    // without a selection signal; false when there is none.
    bool SelectId(long id, long databaseIndex);
};

// A drop-down list of names with the same item data.
class IdComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit IdComboBox(QWidget* parent = nullptr);

    void Fill(const std::vector<IdRow>& rows);
    // The chosen row; id 0 when none is chosen.
    IdRow Selected() const;
    // Chooses the row of that id (the first when several databases have it);
    // no choice when there is none.
    bool SelectId(long id);
};
