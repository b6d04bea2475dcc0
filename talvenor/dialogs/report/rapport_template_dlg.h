#pragma once

#include <QDialog>

#include <memory>

#include "platform/ui/message_box_sink.h"
#include "talvenor/dialogs/report/rapport_template_beheer.h"

class QListWidget;
class QPushButton;

// "Rapport template instellen": the report templates of the program
// database. In manage mode the user makes, copies, edits and deletes them;
// in page mode (a tab of the profile-template dialog) it only offers the
// choice, without caption, editing buttons or OK.
class CRapportTemplateDlg : public QDialog {
public:
    enum Modus : int { beheren = 1, pagina = 3 };

    CRapportTemplateDlg(kzlClass_SetManager& database, kzlClass_Definities& definities,
                        int modus = beheren, QWidget* parent = nullptr);
    ~CRapportTemplateDlg() override;

    // The row whose name begins with this text is selected (default "standaard").
    void SetVoorkeur(const std::string& naam);
    // The registry's template of the selected row, and the row's id; null
    // and -1 without a selection.
    kzlClass_BoorstaatTemplate* GetGeselecteerdeTemplate() const;
    long GetGeselecteerdId() const;

    QListWidget& GetLijst() const { return *m_pLijst; }
    QPushButton& GetKnop(const char* tekst) const;

private:
    void Selecteer(int rij);
    void VulLijst(int selectie);
    std::optional<std::string> VraagNaam();
    bool Bewerk(kzlClass_BoorstaatTemplate& templ);

    kzlClass_Definities& m_Definities;
    platform::ui::MessageBoxSink m_Meldingen;
    RapportTemplateBeheer m_Beheer;
    QListWidget* m_pLijst;
    std::vector<QPushButton*> m_Knoppen;
};
