#pragma once

#include <QDialog>
#include <string>

#include "platform/ui/message_box_sink.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class dlg_KolomSpecifiekeParameters;
class dlg_TemplateParameters;
class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// Dialog 219 "Profiel template definiëren": the name and description of a
// new profile template (mode 0) or of an existing one (mode 1), with three
// pages: its parameters, its column-specific parameters and its report
// template. OK writes the settings into the program database; it stays
// disabled until a report template is chosen.
class dlg_ProfielTemplate : public QDialog {
public:
    static constexpr int resourceId = 219;
    static constexpr int naamId = 1234;
    static constexpr int omschrijvingId = 1173;
    static constexpr int tabsId = 1233;
    static constexpr int rapportLijstId = 1250;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;
    static constexpr int nieuw = 0;
    static constexpr int wijzig = 1;

    explicit dlg_ProfielTemplate(QWidget* parent = nullptr);

    void SetDatabase(kzlClass_ProgrammaDatabase* database) { m_pDatabase = database; }
    void SetMode(int mode) { m_nMode = mode; }
    void SetDefinities(kzlClass_Definities* definities);
    void SetTemplate(kzlClass_DocIni* instellingen);
    // The database index of the template's row (mode 1).
    void SetSecondaryDatabase(long database);
    void SetMeldingen(platform::MessageSink* meldingen);

    // 1 when the template was written, 2 after a cancel.
    int DoModal();
    void OnInitDialog();
    // OK: false when nothing was written and the dialog stays open.
    bool OnOK();
    long GetTemplateId() const { return m_nTemplateId; }
    dlg_TemplateParameters& ParameterPagina() { return *m_pParameters; }
    dlg_KolomSpecifiekeParameters& KolomPagina() { return *m_pKolommen; }

private:
    void VulRapporten();
    void OnRapportGekozen();
    platform::MessageSink& Meldingen() { return m_pMeldingen ? *m_pMeldingen : m_EigenMeldingen; }

    QLineEdit* m_pNaam;
    QPlainTextEdit* m_pOmschrijving;
    QTabWidget* m_pTabs;
    dlg_TemplateParameters* m_pParameters;
    dlg_KolomSpecifiekeParameters* m_pKolommen;
    QListWidget* m_pRapporten;
    QPushButton* m_pOk;

    kzlClass_ProgrammaDatabase* m_pDatabase = nullptr;
    kzlClass_Definities* m_pDefinities = nullptr;
    kzlClass_DocIni* m_pInstellingen = nullptr;
    platform::MessageSink* m_pMeldingen = nullptr;
    platform::ui::MessageBoxSink m_EigenMeldingen;
    int m_nMode = nieuw;
    long m_nDatabase = 1;
    long m_nTemplateId = 0;
    // The report template to select: the first whose name begins with it.
    std::string m_Rapport = "standaard";
    long m_nRapportId = 0;
};
