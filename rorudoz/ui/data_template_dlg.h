#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QCheckBox;
class QLineEdit;
class UnitValuePicker;
class kzlClass_DataTemplateTabel;

// The dialog of one data template: a condition and a template text of a
// data representation at a priority, with pickers that write references to
// the data definition's data objects into both texts.
class CDataTemplateDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CDataTemplateDlg(const LegendaContext& context, QWidget* parent = nullptr);

    void Eigenschappen(long datadefinitieID, long datarepresentatieID, long prioriteit,
                       long databaseIndex);
    // What the insert gave (above 0 when written); 0 when cancelled.
    long Toevoegen(long datadefinitieID, long datarepresentatieID);
    bool Wijzigen(long datadefinitieID, long datarepresentatieID, long prioriteit,
                  long databaseIndex);
    int Verwijderen(long datarepresentatieID, long prioriteit);

    void InsertIntoCondition();
    void InsertIntoTemplate();

    IdComboBox* representatie_;
    QLineEdit* voorwaarde_;
    QLineEdit* template_;
    UnitValuePicker* conditionPicker_;
    UnitValuePicker* templatePicker_;
    QCheckBox* showName_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    bool Load(long datarepresentatieID, long prioriteit, long databaseIndex);

    kzlClass_DataTemplateTabel& table_;
    long datadefinitieID_ = 0;
    long datarepresentatieID_ = 0;
    long prioriteit_ = 0;
    long result_ = 0;
};
