#pragma once

#include "talvenor/dialogs/wizard/papier_instelling.h"
#include "talvenor/dialogs/wizard/printer_toegang.h"
#include "talvenor/dialogs/wizard/wiz_pagina.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class kzlClass_DocIni;

// Page "Papier instelling": the profile's paper from an own size, from the
// printer's page set-up, or computed later from an X and Y scale.
class wiz_SetupDlg1 : public wiz_Pagina {
public:
    static constexpr int eigenFormaatId = 1090;
    static constexpr int printerId = 1091;
    static constexpr int schaalId = 1116;
    static constexpr int papierGroepId = 1109;
    static constexpr int breedteId = 1103;
    static constexpr int hoogteId = 1102;
    static constexpr int paginaInstellenId = 1096;
    static constexpr int schaalGroepId = 1104;
    static constexpr int xSchaalId = 1100;
    static constexpr int ySchaalId = 1101;

    explicit wiz_SetupDlg1(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }
    void SetBronTemplate(const kzlClass_DocIni* bron) { m_pBron = bron; }
    void SetNieuwProfiel(bool nieuw) { m_bNieuwProfiel = nieuw; }
    void SetPrinter(PrinterToegang printer) { m_Printer = std::move(printer); }

    // The choice made on the page, PapierInstelling::geenKeuze before it was shown.
    int GetKeuze() const { return m_Papier.keuze; }
    bool IsSchalingKeuze() const { return m_Papier.keuze == PapierInstelling::vanSchaal; }

    void OnEigenFormaat();
    void OnPrinter();
    void OnSchaal();
    // "Pagina instellen": the page set-up over the printer.
    void PaginaInstellen();

    bool OnKillActive() override;
    bool StoreSettings() override;

protected:
    void OnInitDialog() override;

private:
    // The paper the printer choice has, shown in the size fields.
    void ToonPrinterPapier();
    void Kies(int keuze);
    void LeesVelden();

    QRadioButton* m_pEigenFormaat;
    QRadioButton* m_pPrinter;
    QRadioButton* m_pSchaal;
    QGroupBox* m_pPapierGroep;
    QLineEdit* m_pBreedte;
    QLineEdit* m_pHoogte;
    QPushButton* m_pPaginaInstellen;
    QGroupBox* m_pSchaalGroep;
    QLineEdit* m_pXSchaal;
    QLineEdit* m_pYSchaal;

    kzlClass_DocIni* m_pInstellingen = nullptr;
    const kzlClass_DocIni* m_pBron = nullptr;
    PrinterToegang m_Printer;
    PapierInstelling m_Papier;
    bool m_bNieuwProfiel = false;
    bool m_bPaginaIngesteld = false;
    int m_nBeginKeuze = PapierInstelling::eigenFormaat;
};
