#pragma once

#include <QDialog>

#include <map>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace delvo3 {

class cBeschrijvingsMethode;
class cKenmerkSet;

// Controls of the find-attribute dialog.
enum ZoekKenmerkControl : int {
    IDC_ZOEK_TERM = 1129,
    IDC_ZOEK_ZOEKEN = 1130,
    IDC_ZOEK_CODE = 1087,
    IDC_ZOEK_NAAM = 1135,
    IDC_ZOEK_OMSCHRIJVING = 1136,
    IDC_ZOEK_WAARDEN = 1026,
    IDC_ZOEK_LIJST = 1067,
    IDC_ZOEK_INFO_KNOP = 1132,
    IDC_ZOEK_INFO = 1131,
    IDC_ZOEK_TOEVOEGEN = 1,
    IDC_ZOEK_SLUITEN = 2,
};

// "Zoek kenmerk": finds attributes and value-list entries of an attribute
// set by a term, beside the description method's info text (its .rtf file,
// shown as paragraphs with bold and italic), scrolled to the selected
// attribute. "&Toevoegen" hands back the selected code and value.
class cZoekKenmerkDlg : public QDialog {
    Q_OBJECT
public:
    cZoekKenmerkDlg(const cBeschrijvingsMethode* methode, const cKenmerkSet* set,
                    QWidget* parent = nullptr);

    void OnZoeken();
    void OnInfo();
    void OnSelectie();
    std::string GetKenmerkCode() const { return m_sKenmerkCode; }
    std::string GetWaarde() const { return m_sWaarde; }
    bool IsInfoGetoond() const { return m_bInfoGetoond; }
    QWidget* Control(int id) const;

private:
    void LaadInfo();
    void ToonKenmerkInfo();
    void Herschik();

    const cKenmerkSet* m_pSet;
    std::string m_sInfoPad;
    std::string m_sKenmerkCode;
    std::string m_sWaarde;
    bool m_bInfoGetoond;
    bool m_bInfoGeladen = false;

    QLineEdit* m_pTerm;
    QTreeWidget* m_pLijst;
    QTextEdit* m_pInfo;
    QPushButton* m_pInfoKnop;
    QPushButton* m_pToevoegen;
    std::map<int, QWidget*> m_Controls;
};

} // namespace delvo3
