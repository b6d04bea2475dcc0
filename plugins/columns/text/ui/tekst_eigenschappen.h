#pragma once

#include "plugins/columns/text/tekst_dialoog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;

// Dialog 207 "Kolom eigenschappen" of the text column: the column's flags,
// its header texts and per entry its border and visibility.
class dlg_TekstKolomEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Kolom eigenschappen";
    static constexpr int widthUnits = 332;
    static constexpr int heightUnits = 225;
    // Control ids.
    static constexpr int okId = 1;
    static constexpr int kolomWeergaveId = 228;
    static constexpr int grenslijnenId = 235;
    static constexpr int verbergenId = 239;
    static constexpr int toonKopId = 245;
    static constexpr int lagenId = 253;
    static constexpr int dikteId = 254;
    static constexpr int laagRandId = 256;
    static constexpr int laagPatroonId = 257;
    static constexpr int laagVerbergenId = 258;
    static constexpr int tekstId = 261;
    static constexpr int globaalId = 262;
    static constexpr int lokaalId = 263;
    static constexpr int laagWeergaveId = 267;
    static constexpr int eigenTekstId = 268;
    static constexpr int kenmerkCodesId = 269;
    static constexpr int kopTekstId = 270;

    explicit dlg_TekstKolomEigenschappen(kzlClass_TekstKolomWeergave& kolom,
                                         QWidget* parent = nullptr);

    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    // Copies the controls into the state, runs the action, shows the state.
    template <class Action> void Voer(Action action);
    void LeesControls();
    void ToonStaat();
    void VulLijst();

    tekst_dialoog::Eigenschappen m_Logica;
    QCheckBox* m_Grenslijnen;
    QCheckBox* m_ToonKop;
    QCheckBox* m_Verbergen;
    QLineEdit* m_KopTekst;
    QLineEdit* m_KenmerkCodes;
    QLineEdit* m_EigenTekst;
    QListWidget* m_Lagen;
    QLineEdit* m_Dikte;
    QLineEdit* m_Tekst;
    QCheckBox* m_LaagRand;
    QCheckBox* m_LaagVerbergen;
    bool m_bBezig = false;
};

// Shows the dialog modally when the process has a user interface.
void ToonTekstKolomEigenschappen(kzlClass_TekstKolomWeergave& kolom);
