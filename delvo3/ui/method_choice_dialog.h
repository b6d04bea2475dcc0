#pragma once

#include <QDialog>

#include <string>

class QListWidget;

namespace delvo3 {

// "Keuze beschrijvingsmethode :": the user picks one of the names. OK without
// a selection keeps the dialog open; Cancel leaves the choice empty.
class cKeuzeBeschrijvingsmethodeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_LIST = 1021;
    static constexpr int IDC_OK = 1022;
    static constexpr int IDC_CANCEL = 1023;

    explicit cKeuzeBeschrijvingsmethodeDlg(QWidget* parent = nullptr);
    void AddMethod(const std::string& naam);
    void OnOK();
    void reject() override;

    std::string m_sMethode;
    QListWidget* List() const { return m_pLijst; }

private:
    QListWidget* m_pLijst;
};

} // namespace delvo3
