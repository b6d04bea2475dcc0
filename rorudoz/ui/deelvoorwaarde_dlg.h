#pragma once

#include <QDialog>
#include <string>

#include "rorudoz/ui/legenda_context.h"

class QLineEdit;
class UnitValuePicker;

// The editor of one sub-condition of a unit condition, in the form the user
// types (">=", "<=", "<>"): the data objects of the data definition offered
// as units with their allowed values, and a check of the text against the
// program database.
class CDeelvoorwaardeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeelvoorwaardeDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // On OK the text goes to result and the answer is true.
    bool Nieuw(std::string* result, long datadefinitieID, long databaseIndex);
    bool Wijzig(const std::string& current, std::string* result, long datadefinitieID,
                long databaseIndex);

    // Checks syntax, units and value types; says what is wrong.
    bool Controleer();
    // Inserts a comparison of the chosen unit and value at the caret.
    void InsertComparison();
    // OK: any text the program database can hold.

    QLineEdit* condition_;
    UnitValuePicker* picker_;

private:
    bool Run(const std::string& text, std::string* result, long datadefinitieID,
             long databaseIndex);
    bool CheckComparison(const std::string& comparison);
    // The type id and name of the unit of that name; false with the message.
    bool FindUnit(const std::string& name, const std::string& side, long& typeID,
                  std::string& type);

    const LegendaContext& context_;
    long datadefinitieID_ = 0;
    long databaseIndex_ = 1;
};
