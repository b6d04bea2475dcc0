#pragma once

#include "platform/message_sink.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace delvo3 {

// Controls of the input dialog.
enum ToevoegenControl : int {
    IDC_TOEVOEGEN_WAARDE = 1044,
    IDC_TOEVOEGEN_VRAAG = 1047,
    IDC_TOEVOEGEN_OPTIE = 1087,
};

// "Toevoegen": the small dialog in which a key or a name is typed, with an
// optional check box ("Kopie invoegen" or "Diepte t.o.v. NAP"). The caller
// sets the texts, shows it (again after a refused entry, with the text typed
// last) and reads the outcome. A text Delvo cannot keep is refused at once.
class cToevoegenDlg : public QDialog {
    Q_OBJECT
public:
    explicit cToevoegenDlg(platform::MessageSink& meldingen, QWidget* parent = nullptr);

    void ToonKopieOptie() { m_bKopieOptie = true; }
    void ToonNapOptie(int* napOptie);
    // Fills the controls from the members, runs the dialog; m_nResultaat.
    int DoModal();
    void accept() override;
    void reject() override;

    QLineEdit* Waarde() const { return m_pWaarde; }
    QCheckBox* Optie() const { return m_pOptie; }

    std::string m_sTitel;
    std::string m_sWaarde;
    std::string m_sVraag;
    int m_nResultaat = 0;
    bool m_bKopieOptie = false;
    bool m_bNapOptie = false;
    int* m_pNapOptie = nullptr;
    bool m_bOptie = false;

private:
    platform::MessageSink& m_Meldingen;
    QLineEdit* m_pWaarde;
    QLabel* m_pVraag;
    QCheckBox* m_pOptie;
};

} // namespace delvo3
