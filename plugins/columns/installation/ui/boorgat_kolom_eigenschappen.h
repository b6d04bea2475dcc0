#pragma once

#include "plugins/columns/installation/boorgat_kolom_dialoog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// Dialog 207 "Kolom eigenschappen" of the installation column: the column's
// flags, the backfill and tubes with their order, visibility and boundary,
// and per layer or segment its unit name, boundary line and visibility.
class dlg_BoorgatKolomEigenschappen : public QDialog {
public:
    static constexpr const char* caption = "Kolom eigenschappen";
    static constexpr int widthUnits = 332;
    static constexpr int heightUnits = 316;
    // Control ids.
    static constexpr int grenslijnenId = 235;
    static constexpr int verbergenId = 239;
    static constexpr int kopGegevensId = 245;
    static constexpr int lagenId = 253;
    static constexpr int gemetenDikteId = 254;
    static constexpr int dikteId = 255;
    static constexpr int laagGrenslijnId = 256;
    static constexpr int laagPatroonId = 257;
    static constexpr int laagVerbergenId = 258;
    static constexpr int kenmerkenId = 261;
    static constexpr int globaalId = 262;
    static constexpr int lokaalId = 263;
    static constexpr int eenheidId = 266;
    static constexpr int aanpassenId = 267;
    static constexpr int zetId = 276;
    static constexpr int kolommenId = 278;
    static constexpr int omhoogId = 279;
    static constexpr int omlaagId = 280;
    static constexpr int buisVerbergenId = 281;
    static constexpr int buisGrenslijnId = 282;
    static constexpr int kopgegevensId = 283;

    explicit dlg_BoorgatKolomEigenschappen(kzlClass_BoorgatInrichtingKolomWeergave& kolom,
                                           QWidget* parent = nullptr);

    void accept() override;
    // A control by id, for tests.
    QWidget* Control(int id) const;

private:
    void Toon();
    void ToonLaag();
    void LeesEenheid();

    BoorgatKolomDialoog m_Dialoog;
    bool m_bVullen = false;

    QCheckBox* m_Verbergen;
    QCheckBox* m_Grenslijnen;
    QCheckBox* m_KopGegevens;
    QListWidget* m_Kolommen;
    QPushButton* m_Omhoog;
    QPushButton* m_Omlaag;
    QLineEdit* m_Kopgegevens;
    QCheckBox* m_BuisVerbergen;
    QCheckBox* m_BuisGrenslijn;
    QListWidget* m_Lagen;
    QLineEdit* m_Kenmerken;
    QLineEdit* m_GemetenDikte;
    QLineEdit* m_Eenheid;
    QPushButton* m_Zet;
    QSpinBox* m_Dikte;
    QCheckBox* m_LaagGrenslijn;
    QCheckBox* m_LaagPatroon;
    QCheckBox* m_LaagVerbergen;
};

// Shows the dialog modally when the process has a user interface.
void ToonBoorgatKolomEigenschappen(kzlClass_BoorgatInrichtingKolomWeergave& kolom);
