#pragma once

#include <QWidget>

#include <QImage>

#include "talvenor/dialogs/report/header_instellingen.h"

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

// The header and footer page of the report settings: header text, logo
// and its height, fonts, footer text and the column-group title size. The
// mode radios belong to profiles and are shown disabled.
class wiz_SetupHeader : public QWidget {
public:
    explicit wiz_SetupHeader(QWidget* parent = nullptr);

    // Reads the layout; OnOK writes it back.
    void SetRapportLayout(kzlClass_BoorstaatTemplate* layout);
    void OnOK();

    const HeaderInstellingen& GetWaarden() const { return m_Waarden; }
    QLineEdit& GetKop() const { return *m_pKop; }
    QLineEdit& GetLogo() const { return *m_pLogo; }
    QLineEdit& GetLogoHoogte() const { return *m_pLogoHoogte; }
    QLineEdit& GetVoet() const { return *m_pVoet; }
    QLineEdit& GetKopGrootte() const { return *m_pKopGrootte; }
    QRadioButton& GetElkePagina() const { return *m_pElkePagina; }
    const wiz_HeaderStatic& GetVoorbeeld() const { return *m_pVoorbeeld; }

private:
    void VoorbeeldBijwerken();

    kzlClass_BoorstaatTemplate* m_pLayout = nullptr;
    HeaderInstellingen m_Waarden;
    QLineEdit* m_pKop;
    QLineEdit* m_pLogo;
    QLineEdit* m_pLogoHoogte;
    QLineEdit* m_pVoet;
    QLineEdit* m_pKopGrootte;
    QRadioButton* m_pElkePagina;
    wiz_HeaderStatic* m_pVoorbeeld;
    QTextEdit* m_pVoetVoorbeeld;
};
