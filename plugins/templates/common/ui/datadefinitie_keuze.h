#pragma once

#include <QDialog>
#include <string>

#include "plugins/templates/common/template_user_interface.h"

class QLineEdit;
class QListWidget;

// The choice of an alternative data definition: the keys of the offered
// definitions in list order, the first selected, with the description of the
// selected one beside it. OK keeps the choice, Annuleer clears it.
class dlg_DatadefinitieKeuze : public QDialog {
public:
    static constexpr int templateId = 208;
    static constexpr int lijstId = 216;
    static constexpr int omschrijvingId = 217;

    dlg_DatadefinitieKeuze(const DatadefinitieLijst& definities, const std::string& titel,
                           QWidget* parent = nullptr);

    // Null until a definition is selected, and after Annuleer.
    kzlClass_Datadefinitie* GetKeuze() const { return m_pKeuze; }

    void done(int result) override;

private:
    void SelectieGewijzigd();

    const DatadefinitieLijst& m_Definities;
    QListWidget* m_pLijst;
    QLineEdit* m_pOmschrijving;
    kzlClass_Datadefinitie* m_pKeuze = nullptr;
};
