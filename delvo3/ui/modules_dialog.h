#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace delvo3 {

class cInstellingen;

// "Delvo 3.2 modules": the external modules of the initialisation file by
// name. "Starten" (or a double click) gives the chosen name and whether the
// parameters are to be passed; "Annuleer" leaves the name empty.
class cModulesDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_LIST = 1067;
    static constexpr int IDC_PARAMETERS = 1087;

    explicit cModulesDlg(const cInstellingen* instellingen, QWidget* parent = nullptr);
    void OnOK();
    void reject() override;

    std::string m_sModule;
    bool m_bParameters = true;

    QListWidget* List() const { return m_pLijst; }
    QPushButton* StartKnop() const { return m_pStarten; }
    QCheckBox* Parameters() const { return m_pParameters; }

private:
    QListWidget* m_pLijst;
    QPushButton* m_pStarten;
    QCheckBox* m_pParameters;
};

} // namespace delvo3
