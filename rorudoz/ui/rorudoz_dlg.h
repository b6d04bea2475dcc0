#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class kzlClass_RorudozTabel;

// The dialog of one legend: its criterion, name, description and whether
// it is a fixed legend.
class CRorudozDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CRorudozDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // The new legend's id; 0 when cancelled.
    long Toevoegen(long criteriumID);
    // Whether the legend was changed.
    bool Wijzigen(long rorudozID, long databaseIndex);
    int Verwijderen(long rorudozID);

    IdComboBox* criterium_;
    QLineEdit* naam_;
    QPlainTextEdit* omschrijving_;
    QCheckBox* vast_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    kzlClass_RorudozTabel& table_;
    long key_ = 0;
    long criteriumID_ = 0;
};
