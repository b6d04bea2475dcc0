#pragma once

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace delvo3 {

class cKolom;
class cLaag;
class cLaagKenmerken;

// Controls of the supplement-layers dialog.
enum LagenAanvullenControl : int {
    IDC_AANVUL_KOPIEREN = 1146,
    IDC_AANVUL_LAGEN = 1145,
    IDC_AANVUL_LEEG = 1147,
    IDC_AANVUL_DIEPTES = 1067,
    IDC_AANVUL_BOVEN = 1139,
    IDC_AANVUL_ONDER = 1140,
    IDC_AANVUL_AANTAL = 1141,
    IDC_AANVUL_INTERVAL = 1142,
    IDC_AANVUL_GENEREER = 1143,
};

// "Lagen aanvullen": a list of depths, typed or generated at fixed intervals,
// and whether the new layers are empty or copies of a layer of the column.
// The main window makes the layers after OK.
class cLagenAanvullenDlg : public QDialog {
    Q_OBJECT
public:
    explicit cLagenAanvullenDlg(QWidget* parent = nullptr);

    void SetLaagKenmerken(const cLaagKenmerken* set);
    void SetKolom(cKolom* kolom);
    const std::vector<std::string>& GetDieptes() const { return m_Dieptes; }
    const cLaag* GetKopieLaag() const { return m_pKopieLaag; }

    void OnChangeDiepteVelden();
    void OnGenereerLagen();
    void accept() override;
    QWidget* Control(int id) const;

private:
    QTableWidget* m_pDieptes;
    QComboBox* m_pLagen;
    QRadioButton* m_pKopieren;
    QRadioButton* m_pLeeg;
    std::map<int, QLineEdit*> m_Velden;
    QPushButton* m_pGenereer;
    std::map<int, QWidget*> m_Controls;
    cKolom* m_pKolom = nullptr;
    std::vector<std::string> m_Dieptes;
    const cLaag* m_pKopieLaag = nullptr;
};

} // namespace delvo3
