#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class kzlClass_ProgrammaDatabase;

// The data objects of a data definition as units ("name - (description)")
// and the allowed values of the chosen one, as conditions and templates
// refer to them.
class UnitValuePicker : public QWidget {
    Q_OBJECT
public:
    // Without values only the unit list is shown.
    UnitValuePicker(kzlClass_ProgrammaDatabase& database, bool withValues,
                    QWidget* parent = nullptr);

    // Fills the units once and chooses the first.
    void FillUnits(long datadefinitieID, long databaseIndex);
    // The values of the chosen unit: the type's value list under a heading,
    // or the type's name alone.
    void FillValues();

    // The name of the chosen unit (the text before its first " - ").
    std::string UnitName() const;
    // "name = \"value\"" for the chosen unit and value; empty when a heading
    // is chosen.
    std::string Comparison() const;

    QComboBox* units_;
    QComboBox* values_ = nullptr;

private:
    kzlClass_ProgrammaDatabase& database_;
    long datadefinitieID_ = 0;
    long databaseIndex_ = 1;
};
