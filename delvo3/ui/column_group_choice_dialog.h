#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace delvo3 {

class cBoring;
class cKolomGroepKenmerken;

// The repeating column group and the key of a new column.
class cKolomgroepKeuzeDlg : public QDialog {
    Q_OBJECT
public:
    explicit cKolomgroepKeuzeDlg(QWidget* parent = nullptr);

    // Fills the list; QDialog::Rejected at once without a repeating group.
    int DoModal();
    cKolomGroepKenmerken* GetGekozenDefinitie();
    void UpdatePrompt();
    void accept() override;

    QComboBox* Lijst() const { return m_pLijst; }
    QLineEdit* Sleutel() const { return m_pSleutel; }
    QLabel* Prompt() const { return m_pPrompt; }

    std::string m_sKolomgroep;
    cBoring* m_pBoring = nullptr;
    std::string m_sSleutel;
    std::string m_sPrompt;

private:
    QComboBox* m_pLijst;
    QLabel* m_pPrompt;
    QLineEdit* m_pSleutel;
};

} // namespace delvo3
