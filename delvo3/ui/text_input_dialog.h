#pragma once

#include "platform/message_sink.h"

#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace delvo3 {

// "Tekst invoer dialoog": a label and a free text to type.
class cTekstInvoerDlg : public QDialog {
    Q_OBJECT
public:
    explicit cTekstInvoerDlg(platform::MessageSink& meldingen, QWidget* parent = nullptr);
    // Shows the texts, runs the dialog and takes the text back on OK; a text
    // Delvo cannot keep is refused and the dialog stays.
    int DoModal();
    void accept() override;

    std::string m_sLabel;
    std::string m_sTekst;

private:
    platform::MessageSink& m_Meldingen;
    QLineEdit* m_pLabel;
    QPlainTextEdit* m_pTekst;
};

} // namespace delvo3
