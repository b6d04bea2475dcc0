#pragma once

#include <QDialog>
#include <QPointer>
#include <cstddef>
#include <string>

class QLabel;
class QProgressBar;

// The progress of a report over several locations: the location being laid
// out over a bar of the locations, and "Annuleren" to stop after the
// locations already done. While it shows, the window of the view it is
// placed over takes no clicks or keys.
class RapportVoortgang : public QDialog {
public:
    RapportVoortgang(std::size_t aantal, QWidget* over);
    ~RapportVoortgang() override;

    // Shows location nummer (from 1) and lets the window take clicks; false
    // once the user cancelled.
    bool Stap(std::size_t nummer, const std::string& id);
    bool IsGeannuleerd() const { return m_bGeannuleerd; }

private:
    QPointer<QWidget> m_pOver;
    bool m_bUitgezet = false;
    QLabel* m_pTekst;
    QProgressBar* m_pBalk;
    bool m_bGeannuleerd = false;
};
