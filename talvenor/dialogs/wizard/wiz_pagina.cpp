/*
 * Shared behaviour of the wizard pages: first-time set-up against each later showing, message
 * boxes, and the conversion between edit fields and numbers.
 */
#include "talvenor/dialogs/wizard/wiz_pagina.h"

#include <QLineEdit>
#include <QPushButton>

#include "framework/helpers/conversion_helpers.h"
#include "platform/ui/qt_text.h"

wiz_Pagina::wiz_Pagina(int paginaNummer, const char* titel, QWidget* parent)
    : QWidget(parent), m_nPaginaNummer(paginaNummer), m_Titel(Tekst(titel)) {}

void wiz_Pagina::Activeer() {
    if (!m_bGeinitialiseerd) {
        // Set before the call, so IsGeinitialiseerd already answers true to code that runs inside
        // OnInitDialog.
        m_bGeinitialiseerd = true;
        OnInitDialog();
    }
    OnSetActive();
}

void wiz_Pagina::Melding(const std::string& tekst, platform::Icon icoon) {
    // Without a sink from SetMeldingen the message is dropped and the page carries on.
    if (m_pMeldingen)
        m_pMeldingen->show(tekst, wizardTitel, platform::Buttons::Ok, icoon);
}

QLineEdit* wiz_Pagina::MaakEdit(int id, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // The id as decimal text is the object name by which findChild can find the control.
    edit->setObjectName(QString::number(id));
    return edit;
}

int wiz_Pagina::LeesGetal(const QLineEdit& edit) {
    return StrToInt(platform::ui::fromQString(edit.text()));
}

void wiz_Pagina::ToonGetal(QLineEdit& edit, long waarde) {
    edit.setText(platform::ui::toQString(LongToStr(waarde)));
}

QString wiz_Pagina::Tekst(const char* tekst) {
    return platform::ui::toQString(tekst);
}

QPushButton* WizardKnop(const char* tekst, int id, QWidget* parent) {
    auto* knop = new QPushButton(platform::ui::toQString(tekst), parent);
    knop->setObjectName(QString::number(id));
    return knop;
}
