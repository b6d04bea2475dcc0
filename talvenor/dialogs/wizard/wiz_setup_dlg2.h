#pragma once

#include <vector>

#include "talvenor/dialogs/wizard/wiz_pagina.h"

class KoppelingStand;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class kzlClass_Datadefinitie;
class kzlClass_Datainterpretatie;
class kzlClass_Profiel;

// Page "Datainterpretatie keuze": links each data definition of the
// profile's locations to data interpretations (list 1000 of the profile's
// settings). Changes apply at once; the sheet puts them back on Cancel.
class wiz_SetupDlg2 : public wiz_Pagina {
public:
    static constexpr int definitiesId = 1153;
    static constexpr int interpretatiesId = 1156;
    static constexpr int definitieOmschrijvingId = 1167;
    static constexpr int interpretatieOmschrijvingId = 1164;
    static constexpr int koppelId = 1166;
    static constexpr int ontkoppelId = 1162;
    static constexpr int koppelingenId = 1168;

    explicit wiz_SetupDlg2(QWidget* parent = nullptr);

    void SetProfiel(kzlClass_Profiel* profiel) { m_pProfiel = profiel; }
    // Keeps the links the page takes out, for a cancel.
    void SetKoppelingStand(KoppelingStand* stand) { m_pKoppelingStand = stand; }

    void OnDefinitieGekozen();
    void OnInterpretatieGekozen();
    void OnKoppel();
    void OnOntkoppel();

    bool StoreSettings() override { return true; }

protected:
    void OnInitDialog() override;

private:
    void VulKoppelingen(int selectie);

    QListWidget* m_pDefinities;
    QListWidget* m_pInterpretaties;
    QPlainTextEdit* m_pDefinitieOmschrijving;
    QPlainTextEdit* m_pInterpretatieOmschrijving;
    QPushButton* m_pKoppel;
    QPushButton* m_pOntkoppel;
    QTreeWidget* m_pKoppelingen;

    kzlClass_Profiel* m_pProfiel = nullptr;
    KoppelingStand* m_pKoppelingStand = nullptr;
    std::vector<kzlClass_Datadefinitie*> m_Definities;
    kzlClass_Datadefinitie* m_pDefinitie = nullptr;
    kzlClass_Datainterpretatie* m_pInterpretatie = nullptr;
};
