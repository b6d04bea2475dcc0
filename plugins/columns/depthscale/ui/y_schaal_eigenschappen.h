#pragma once

#include "plugins/columns/depthscale/y_schaal_dialoog.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Dialog 201 "Y-schaal eigenschappen": the scale's visibility, depth or
// height, alignment, sides, cross lines, unit and step.
class dlg_YSchaalEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Y-schaal eigenschappen";
    static constexpr int widthUnits = 210;
    static constexpr int heightUnits = 212;
    // Control ids.
    static constexpr int verbergenId = 207;
    static constexpr int eenheidVerbergenId = 208;
    static constexpr int eenheidId = 210;
    static constexpr int wareStapId = 213;
    static constexpr int papierenStapId = 214;
    static constexpr int linksId = 215;
    static constexpr int rechtsId = 216;
    static constexpr int hoogteId = 217;
    static constexpr int diepteId = 218;
    static constexpr int stapEditId = 219;
    static constexpr int stapLabelId = 220;
    static constexpr int beideZijdenId = 221;
    static constexpr int dwarslijnenId = 222;
    static constexpr int weergaveId = 206;

    dlg_YSchaalEigenschappen(const kzlClass_YSchaalWeergave::Instellingen& instellingen,
                             QWidget* parent = nullptr);

    // The controls as they stand.
    y_schaal_dialoog::Staat GetStaat() const;
    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    void KiesStap(bool ware);

    kzlClass_YSchaalWeergave::Instellingen m_Instellingen;
    QCheckBox* m_Verbergen;
    QRadioButton* m_Hoogte;
    QRadioButton* m_Diepte;
    QRadioButton* m_Links;
    QRadioButton* m_Rechts;
    QCheckBox* m_BeideZijden;
    QCheckBox* m_Dwarslijnen;
    QCheckBox* m_EenheidVerbergen;
    QComboBox* m_Eenheid;
    QRadioButton* m_WareStap;
    QRadioButton* m_PapierenStap;
    QLabel* m_StapLabel;
    QLineEdit* m_Stap;
};

// Shows the dialog modally when the process has a user interface; on OK the
// scale takes the settings and rebuilds. A process without one shows nothing.
void ToonYSchaalEigenschappen(kzlClass_YSchaalWeergave& schaal);
