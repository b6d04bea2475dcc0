#pragma once

#include <QDialog>

#include <string>

class QListWidget;

namespace delvo3 {

class cKolom;

// "Toevoegen laag" / "Koppel aan andere laag": one of the layers of the
// linked column, for a layer of a column that follows it.
class cToevoegenLaagDlg : public QDialog {
    Q_OBJECT
public:
    explicit cToevoegenLaagDlg(QWidget* parent = nullptr);

    void SetVoorkeurRegel(int regel);
    int DoModal();
    void accept() override;
    void reject() override;
    QListWidget* Lijst() const { return m_pLijst; }

    int m_nResultaat = 0;
    cKolom* m_pKolom = nullptr;
    std::string m_sLaag;
    std::string m_sKoppelLaag;
    int m_nVoorkeurRegel = 0;

private:
    QListWidget* m_pLijst;
};

} // namespace delvo3
