#pragma once

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QLineEdit;
class QPlainTextEdit;
class kzlClass_CriteriumEenheidTabel;

// The dialog of one unit of a criterion: its code, name and description.
class CCriteriumEenheidDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CCriteriumEenheidDlg(const LegendaContext& context, QWidget* parent = nullptr);

    void Eigenschappen(long key, long databaseIndex);
    // The new unit's id; 0 when cancelled.
    long Toevoegen(long criteriumID);
    bool Wijzigen(long key, long databaseIndex);
    int Verwijderen(long key);

    IdComboBox* criterium_;
    QLineEdit* eenheid_;
    QLineEdit* naam_;
    QPlainTextEdit* omschrijving_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    bool Load(long key, long databaseIndex);

    kzlClass_CriteriumEenheidTabel& table_;
    long key_ = 0;
    long criteriumID_ = 0;
};
