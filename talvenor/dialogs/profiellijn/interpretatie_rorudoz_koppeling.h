#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "talvenor/dialogs/profiellijn/koppeling_regels.h"

class KoppelingBron;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// Dialog 199 "Datainterpretatie / legenda koppelingen aanpassen": edits
// list 1001 of a profile template, which gives linked interpretations a
// legend and a column width, shown grouped by the definitions of list 1000.
// It works on its own copy and hands it to the caller's list only on OK.
class dlg_InterpretatieRorudozKoppeling : public QDialog {
public:
    static constexpr int resourceId = 199;
    static constexpr int koppelingenId = 1168;
    static constexpr int legendasId = 1169;
    static constexpr int omschrijvingId = 1180;
    static constexpr int koppelId = 1178;
    static constexpr int ontkoppelId = 1179;
    static constexpr int volgordeId = 1009;
    static constexpr int kolommenId = 1260;
    static constexpr int breedteId = 1259;

    explicit dlg_InterpretatieRorudozKoppeling(QWidget* parent = nullptr);

    void SetBron(KoppelingBron* bron) { m_pBron = bron; }
    // List 1001 of the caller; written back on OK.
    void SetRorudozKoppelingen(std::vector<std::string>* lijst) { m_pRorudozKoppelingen = lijst; }
    // List 1000, only read.
    void SetKoppelingen(const std::vector<std::string>* lijst) { m_pKoppelingen = lijst; }

    // 1 after OK, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    void OnKiesKoppeling();
    void OnKoppel();
    void OnOntkoppel();
    // -1 moves the selected row up, +1 down, within its definition.
    void OnVerschuif(int richting);
    void OnOK();

    QListWidget& GetKoppelingen() const { return *m_pKoppelingenLijst; }
    QListWidget& GetLegendas() const { return *m_pLegendas; }
    QTreeWidget& GetKolommen() const { return *m_pKolommen; }
    QLineEdit& GetBreedte() const { return *m_pBreedte; }
    QPushButton& GetKoppel() const { return *m_pKoppel; }
    QPushButton& GetOntkoppel() const { return *m_pOntkoppel; }
    const std::vector<std::string>& GetLijst() const { return m_Lijst; }

protected:
    void accept() override { OnOK(); }

private:
    void VulKolommenlijst();
    void WerkKoppelBij();
    void SelecteerRij(int rij);
    // The width field's text into the line of the row selected until now.
    void BewaarBreedte();
    void OnKolomGekozen();
    // The row's width, or for a line without one its interpretation's own.
    std::string GetoondeBreedte(const KolomRij& rij) const;

    KoppelingBron* m_pBron = nullptr;
    std::vector<std::string>* m_pRorudozKoppelingen = nullptr;
    const std::vector<std::string>* m_pKoppelingen = nullptr;
    std::vector<std::string> m_Lijst;
    std::vector<KolomRij> m_Rijen;
    std::string m_Interpretatie;
    // The line unlinked last: linked again, it goes back to its place.
    std::string m_OntkoppeldeInterpretatie;
    std::size_t m_OntkoppeldePlaats = 0;
    long m_Breedte = 0;
    int m_BreedteRij = -1;
    bool m_bVullen = false;
    QListWidget* m_pKoppelingenLijst = nullptr;
    QListWidget* m_pLegendas = nullptr;
    QPushButton* m_pKoppel = nullptr;
    QPushButton* m_pOntkoppel = nullptr;
    QWidget* m_pVolgorde = nullptr;
    QTreeWidget* m_pKolommen = nullptr;
    QLineEdit* m_pBreedte = nullptr;
};
