#pragma once

#include <QImage>
#include <QWidget>

#include "talvenor/dialogs/wizard/header_instellingen.h"
#include "talvenor/dialogs/wizard/wiz_pagina.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;

// The live preview of the header: its text centred in the header font
// three times as large, the logo at the left.
class wiz_HeaderStatic : public QWidget {
public:
    explicit wiz_HeaderStatic(QWidget* parent = nullptr) : QWidget(parent) {}
    void Zet(const HeaderInstellingen& waarden);
    bool HeeftLogo() const { return !m_Logo.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HeaderInstellingen m_Waarden;
    QImage m_Logo;
};

// The header and footer page, of a profile in the setup wizard or of a
// report in the report settings: header text, logo and its height, fonts
// and footer text with a live preview. A profile chooses whether header and
// footer surround it or repeat on every printed page; a report has those
// radios disabled and sets the column-group title size instead.
class wiz_SetupHeader : public wiz_Pagina {
public:
    explicit wiz_SetupHeader(QWidget* parent = nullptr);

    // Profile mode: the settings are read when the page is first shown and
    // written by StoreSettings.
    void SetTemplate(kzlClass_DocIni* instellingen);
    // Report mode: the layout is read now and written back by OnOK.
    void SetRapportLayout(kzlClass_BoorstaatTemplate* layout);
    bool StoreSettings() override;
    void OnOK();
    // Leaving the page stores nothing: the wizard stores at the end.
    bool OnKillActive() override { return true; }

    const HeaderInstellingen& GetWaarden() const { return m_Waarden; }
    QLineEdit& GetKop() const { return *m_pKop; }
    QLineEdit& GetLogo() const { return *m_pLogo; }
    QLineEdit& GetLogoHoogte() const { return *m_pLogoHoogte; }
    QLineEdit& GetVoet() const { return *m_pVoet; }
    QLineEdit& GetKopGrootte() const { return *m_pKopGrootte; }
    QRadioButton& GetRondom() const { return *m_pRondom; }
    QRadioButton& GetElkePagina() const { return *m_pElkePagina; }
    const QGroupBox& GetKolomgroepKopjes() const { return *m_pGroepKop; }
    const wiz_HeaderStatic& GetVoorbeeld() const { return *m_pVoorbeeld; }
    const QTextEdit& GetVoetVoorbeeld() const { return *m_pVoetVoorbeeld; }

protected:
    void OnInitDialog() override;

private:
    void Toon();
    void VoorbeeldBijwerken();

    kzlClass_DocIni* m_pInstellingen = nullptr;
    kzlClass_BoorstaatTemplate* m_pLayout = nullptr;
    HeaderInstellingen m_Waarden;
    QRadioButton* m_pRondom;
    QRadioButton* m_pElkePagina;
    QLineEdit* m_pKop;
    QLineEdit* m_pLogo;
    QLineEdit* m_pLogoHoogte;
    QLineEdit* m_pVoet;
    QGroupBox* m_pGroepKop;
    QLineEdit* m_pKopGrootte;
    wiz_HeaderStatic* m_pVoorbeeld;
    QTextEdit* m_pVoetVoorbeeld;
};
