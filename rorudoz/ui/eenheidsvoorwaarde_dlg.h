#pragma once

#include <string>
#include <vector>

#include "rorudoz/ui/property_dialog.h"

class IdComboBox;
class QLabel;
class QListWidget;
class kzlClass_DataCriteriumEenheidTabel;

// The dialog of one unit condition: when a data interpretation gives one
// unit of its criterion, as an "or" of sub-conditions shown one per line in
// the form the user types and stored in the form the evaluator reads.
class CEenheidsvoorwaardeDlg : public PropertyDialog {
    Q_OBJECT
public:
    explicit CEenheidsvoorwaardeDlg(const LegendaContext& context, QWidget* parent = nullptr);

    void Eigenschappen(long datainterpretatieID, long criteriumeenheidID, long databaseIndex);
    // What the insert gave (above 0 when written); 0 when cancelled.
    long Toevoegen(long datainterpretatieID, long criteriumeenheidID);
    bool Wijzigen(long datainterpretatieID, long criteriumeenheidID, long databaseIndex);
    int Verwijderen(long datainterpretatieID, long criteriumeenheidID);

    // The sub-conditions as shown.
    std::vector<std::string> SubConditions() const;
    // The stored form of the shown sub-conditions.
    std::string StoredCondition() const;
    void NewSubCondition();
    void ChangeSubCondition();
    void DeleteSubCondition();

    IdComboBox* interpretatie_;
    IdComboBox* eenheid_;
    QListWidget* subConditions_;
    QLabel* prioriteit_;

protected:
    void Prepare() override;
    void MakeReadOnly() override;
    bool Write() override;

private:
    bool Load(long datainterpretatieID, long criteriumeenheidID, long databaseIndex);
    void ShowCondition(const std::string& stored);
    long DatadefinitieID() const;

    kzlClass_DataCriteriumEenheidTabel& table_;
    long datainterpretatieID_ = 0;
    long criteriumeenheidID_ = 0;
    long prioriteitValue_ = 0;
    std::string condition_;
    long result_ = 0;
};
