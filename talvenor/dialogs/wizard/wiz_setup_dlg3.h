#pragma once

#include "talvenor/dialogs/wizard/overige_instelling.h"
#include "talvenor/dialogs/wizard/wiz_pagina.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class kzlClass_DocIni;

// Page "Overige instellingen": the inner margins of the drawing and how the
// column headers and object numbers are drawn, with a preview of both fonts.
class wiz_SetupDlg3 : public wiz_Pagina {
public:
    static constexpr int linksId = 1094;
    static constexpr int rechtsId = 1095;
    static constexpr int bovenId = 1115;
    static constexpr int onderId = 1093;
    static constexpr int kolomkopId = 1251;
    static constexpr int kolomkopOrientatieId = 1252;
    static constexpr int kolomkopFontId = 1253;
    static constexpr int kolomkopVoorbeeldId = 1255;
    static constexpr int objectnummersId = 1254;
    static constexpr int objectnummerOrientatieId = 1256;
    static constexpr int objectnummerFontId = 1257;
    static constexpr int objectnummerVoorbeeldId = 1258;
    // Preview backgrounds with the check on and off.
    static constexpr unsigned aanKleur = 0xFFFFFF;
    static constexpr unsigned uitKleur = 0xD7D7D7;

    explicit wiz_SetupDlg3(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }

    // A margin edit lost the focus: a margin below its outer margin is told and put back.
    void OnMargeVerlaten(Marge marge);
    void VoorbeeldBijwerken();

    bool StoreSettings() override;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    QLineEdit* MargeEdit(Marge marge) const;
    int& MargeWaarde(Marge marge);
    void ToonMarges();
    void LeesVelden();

    QLineEdit* m_pLinks;
    QLineEdit* m_pRechts;
    QLineEdit* m_pBoven;
    QLineEdit* m_pOnder;
    QCheckBox* m_pKolomkop;
    QComboBox* m_pKolomkopOrientatie;
    QPushButton* m_pKolomkopFont;
    QLabel* m_pKolomkopVoorbeeld;
    QCheckBox* m_pObjectnummers;
    QComboBox* m_pObjectnummerOrientatie;
    QPushButton* m_pObjectnummerFont;
    QLabel* m_pObjectnummerVoorbeeld;

    kzlClass_DocIni* m_pInstellingen = nullptr;
    OverigeInstelling m_Overige;
};
