#pragma once

#include <vector>

#include "talvenor/dialogs/wizard/koppeling_instelling.h"
#include "talvenor/dialogs/wizard/wiz_pagina.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class kzlClass_Datainterpretatie;
class kzlClass_Profiel;
class kzlClass_Rorudoz;

// Page "Riruriv keuze": gives each linked interpretation of the profile a
// legend and a column width, and orders the columns of the location records.
// Changes apply at once; the sheet puts them back on Cancel.
class wiz_SetupDlg21 : public wiz_Pagina {
public:
    static constexpr int koppelingenId = 1168;
    static constexpr int legendasId = 1169;
    static constexpr int koppelId = 1178;
    static constexpr int ontkoppelId = 1179;
    static constexpr int omhoogId = 1009;
    static constexpr int omlaagId = 1010;
    static constexpr int kolommenId = 1258;
    static constexpr int breedteId = 1259;

    explicit wiz_SetupDlg21(QWidget* parent = nullptr);

    void SetProfiel(kzlClass_Profiel* profiel) { m_pProfiel = profiel; }
    // Keeps the links the page takes out, for a cancel.
    void SetKoppelingStand(KoppelingStand* stand) { m_pKoppelingStand = stand; }

    void OnKoppelingGekozen();
    void OnKoppel();
    void OnOntkoppel();
    void OnKolomGekozen();
    void OnBreedte();
    void OnVerplaats(bool omhoog);

    bool StoreSettings() override { return true; }

protected:
    void OnSetActive() override;

private:
    void VulKolommen(int selectie);

    QListWidget* m_pKoppelingen;
    QListWidget* m_pLegendas;
    QPushButton* m_pKoppel;
    QPushButton* m_pOntkoppel;
    QPushButton* m_pOmhoog;
    QPushButton* m_pOmlaag;
    QTreeWidget* m_pKolommen;
    QLineEdit* m_pBreedte;

    kzlClass_Profiel* m_pProfiel = nullptr;
    KoppelingStand* m_pKoppelingStand = nullptr;
    kzlClass_DefinitieKoppeling* m_pDefinitieKoppeling = nullptr;
    kzlClass_InterpretatieKoppeling* m_pInterpretatieKoppeling = nullptr;
    kzlClass_Datainterpretatie* m_pInterpretatie = nullptr;
    std::vector<kzlClass_Rorudoz*> m_Legendas;
    std::vector<KoppelingKolom> m_Kolommen;
};
