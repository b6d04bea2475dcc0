#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;

namespace delvo3 {

// "Foutenoverzicht": a check report, read-only, every line ending in CR LF
// and without tabs, with a button that copies it to the clipboard.
class cFoutenoverzichtDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDC_TEXT = 1122;
    static constexpr int IDC_COPY = 1123;

    cFoutenoverzichtDlg(std::string titel, std::string tekst, QWidget* parent = nullptr);
    // The report as the dialog shows it.
    static std::string Normaliseer(std::string tekst);
    void OnCopy();

    std::string m_sTitel;
    std::string m_sTekst;

private:
    QPlainTextEdit* m_pTekst;
};

} // namespace delvo3
