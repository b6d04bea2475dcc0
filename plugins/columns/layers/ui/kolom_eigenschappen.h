#pragma once

#include "plugins/columns/layers/lagen_dialoog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Dialog 207 "Kolom eigenschappen" of the layers column: the column's
// display flags, its header texts and per layer its unit and flags.
class dlg_LagenKolomEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Kolom eigenschappen";
    static constexpr int widthUnits = 349;
    static constexpr int heightUnits = 311;
    // Control ids.
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;
    static constexpr int grensElkeLaagId = 235;
    static constexpr int verbergenId = 239;
    static constexpr int toonKopId = 245;
    static constexpr int volgnummersId = 246;
    static constexpr int lagenId = 253;
    static constexpr int gemetenDikteId = 254;
    static constexpr int dikteId = 255;
    static constexpr int laagGrensId = 256;
    static constexpr int laagPatroonId = 257;
    static constexpr int laagVerbergenId = 258;
    static constexpr int dataId = 261;
    static constexpr int eenheidId = 266;
    static constexpr int eigenTekstId = 268;
    static constexpr int kenmerkCodesId = 269;
    static constexpr int kopTekstId = 270;
    static constexpr int zetEenheidId = 276;

    explicit dlg_LagenKolomEigenschappen(kzlClass_LagenKolomWeergave& kolom,
                                         QWidget* parent = nullptr);

    // A control by id, for tests.
    QWidget* Control(int id) const;
    lagen_dialoog::KolomEigenschappen& GetLogica() { return m_Logica; }

    // Annuleren, Escape and the close box drop the edits shown so far.
    void reject() override;

private:
    // Copies the controls into the state, runs the action, shows the state.
    template <class Action> void Voer(Action action);
    void LeesControls();
    void ToonStaat();
    void VulLijst();

    lagen_dialoog::KolomEigenschappen m_Logica;
    QCheckBox* m_GrensElkeLaag;
    QCheckBox* m_ToonKop;
    QCheckBox* m_Verbergen;
    QCheckBox* m_Volgnummers;
    QLineEdit* m_KopTekst;
    QLineEdit* m_KenmerkCodes;
    QLineEdit* m_EigenTekst;
    QListWidget* m_Lagen;
    QPlainTextEdit* m_Data;
    QLineEdit* m_GemetenDikte;
    QLineEdit* m_Eenheid;
    QPushButton* m_ZetEenheid;
    QLineEdit* m_Dikte;
    QCheckBox* m_LaagGrens;
    QCheckBox* m_LaagPatroon;
    QCheckBox* m_LaagVerbergen;
    bool m_bBezig = false;
};

// Shows the dialog modally when the process has a user interface.
void ToonKolomEigenschappen(kzlClass_LagenKolomWeergave& kolom);
