#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class kzlClass_DatainterpretatieTabel;

// The dialog of one data interpretation: which criterion interprets a data
// definition, and the column that shows it.
class CDatainterpretatieDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CDatainterpretatieDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // The new row's id; 0 when cancelled.
    long Toevoegen(long datadefinitieID);
    bool Wijzigen(long key, long databaseIndex);
    int Verwijderen(long key);

    IdComboBox* datadefinitie_;
    IdComboBox* criterium_;
    IdComboBox* component_;
    QLineEdit* naam_;
    QLineEdit* koptekst_;
    QSpinBox* kolombreedte_;
    QPlainTextEdit* omschrijving_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    kzlClass_DatainterpretatieTabel& table_;
    long key_ = 0;
    long datadefinitieID_ = 0;
    long criteriumID_ = 0;
    long componentID_ = 0;
};
