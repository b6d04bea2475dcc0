#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "talvenor/views/profiel/talvenor_view_frame.h"

#include "talvenor/shell/app/talvenor_commandos.h"

class CTalvenorDoc;
class CLocatiekaartView;
class CRapportView;
class CTalvenor3DView;
class CTalvenorView;
class CTalvenorViewSingle;
class QLabel;
class StatusPanelen;
class QStatusBar;
class QTabWidget;
class kzlClass_DocIni;

// What a child frame is told of the application; the functions may be empty.
struct ChildFrameOmgeving {
    bool stil = false;
    std::string stilleUitvoer;
    // Borrowed.
    const platform::SettingsStore* instellingen = nullptr;
    // A view of the document was activated.
    std::function<void(CTalvenorDoc&)> activeer;
    // The silent start's drawing was written (or not).
    std::function<void(const std::string& bestand, bool gelukt, const std::string& reden)>
        exportKlaar;
};

// The frame of one open profile document: its five views on tabs and its
// own status bar with the view scale and the mouse position (none in a
// silent start, which shows neither). The frame owns
// the document. A profile template can switch views off (parameters 913 to
// 917): their tabs are hidden, except the active one, and their commands in
// the Venster menu are disabled.
class CChildFrame : public QWidget, public TalvenorViewFrame {
    Q_OBJECT
public:
    // Tab indexes, as the main frame and the document count them.
    enum Tab : int {
        tabProfiel = 0,
        tab3D = 1,
        tabLocatiekaart = 2,
        tabRapport = 3,
        tabEnkeleLocatie = 4
    };
    static constexpr int aantalTabs = 5;

    // The Venster menu's command of each tab, by index.
    static constexpr std::array<int, aantalTabs> tabCommandos{
        talvenor_commando::tabProfiel, talvenor_commando::tab3D, talvenor_commando::tabLocatiekaart,
        talvenor_commando::tabRapport, talvenor_commando::tabEnkeleLocatie};

    CChildFrame(std::unique_ptr<CTalvenorDoc> document, ChildFrameOmgeving omgeving,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    CTalvenorDoc& GetDocument() const { return *m_pDocument; }

    // The index of the tab shown; it is remembered, and kept when the tab
    // widget shows no view of the five.
    int GetActiveTab();
    void ActivateTab(int index);
    bool IsViewEnabled(int index) const;
    bool IsTabVisible(int index) const;

    // Switches off the views whose parameter in the settings is 0; a value
    // of 1 changes nothing (tabs are never shown again here).
    void PasTabbladenToe(const kzlClass_DocIni& instellingen);
    // Applies the tab parameters of the document's profile template.
    void ActivateFrame();

    // The views' first update, once the document is complete.
    void InitialUpdate();
    CTalvenorView& GetProfielView() const { return *m_pProfielView; }
    CRapportView& GetRapportView() const { return *m_pRapportView; }

    // --- TalvenorViewFrame ---
    // The three status-bar panes: 0 the view scale, 1 and 2 the mouse position.
    void SetStatusTekst(int pane, const std::string& tekst) override;
    bool IsStil() const override { return m_Omgeving.stil; }
    std::string GetStilleUitvoer() const override { return m_Omgeving.stilleUitvoer; }
    const platform::SettingsStore* GetInstellingen() const override {
        return m_Omgeving.instellingen;
    }
    void ZetActiefDocument(CTalvenorDoc& document) override;
    // Sends the hint to every view of the document.
    void UpdateAllViews(std::intptr_t hint, kzlClass_Object* object = nullptr) override;
    void StilleExportKlaar(const std::string& bestand, bool gelukt,
                           const std::string& reden) override;

    // Empty in a silent start.
    QString GetStatusTekst(int pane) const;
    // The mouse left the views: no position is shown.
    void ResetMuisPositie();

    // The widget of a tab.
    QWidget* GetTabWidget(int index) const;

signals:
    void tabGewisseld(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MaakStatusBalk();
    // The view of the tab shown learns it became active.
    void ActiveerView(int index);
    int PositieVan(int index) const;

    std::unique_ptr<CTalvenorDoc> m_pDocument;
    ChildFrameOmgeving m_Omgeving;
    CTalvenorView* m_pProfielView = nullptr;
    CTalvenor3DView* m_p3DView = nullptr;
    CLocatiekaartView* m_pKaartView = nullptr;
    CRapportView* m_pRapportView = nullptr;
    CTalvenorViewSingle* m_pEnkeleView = nullptr;
    QTabWidget* m_pTabWnd = nullptr;
    std::array<QWidget*, aantalTabs> m_Tabs{};
    std::array<bool, aantalTabs> m_ViewEnabled{true, true, true, true, true};
    int m_nActieveTab = tabProfiel;
    QStatusBar* m_wndStatusBar = nullptr;
    StatusPanelen* m_pPanelen = nullptr;
    std::array<QLabel*, 3> m_Panes{};
};
