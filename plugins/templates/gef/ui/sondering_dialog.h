#pragma once

#include <QDialog>
#include <cstdint>
#include <map>

#include "plugins/templates/gef/sondering_lezer.h"

class QLineEdit;
class QProgressBar;
class QTimer;

// The reading window of the Sondix template: runs the reader's checks, then
// reads every file from one timer shot 250 ms after it opens, showing the
// reader's texts and progress. Annuleer asks first and counts only before
// the shot: the reading itself runs without a turn of the event loop.
class dlg_GetSonderingData : public QDialog, public SonderingWeergave {
public:
    static constexpr int templateId = 203;
    static constexpr int voortgangId = 208;
    static constexpr int startVertraging = 250; // ms

    dlg_GetSonderingData(SonderingLezer& lezer, SondixUserInterface& ui, QWidget* parent = nullptr);
    ~dlg_GetSonderingData() override;

    // Checks, reads, shows the report of files not read; the reader's status.
    std::int32_t Voer();

    void ZetTekst(int veld, const std::string& tekst) override;
    void ZetVoortgang(int bereik, int positie) override;
    void StapVoortgang() override;
    void Verversen() override;

    void reject() override;

private:
    void OnTimer();

    SonderingLezer& m_Lezer;
    SondixUserInterface& m_Ui;
    QTimer* m_pTimer;
    std::map<int, QLineEdit*> m_Velden;
    QProgressBar* m_pVoortgang;
};
