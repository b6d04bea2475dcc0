/*
 * Lets the user pick a profile template by name and copies it into the dialog's own m_Template.
 * SetDefinities borrows the registry's list, DoModal fills the list box from it, and OnSelChange
 * makes the copy and shows the description. Copying happens on selection and not on OK, so a
 * caller must look at DoModal's result before using GetTemplate.
 */
#include "talvenor/shell/dialogs/gebruikers_template_dlg.h"

#include <QGroupBox>
#include <QPalette>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/edit.h"
#include "platform/ui/item_box.h"
#include "platform/ui/qt_text.h"
#include "talvenor/shell/dialogs/keuze_layout.h"

namespace {

constexpr const char* templateCaption = "Selecteer gebruikerstemplate";
constexpr const char* groepTekst = "Selecteer template";
// The parameter code under which OnSelChange asks a template for the text shown below the list.
constexpr int descriptionCode = -1;
// The design's list size, in dialog units.
constexpr QSize templateListUnits{160, 80};
constexpr int templateOmschrijvingHeight = 30;

} // namespace

CGebruikersTemplateDlg::CGebruikersTemplateDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(platform::ui::toQString(templateCaption));
    const platform::ui::DialogUnits units(font());
    auto* groep = new QGroupBox(platform::ui::toQString(groepTekst), this);
    m_List = new platform::ui::ListBox(platform::ui::ItemOrder::Sorted, groep);
    m_List->setObjectName(QString::number(listId));
    m_List->setMinimumSize(units.toPixels(templateListUnits));
    connect(m_List, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
    connect(m_List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    m_OmschrijvingEdit = new platform::ui::MultiLineEdit(groep);
    m_OmschrijvingEdit->setObjectName(QString::number(omschrijvingId));
    m_OmschrijvingEdit->setReadOnly(true);
    m_OmschrijvingEdit->setFixedHeight(units.vertical(templateOmschrijvingHeight));
    QPalette greyed = m_OmschrijvingEdit->palette();
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    m_OmschrijvingEdit->setPalette(greyed);

    auto* groepLayout = new QVBoxLayout(groep);
    groepLayout->addWidget(m_List, 1);
    groepLayout->addWidget(m_OmschrijvingEdit);
    auto* content = new QVBoxLayout;
    content->addWidget(groep);
    AddKeuzeButtons(*this, *content);
}

void CGebruikersTemplateDlg::SetDefinities(kzlClass_Definities* definities) {
    // Points into the definitions, which must therefore outlive the dialog's use of it. Null
    // definitions give an empty list.
    m_pTemplates = definities ? &definities->GetDocInis() : nullptr;
}

int CGebruikersTemplateDlg::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void CGebruikersTemplateDlg::OnInitDialog() {
    m_List->clear();
    if (m_pTemplates)
        for (const auto& docIni : *m_pTemplates)
            m_List->addString(docIni->GetNaam());
    if (m_List->count() > 0) {
        // Selecting the first row means that OK pressed at once already has a template; the direct
        // OnSelChange call does not depend on a change signal.
        m_List->setSelection(0);
        OnSelChange();
    }
    // Puts the keyboard on the list, so the arrow keys change the choice straight away.
    m_List->setFocus();
}

void CGebruikersTemplateDlg::OnSelChange() {
    const int selected = m_List->selection();
    if (selected != platform::ui::noItem && m_pTemplates) {
        // The list box is sorted, so a row number says nothing about the registry's order and the
        // template is found by name. With "Zuid" and "Noord" registered in that order, row 0 is
        // "Noord".
        const std::string naam = m_List->string(selected);
        for (const auto& docIni : *m_pTemplates) {
            if (docIni->GetNaam() != naam)
                continue;
            m_Template.Kopieer(*docIni);
            // Emptied first, so that the previous template's description cannot remain if the call
            // leaves the text alone.
            m_Omschrijving.clear();
            docIni->GetTekstParameter(descriptionCode, m_Omschrijving);
        }
    }
    m_OmschrijvingEdit->setContent(m_Omschrijving);
}
