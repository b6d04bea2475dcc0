#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/ui/message_box_sink.h"
#include "talvenor/dialogs/wizard/koppeling_instelling.h"
#include "talvenor/dialogs/wizard/printer_toegang.h"
#include "talvenor/dialogs/wizard/wizard_paginas.h"
#include "talvenor/document/talvenor_doc_host.h"

class QLabel;
class QPushButton;
class QTabWidget;
class wiz_Pagina;
class wiz_SetupDlg1;
class wiz_SetupDlg2;
class wiz_SetupDlg21;
class wiz_SetupDlg3;
class wiz_SetupDlg5;
class wiz_SetupDlg6;
class wiz_SetupHeader;

// The setup wizard over a profile's template settings: in wizard style with
// Vorige/Volgende/Voltooien over the pages the template allows, or as the
// tabbed "Profielinstellingen" sheet with OK and Annuleren.
class wiz_SetupWizzard : public QDialog, public SetupWizard {
public:
    static constexpr int vorigeId = 12323;
    static constexpr int volgendeId = 12324;
    static constexpr int voltooienId = 12325;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;

    // titel empty: "SetupWizard".
    explicit wiz_SetupWizzard(const SetupWizardOpdracht& opdracht, QWidget* parent = nullptr);
    ~wiz_SetupWizzard() override;

    // Who answers the pages' boxes; a message box over the sheet by default.
    void SetMeldingen(platform::MessageSink* meldingen);
    // The printer the paper page asks; the default printer by default.
    void SetPrinter(PrinterToegang printer);

    // --- SetupWizard ---
    bool PreparePages() override;
    bool Voer(bool wizardStijl) override;
    bool StoreSettings() override;
    std::int32_t GetPapierKeuze() const override;

    // The sheet as it will run, without running it (tests and screenshots).
    void Toon(bool wizardStijl);
    // The pages shown, in order.
    std::vector<wiz_Pagina*> ZichtbarePaginas() const;
    wiz_Pagina* HuidigePagina() const;
    wiz_SetupDlg1& PapierPagina() { return *m_pPapier; }
    wiz_SetupDlg2& InterpretatiePagina() { return *m_pInterpretatie; }
    wiz_SetupDlg21& LegendaPagina() { return *m_pLegenda; }
    wiz_SetupDlg3& OverigePagina() { return *m_pOverige; }
    wiz_SetupDlg5& XAsPagina() { return *m_pXAs; }
    wiz_SetupDlg6& YAsPagina() { return *m_pYAs; }
    wiz_SetupHeader& HeaderPagina() { return *m_pHeader; }

    // The buttons: false when the page keeps the user.
    bool OnVolgende();
    void OnVorige();
    bool OnVoltooien();
    // Cancel: the links go back to what they were before the link pages.
    void reject() override;

private:
    void ToonPagina(int index);
    void ZetKnoppen();
    void OnTabGekozen(int index);

    SetupWizardOpdracht m_Opdracht;
    WizardPaginas m_Paginas;
    wiz_SetupDlg1* m_pPapier;
    wiz_SetupDlg2* m_pInterpretatie;
    wiz_SetupDlg21* m_pLegenda;
    wiz_SetupDlg3* m_pOverige;
    wiz_SetupDlg5* m_pXAs;
    wiz_SetupDlg6* m_pYAs;
    wiz_SetupHeader* m_pHeader;
    // Every page in sheet order, shown or not.
    std::vector<wiz_Pagina*> m_AllePaginas;
    QTabWidget* m_pTabs;
    // In wizard style the tabs are hidden: the page's title stands above it.
    QLabel* m_pPaginaTitel;
    QPushButton* m_pVorige;
    QPushButton* m_pVolgende;
    QPushButton* m_pVoltooien;
    QPushButton* m_pOk;
    QPushButton* m_pAnnuleren;
    platform::ui::MessageBoxSink m_EigenMeldingen;
    bool m_bWizardStijl = true;
    int m_nHuidig = -1;
    bool m_bWisselen = false;
    // The links before the link pages changed them, put back on Cancel.
    std::unique_ptr<KoppelingStand> m_pKoppelingStand;
    // The settings before the sheet prepared its pages and the pages wrote
    // into them as the user left them, put back on Cancel.
    std::unique_ptr<kzlClass_DocIni> m_pBewaard;
};

// The host's wizard seam: a wiz_SetupWizzard over the main window, or a
// StilleSetupWizard, which builds no window, when the program runs without
// windows.
std::unique_ptr<SetupWizard> MaakSetupWizzard(const SetupWizardOpdracht& opdracht, QWidget* parent,
                                              bool stil);
