/*
 * Declares a wizard page that edits a working copy, m_As, of the vertical axis settings. Settings
 * and profile are set from outside before the page is initialised; visiting the page loads the
 * copy, leaving it checks and stores it, and StoreSettings is the step that involves the profile
 * too.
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

// Page "Y-as instellingen": how the vertical scale and depth range are found
// and whether NAP level or ground level is forced onto the scale.
class wiz_SetupDlg6 : public wiz_Pagina {
public:
    // Radios of choices 1-4.
    static constexpr std::array<int, 4> keuzeIds = {1127, 1129, 1128, 1130};
    // Ids of groups and check boxes serve as Qt object names in decimal text, such as "1085".
    static constexpr int bereikGroepId = 1085;
    static constexpr int bovenId = 1139;
    static constexpr int onderId = 1132;
    static constexpr int hoogsteId = 1125;
    static constexpr int diepsteId = 1126;
    static constexpr int schaalGroepId = 1086;
    static constexpr int schaalId = 1101;
    static constexpr int napId = 1275;
    static constexpr int maaiveldId = 1274;

    explicit wiz_SetupDlg6(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }
    // Gives the highest and deepest levels at initialisation and is passed on by StoreSettings, so
    // it must stay valid until then.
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

    // Choice 1 sits at index 0, in the same order as keuzeIds.
    std::array<QRadioButton*, 4> m_Keuzes{};
    QGroupBox* m_pBereikGroep;
    QLineEdit* m_pBoven;
    QLineEdit* m_pOnder;
    QLineEdit* m_pHoogste;
    QLineEdit* m_pDiepste;
    QGroupBox* m_pSchaalGroep;
    QLineEdit* m_pSchaal;
    QCheckBox* m_pNap;
    QCheckBox* m_pMaaiveld;

    // Not owned; null makes loading and storing do nothing.
    kzlClass_DocIni* m_pInstellingen = nullptr;
    kzlClass_Profiel* m_pProfiel = nullptr;
    YAsInstelling m_As;
};
