#pragma once

#include <QDialog>
#include <string>

#include "platform/ui/message_box_sink.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// Dialog 195 "Profiel template instellen": the profile templates of the
// program databases, with Nieuw (a copy of "standaard"), Kopieer, Wijzig
// and Verwijder. The definition dialog writes new and changed templates;
// this dialog deletes them and keeps the registry's settings in step.
class dlg_ProfielTemplates : public QDialog {
public:
    static constexpr int resourceId = 195;
    static constexpr int lijstId = 1168;
    static constexpr int omschrijvingId = 217;
    static constexpr int nieuwId = 1198;
    static constexpr int kopieerId = 1200;
    static constexpr int wijzigId = 1199;
    static constexpr int verwijderId = 1016;
    static constexpr int okId = 1;

    explicit dlg_ProfielTemplates(QWidget* parent = nullptr);

    void SetDatabase(kzlClass_ProgrammaDatabase* database) { m_pDatabase = database; }
    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    // Who answers the boxes of this dialog and the ones it opens.
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }

    int DoModal();
    void OnInitDialog();
    // Fills the list and selects the template of that name, else the first.
    void VulLijst(const std::string& selectie = {});
    void OnSelchangeTemplates();
    void OnNieuw();
    void OnKopieer();
    void OnWijzig();
    void OnVerwijder();

private:
    void NieuweTemplate(const std::string& bron);
    platform::MessageSink& Meldingen() { return m_pMeldingen ? *m_pMeldingen : m_EigenMeldingen; }
    long GeselecteerdeDatabase() const;

    QListWidget* m_pLijst;
    QPlainTextEdit* m_pOmschrijving;
    QPushButton* m_pWijzig;
    QPushButton* m_pVerwijder;

    std::string m_Geselecteerd;
    kzlClass_ProgrammaDatabase* m_pDatabase = nullptr;
    kzlClass_Definities* m_pDefinities = nullptr;
    platform::MessageSink* m_pMeldingen = nullptr;
    platform::ui::MessageBoxSink m_EigenMeldingen;
};
