#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QLineEdit;
class QPlainTextEdit;
class kzlClass_DatarepresentatieTabel;

// The dialog of one data representation of a data definition.
class CDatarepresentatieDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CDatarepresentatieDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // The new row's id; 0 when cancelled.
    long Toevoegen(long datadefinitieID);
    bool Wijzigen(long key, long databaseIndex);
    int Verwijderen(long key);

    IdComboBox* datadefinitie_;
    QLineEdit* naam_;
    QPlainTextEdit* omschrijving_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    kzlClass_DatarepresentatieTabel& table_;
    long key_ = 0;
    long datadefinitieID_ = 0;
};
