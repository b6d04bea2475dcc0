/*
 * Declares a wizard page that edits a working copy, m_As, of the horizontal axis settings. The
 * settings and the profile are handed in as plain pointers before the page is initialised;
 * entering the page loads m_As, and leaving it checks and stores the values.
 */
#pragma once

#include <array>

#include "talvenor/dialogs/wizard/as_instelling.h"
#include "talvenor/dialogs/wizard/wiz_pagina.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class kzlClass_DocIni;
class kzlClass_Profiel;

// Page "X-as instellingen": how the horizontal scale is found, the width
// range, and the free space before the first and after the last record.
class wiz_SetupDlg5 : public wiz_Pagina {
public:
    // Radios of choices 1-4.
    static constexpr std::array<int, 4> keuzeIds = {1122, 1144, 1123, 1145};
    // Group and check box ids become Qt object names in decimal text, such as "1149".
    static constexpr int bereikGroepId = 1149;
    static constexpr int vanId = 1150;
    static constexpr int totId = 1146;
    static constexpr int meestRechtsId = 1148;
    static constexpr int schaalGroepId = 1151;
    static constexpr int schaalId = 1124;
    static constexpr int onderbrekenId = 1121;
    static constexpr int linksId = 1152;
    static constexpr int rechtsId = 1153;

    explicit wiz_SetupDlg5(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }
    // Used only by OnInitDialog, for the rightmost location, so a profile set later does not
    // refresh that field.
    void SetProfiel(kzlClass_Profiel* profiel) { m_pProfiel = profiel; }

    // Choice 1-4 as its radio.
    void OnKeuze(int keuze);

    bool OnKillActive() override;
    bool StoreSettings() override;

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    void LeesVelden();

    // Index 0 holds choice 1, so a choice is its index plus one.
    std::array<QRadioButton*, 4> m_Keuzes{};
    QGroupBox* m_pBereikGroep;
    QLineEdit* m_pVan;
    QLineEdit* m_pTot;
    QLineEdit* m_pMeestRechts;
    QGroupBox* m_pSchaalGroep;
    QLineEdit* m_pSchaal;
    QCheckBox* m_pOnderbreken;
    QLineEdit* m_pLinks;
    QLineEdit* m_pRechts;

    // Not owned; while it is null the page neither loads nor stores.
    kzlClass_DocIni* m_pInstellingen = nullptr;
    kzlClass_Profiel* m_pProfiel = nullptr;
    XAsInstelling m_As;
};
