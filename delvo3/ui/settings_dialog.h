#pragma once

#include "platform/message_sink.h"

#include <QDialog>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace delvo3 {

class cBeschrijvingsMethode;
class cInstellingen;
struct cKolomGroepKopGegevens;
struct cStandaardKopGegevens;

// Controls of the settings dialog.
enum InstellingenControl : int {
    IDC_INST_AUTO_SELECT = 1049,
    IDC_INST_AUTO_KENMERK = 1050,
    IDC_INST_DIRECTE_CONTROLE = 1061,
    IDC_INST_VOLGORDE = 1062,
    IDC_INST_BACKUP = 1087,
    IDC_INST_INTERVAL = 1105,
    IDC_INST_OBJECT = 1052,
    IDC_INST_KOLOMGROEP = 1117,
    IDC_INST_KOLOM = 1053,
    IDC_INST_LAAG = 1054,
    IDC_INST_SETS = 1051,
    IDC_INST_GROEPEN = 1059,
    IDC_INST_METHODE = 1109,
    IDC_INST_NAAM_WIJZIGEN = 1104,
    IDC_INST_TOEVOEGEN = 1057,
    IDC_INST_BEWERKEN = 1056,
    IDC_INST_VERWIJDEREN = 1058,
    IDC_INST_BESTANDSNAAM = 1098,
};

// "Instellingen": the options of the initialisation file and the named sets
// of default header data. The set operations change the settings at once;
// the options reach them on OK. The caller writes the file after OK and
// reads its keys again after Cancel.
class cInstellingenDlg : public QDialog {
    Q_OBJECT
public:
    cInstellingenDlg(cInstellingen* instellingen, platform::MessageSink& meldingen,
                     QWidget* parent = nullptr);

    void OnSetChanged();
    void UpdateButtons();
    void OnAutoBackup();
    void OnLevel(int niveau);
    void OnAddSet();
    void OnRemoveSet();
    void OnRenameSet();
    void OnEditSet();
    void accept() override;
    QWidget* Control(int id) const;

    int m_nNiveau = 1;
    std::string m_sStandaardBestandsNaam;
    int m_nInterval = 0;
    bool m_bAutomatischeBackup = false;
    std::string m_sMethodeNaam;

private:
    void OnInitDialog();
    // Controls into the values; false (after the range prompt) when the
    // interval lies outside 1 to 60.
    bool NaarWaarden();
    void NaarControls();
    cStandaardKopGegevens* GetSelectedSet() const;
    cBeschrijvingsMethode* GetSelectedMethod() const;
    cKolomGroepKopGegevens* GetSelectedGroupEntry() const;
    bool BestaatSet(const std::string& naam) const;
    void SelecteerSet(const std::string& naam);
    void VulSets();

    cInstellingen* m_pInstellingen;
    platform::MessageSink& m_Meldingen;
    QComboBox* m_pSets;
    QComboBox* m_pGroepen;
    QLineEdit* m_pMethode;
    QLineEdit* m_pBestandsNaam;
    QSpinBox* m_pInterval;
    std::map<int, QWidget*> m_Controls;
};

} // namespace delvo3
