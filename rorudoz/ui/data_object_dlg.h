#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class kzlClass_DataObjectTabel;

// The dialog of one data object: its data definition, name, value type (a
// standard type or a value list), description and XPath for the XML import.
class CDataObjectDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CDataObjectDlg(const LegendaContext& context, QWidget* parent = nullptr);

    void Eigenschappen(long key, long databaseIndex);
    // The new data object's id; 0 when cancelled.
    long Toevoegen(long datadefinitieID);
    bool Wijzigen(long key, long databaseIndex);
    int Verwijderen(long key);

    // Fills both type lists anew and chooses the type of that id.
    void FillTypes(long typeID);
    void ChooseValueList(bool valueList);
    // Opens the value-list dialog on the chosen value list.
    void EditValueList();

    IdComboBox* datadefinitie_;
    QLineEdit* naam_;
    QRadioButton* standaard_;
    IdComboBox* standardTypes_;
    QRadioButton* waardenlijst_;
    IdComboBox* valueLists_;
    QPushButton* editValueList_;
    QPlainTextEdit* omschrijving_;
    QLineEdit* xpath_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    bool Load(long key, long databaseIndex);
    long ChosenType() const;

    kzlClass_DataObjectTabel& table_;
    long key_ = 0;
    long datadefinitieID_ = 0;
    long typeID_ = 0;
};
