#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "talvenor/dialogs/report/locatie_selectie.h"

class CTalvenorDoc;
class QCheckBox;
class QPushButton;
class QTreeWidget;

// "Selecteer de gewenste locaties...": which locations of the document a
// multi-location report covers, in which order, and whether each starts
// on a new page.
class dlg_LocatieSelectie : public QDialog {
public:
    explicit dlg_LocatieSelectie(QWidget* parent = nullptr);

    // The document's locations, in the order of its location map.
    void SetDocument(CTalvenorDoc& document);
    void SetLocaties(const std::vector<kzlClass_Locatie*>& locaties);
    // After OK: the checked locations in the order shown.
    const std::vector<kzlClass_Locatie*>& GetLocaties() const { return m_Resultaat; }
    bool GetNieuwePagina() const { return m_bNieuwePagina; }

    QTreeWidget& GetLijst() const { return *m_pLijst; }
    QPushButton& GetOK() const { return *m_pOK; }
    QPushButton& GetAlles() const { return *m_pAlles; }
    QPushButton& GetSorteer() const { return *m_pSorteer; }
    QCheckBox& GetNieuwePaginaBox() const { return *m_pNieuwePagina; }

    void done(int resultaat) override;

private:
    void VulLijst();
    void NeemVinkjesOver();

    std::unique_ptr<LocatieSelectie> m_pSelectie;
    std::vector<kzlClass_Locatie*> m_Resultaat;
    bool m_bNieuwePagina = true;
    bool m_bVullen = false;
    QTreeWidget* m_pLijst;
    QPushButton* m_pOK;
    QPushButton* m_pAlles;
    QPushButton* m_pSorteer;
    QCheckBox* m_pNieuwePagina;
};
