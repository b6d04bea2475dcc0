#pragma once

#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The entry part of the bars and symbols dialogs, group "Laag specifiek":
// the column's entries, the selected one's data, its unit name with "&Zet",
// and "Laag verbergen".
class LaagSpecifiekGroep : public QGroupBox {
public:
    // Control ids.
    static constexpr int lijstId = 253;
    static constexpr int dataId = 261;
    static constexpr int eenheidId = 266;
    static constexpr int zetId = 276;
    static constexpr int verbergenId = 258;

    // The unit name's label: "Staven:" or "Symbolen:".
    LaagSpecifiekGroep(LaagKeuze& keuze, const char* eenheidLabel, QWidget* parent);

    // OK: applies the unit name typed for the selected entry.
    void PasToe();

private:
    void VulLijst();
    void ToonGekozen();

    LaagKeuze& m_Keuze;
    bool m_bVullen = false;
    QListWidget* m_Lijst;
    QPlainTextEdit* m_Data;
    QLineEdit* m_Eenheid;
    QPushButton* m_Zet;
    QCheckBox* m_Verbergen;
};
