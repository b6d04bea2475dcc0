#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "platform/ui/message_box_sink.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"
#include "talvenor/document/doc_ini.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class kzlClass_Definities;
class kzlClass_ProgrammaDatabase;

// Dialog 207 "Kolomweergave Specifieke Instellingen": the default settings
// of the column display components. Edits go into the registry at once; OK
// writes every component's settings in one transaction, Cancel puts the
// registry's lists back as they were.
class dlg_ActiveXSettings : public QDialog {
public:
    static constexpr int resourceId = 207;
    static constexpr int componentId = 1223;
    static constexpr int parametersId = 1169;
    static constexpr int waardeId = 1174;
    static constexpr int omschrijvingId = 1203;
    static constexpr int aanpassenId = 1225;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;

    // Edits a DD_STRING or DD_FILE value (unfolded); true on OK.
    using DatadefinitieBewerker =
        std::function<bool(const std::string& type, const std::string& titel, std::string& waarde)>;

    explicit dlg_ActiveXSettings(QWidget* parent = nullptr);

    void SetDatabase(kzlClass_ProgrammaDatabase* database) { m_pDatabase = database; }
    // Keeps a copy of the registry's lists for Cancel.
    void SetDefinities(kzlClass_Definities* definities);
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }
    // Dialog 212 by default.
    void SetDatadefinitieBewerker(DatadefinitieBewerker bewerker) {
        m_DatadefinitieBewerker = std::move(bewerker);
    }

    int DoModal();
    void OnInitDialog();
    void OnComponentGekozen();
    void OnParameterGekozen();
    void OnWaardeVerlaten();
    void OnAanpassen();
    // False when the save failed; the dialog stays open.
    bool OnOK();
    void reject() override;

private:
    void Bewaar(const std::string& waarde);
    platform::MessageSink& Meldingen() { return m_pMeldingen ? *m_pMeldingen : m_EigenMeldingen; }

    QComboBox* m_pComponent;
    QListWidget* m_pParameters;
    QLineEdit* m_pWaarde;
    QLineEdit* m_pOmschrijving;
    QPushButton* m_pAanpassen;

    std::string m_Component;
    kzlClass_ProgrammaDatabase* m_pDatabase = nullptr;
    long m_nCode = 0;
    KolomParameter m_Parameter;
    kzlClass_Definities* m_pDefinities = nullptr;
    ComponentParameterLijsten m_Reserve;
    bool m_bGewijzigd = false;
    platform::MessageSink* m_pMeldingen = nullptr;
    platform::ui::MessageBoxSink m_EigenMeldingen;
    DatadefinitieBewerker m_DatadefinitieBewerker;
};
