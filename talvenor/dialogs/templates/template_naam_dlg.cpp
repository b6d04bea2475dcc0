/*
 * Asks for a name and stays open until it holds more than blanks or the user cancels. The OK
 * button closes the dialog only when OnOK returns true; a refusal shows a message and puts the
 * focus back in the field. GetNaam gives the text of the last OK press.
 */
#include "talvenor/dialogs/templates/template_naam_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"

namespace {
const char* const verplicht = "De naam voor de nieuwe template moet verplicht ingevuld worden";
constexpr int editBreedte = 150;
} // namespace

dlg_TemplateNaam::dlg_TemplateNaam(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(platform::ui::toQString("Template naam"));
    m_pNaam = new QLineEdit(this);
    m_pNaam->setObjectName(QString::number(naamId));
    // Dialog units follow the font, so the field grows along with larger text.
    m_pNaam->setMinimumWidth(platform::ui::DialogUnits(font()).horizontal(editBreedte));
    auto* ok = new QPushButton(platform::ui::toQString("&OK"), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(platform::ui::toQString("&Annuleer"), this);
    annuleren->setObjectName(QString::number(annulerenId));
    auto* form = new QFormLayout;
    form->addRow(platform::ui::toQString("Naam:"), m_pNaam);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (OnOK())
            accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

int dlg_TemplateNaam::DoModal() {
    m_pNaam->setFocus();
    return platform::ui::runModal(*this);
}

bool dlg_TemplateNaam::OnOK() {
    // Stored before the check and without trimming: " abc " is accepted and keeps its blanks, and
    // a refused name stays here too. Callers should therefore go by the result of DoModal before
    // using GetNaam.
    m_Naam = platform::ui::fromQString(m_pNaam->text());
    if (!TrimStr(m_Naam).empty())
        return true;
    // Used only when no sink was set. The cast gives both branches of the conditional the same
    // type.
    platform::ui::MessageBoxSink eigen(this);
    (m_pMeldingen ? *m_pMeldingen : static_cast<platform::MessageSink&>(eigen))
        .show(verplicht, "Template naam", platform::Buttons::Ok, platform::Icon::Information);
    m_pNaam->setFocus();
    return false;
}
