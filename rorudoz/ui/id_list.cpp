/*
 * Gives a list and a drop-down box the same contract: fill with rows, then get the chosen one back
 * with its id and database index. The list keeps the two numbers under separate roles, the box as
 * one two-item list in its user data; rowOf rebuilds the row for both.
 */
#include "rorudoz/ui/id_list.h"

#include <QSignalBlocker>

namespace {

// Data that is missing converts to 0, the value that stands for no row.
IdRow rowOf(const QString& text, const QVariant& id, const QVariant& databaseIndex) {
    return {text.toStdString(), long(id.toLongLong()), long(databaseIndex.toLongLong())};
}

} // namespace

void IdList::Fill(const std::vector<IdRow>& rows) {
    // Keeps clearing and refilling silent, so that no handler reacts to a half-filled list.
    const QSignalBlocker blocker(this);
    clear();
    for (const IdRow& row : rows) {
        // Passing the list as parent both appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(QString::fromStdString(row.name), this);
        item->setData(idRole, qlonglong(row.id));
        item->setData(databaseIndexRole, qlonglong(row.databaseIndex));
    }
    setCurrentRow(-1);
}

IdRow IdList::Selected() const {
    // A current item need not be selected, so both are required; otherwise an empty row with id 0
    // comes back.
    if (!HasSelection())
        return {};
    const QListWidgetItem* item = currentItem();
    return rowOf(item->text(), item->data(idRole), item->data(databaseIndexRole));
}

bool IdList::SelectId(long id, long databaseIndex) {
    const QSignalBlocker blocker(this);
    for (int index = 0; index < count(); ++index) {
        const QListWidgetItem* found = item(index);
        // With id 5 present in databases 1 and 2, index 2 finds the second item and index 0
        // whichever comes first.
        if (found->data(idRole).toLongLong() == id &&
            (databaseIndex == 0 || found->data(databaseIndexRole).toLongLong() == databaseIndex)) {
            setCurrentRow(index);
            return true;
        }
    }
    setCurrentRow(-1);
    return false;
}

IdComboBox::IdComboBox(QWidget* parent) : QComboBox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumContentsLength(16);
}

void IdComboBox::Fill(const std::vector<IdRow>& rows) {
    const QSignalBlocker blocker(this);
    clear();
    for (const IdRow& row : rows)
        addItem(QString::fromStdString(row.name),
                QVariantList{qlonglong(row.id), qlonglong(row.databaseIndex)});
    // Adding the first item to an empty box makes it current, so the choice has to be cleared
    // afterwards.
    setCurrentIndex(-1);
}

IdRow IdComboBox::Selected() const {
    if (currentIndex() < 0)
        return {};
    const QVariantList data = currentData().toList();
    return rowOf(currentText(), data.value(0), data.value(1));
}

// Unlike in the list, signals are not blocked here, so a changed choice reaches the connected
// handlers.
bool IdComboBox::SelectId(long id) {
    for (int index = 0; index < count(); ++index)
        if (itemData(index).toList().value(0).toLongLong() == id) {
            setCurrentIndex(index);
            return true;
        }
    setCurrentIndex(-1);
    return false;
}
