#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "platform/message_sink.h"

class QAbstractButton;
class QLineEdit;
class QPushButton;

// The title of the wizard and of its boxes.
inline constexpr const char* wizardTitel = "SetupWizard";

// A push button of a wizard page, named by its control id.
QPushButton* WizardKnop(const char* tekst, int id, QWidget* parent);

// A page of the setup wizard. It is initialised when it is first shown and
// writes its values into the template settings when the user leaves it and
// when the wizard stores; a page that was never shown stores nothing.
class wiz_Pagina : public QWidget {
public:
    // paginaNummer: the page's number for the first and last marks, 0 for none.
    wiz_Pagina(int paginaNummer, const char* titel, QWidget* parent = nullptr);

    int PaginaNummer() const { return m_nPaginaNummer; }
    QString Titel() const { return m_Titel; }
    void SetEerste(bool eerste) { m_bEerste = eerste; }
    void SetLaatste(bool laatste) { m_bLaatste = laatste; }
    bool IsEerste() const { return m_bEerste; }
    bool IsLaatste() const { return m_bLaatste; }
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }

    // The page is shown: the first time it is initialised.
    void Activeer();
    // The user leaves the page (or finishes on it): checks and stores; false
    // keeps the user on the page.
    virtual bool OnKillActive() { return StoreSettings(); }
    // Writes the page's values into the settings; true when they were stored.
    virtual bool StoreSettings() = 0;
    bool IsGeinitialiseerd() const { return m_bGeinitialiseerd; }

protected:
    virtual void OnInitDialog() {}
    virtual void OnSetActive() {}
    // A box over the page (a warning unless told otherwise).
    void Melding(const std::string& tekst, platform::Icon icoon = platform::Icon::Warning);

    // Control builders: the control id becomes the object name.
    static QLineEdit* MaakEdit(int id, QWidget* parent);
    static int LeesGetal(const QLineEdit& edit);
    static void ToonGetal(QLineEdit& edit, long waarde);
    static QString Tekst(const char* tekst);

private:
    int m_nPaginaNummer;
    QString m_Titel;
    bool m_bEerste = false;
    bool m_bLaatste = false;
    bool m_bGeinitialiseerd = false;
    platform::MessageSink* m_pMeldingen = nullptr;
};
