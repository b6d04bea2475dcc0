#pragma once

#include <QDialog>
#include <cstdint>
#include <map>

#include "plugins/templates/common/reading_frame.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

// The reading window of the import templates: runs the frame's checks, opens
// the objects 250 ms after it shows and then reads one object per turn of the
// event loop, showing the frame's texts and progress. Annuleer asks first and
// is honoured between two objects.
class dlg_LeesVenster : public QDialog, public ReadingView {
public:
    static constexpr int templateId = 203;
    static constexpr int voortgangId = 208;
    static constexpr int startVertraging = 250; // ms
    static constexpr int stapVertraging = 10;   // ms

    dlg_LeesVenster(ReadingFrame& kader, TemplateUserInterface& ui, QWidget* parent = nullptr);
    ~dlg_LeesVenster() override;

    // Checks, reads, shows the report; the frame's status.
    std::int32_t Voer();

    void ZetTekst(int veld, const std::string& tekst) override;
    void ZetVoortgang(int bereik, int positie) override;
    void Verversen() override;

    void reject() override;

private:
    void OnTimer();

    ReadingFrame& m_Kader;
    TemplateUserInterface& m_Ui;
    QTimer* m_pTimer;
    std::map<int, QLineEdit*> m_Velden;
    QLabel* m_pBronLabel;
    QProgressBar* m_pVoortgang;
    bool m_bGeopend = false;
};
