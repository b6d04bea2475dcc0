#pragma once

#include "plugins/columns/layers/lagen_dialoog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// Dialog 208 "Laag eigenschappen ...": one layer's measured values, key,
// drawn height and flags.
class dlg_LaagEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Laag eigenschappen ...";
    static constexpr int widthUnits = 179;
    static constexpr int heightUnits = 273;
    // Control ids.
    static constexpr int okId = 1;
    static constexpr int weergaveId = 249;
    static constexpr int grensId = 250;
    static constexpr int patroonId = 251;
    static constexpr int verbergenId = 252;
    static constexpr int sleutelId = 271;
    // The number edit 272 and its spin 273 are one spin box here.
    static constexpr int spinId = 273;
    static constexpr int tekstId = 274;
    static constexpr int dikteId = 275;

    dlg_LaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende,
                          QWidget* parent = nullptr);

    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    void Ok();

    lagen_dialoog::LaagEigenschappen m_Logica;
    QLineEdit* m_Sleutel;
    QSpinBox* m_Hoogte;
    QCheckBox* m_Grens;
    QCheckBox* m_Patroon;
    QCheckBox* m_Verbergen;
};

// Shows the dialog modally when the process has a user interface.
void ToonLaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende);
