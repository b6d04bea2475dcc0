#pragma once

#include <QDialog>
#include <QString>
#include <set>
#include <string>

#include "platform/ui/message_box_sink.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class kzlClass_Definities;
class kzlClass_DocIni;

// Dialog 221 "Kolomspecifieke instellingen": per registered column display
// component, the settings its columns get from the template. Choosing a
// component merges its own settings table into the template's lines; values
// go into the template at once. A page of the profile-template dialog, or a
// dialog of its own through DoModal.
class dlg_KolomSpecifiekeParameters : public QDialog {
public:
    static constexpr int resourceId = 221;
    static constexpr int componentenId = 1169;
    static constexpr int parametersId = 1168;
    static constexpr int waardeId = 1228;
    static constexpr int omschrijvingId = 1236;
    static constexpr int aanpassenId = 1237;
    static constexpr int okId = 1238;
    static constexpr int annulerenId = 1018;

    explicit dlg_KolomSpecifiekeParameters(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }
    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }

    int DoModal();
    void OnInitDialog();
    void OnComponentGekozen();
    void OnParameterGekozen();
    // The value field lost the focus.
    void OnWaardeVerlaten();
    // The table editor over the selected table parameter.
    void OnAanpassen();
    // The components whose values were set, as against those only chosen.
    const std::set<std::string>& GetBewerkteComponenten() const { return m_BewerkteComponenten; }

private:
    void Melding(const std::string& tekst);
    // Stores the selected parameter's line.
    void Bewaar();
    platform::MessageSink& Meldingen() { return m_pMeldingen ? *m_pMeldingen : m_EigenMeldingen; }

    QListWidget* m_pComponenten;
    QListWidget* m_pParameters;
    QLineEdit* m_pWaarde;
    QLineEdit* m_pOmschrijving;
    QPushButton* m_pAanpassen;
    QPushButton* m_pOk;
    QPushButton* m_pAnnuleren;

    std::string m_Component;
    kzlClass_DocIni* m_pInstellingen = nullptr;
    kzlClass_Definities* m_pDefinities = nullptr;
    long m_nCode = 0;
    // The selected parameter as stored: a table's separators do not survive
    // an edit field.
    KolomParameter m_Parameter;
    QString m_GetoondeWaarde;
    bool m_bZelfstandig = false;
    std::set<std::string> m_BewerkteComponenten;
    platform::MessageSink* m_pMeldingen = nullptr;
    platform::ui::MessageBoxSink m_EigenMeldingen;
};
