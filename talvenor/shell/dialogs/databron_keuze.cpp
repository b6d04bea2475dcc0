/*
 * Shows the import templates in a list with the description of the selected one below it. DoModal
 * refills the list, runs the dialog and drops the choice unless it ended with OK. List rows carry
 * the template's address as their item value, and OnSelChange turns it back into m_pTemplate, so
 * the definitions must keep their templates alive while the dialog and its result are in use.
 */
#include "talvenor/shell/dialogs/databron_keuze.h"

#include <QPalette>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/edit.h"
#include "platform/ui/item_box.h"
#include "platform/ui/qt_text.h"
#include "talvenor/shell/dialogs/keuze_layout.h"

namespace {

constexpr const char* databronCaption = "Databron keuze";
// The design's sizes, in dialog units.
constexpr QSize databronListUnits{180, 70};
constexpr int databronOmschrijvingHeight = 40;

} // namespace

dlg_DatabronKeuze::dlg_DatabronKeuze(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(platform::ui::toQString(databronCaption));
    const platform::ui::DialogUnits units(font());
    m_List = new platform::ui::ListBox(platform::ui::ItemOrder::AsInserted, this);
    m_List->setObjectName(QString::number(listId));
    m_List->setMinimumSize(units.toPixels(databronListUnits));
    // The list stays empty until OnInitDialog, so OnSelChange does not run before the description
    // box below exists.
    connect(m_List, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
    connect(m_List, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    m_OmschrijvingEdit = new platform::ui::MultiLineEdit(this);
    m_OmschrijvingEdit->setObjectName(QString::number(omschrijvingId));
    m_OmschrijvingEdit->setReadOnly(true);
    m_OmschrijvingEdit->setFixedHeight(units.vertical(databronOmschrijvingHeight));
    QPalette greyed = m_OmschrijvingEdit->palette();
    // Gives the text area the window's background colour, so that it looks like a field that
    // cannot be edited.
    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
    m_OmschrijvingEdit->setPalette(greyed);

    auto* content = new QVBoxLayout;
    content->addWidget(m_List, 1);
    content->addWidget(m_OmschrijvingEdit);
    AddKeuzeButtons(*this, *content);
}

int dlg_DatabronKeuze::DoModal() {
    OnInitDialog();
    // However the dialog was left without OK, nothing is chosen.
    const int result = platform::ui::runModal(*this);
    if (result != platform::ui::DialogOk)
        m_pTemplate = nullptr;
    return result;
}

void dlg_DatabronKeuze::OnInitDialog() {
    m_List->clear();
    if (m_pDefinities) {
        for (kzlClass_Template* databron : m_pDefinities->GetTemplates()) {
            // A filter of 0 lets all templates through; any other value keeps those whose GetObj19
            // is not 0.
            if (m_Filter == 0 || databron->GetObj19() != 0)
                m_List->setItemValue(m_List->addString(databron->GetNaam()),
                                     reinterpret_cast<std::intptr_t>(databron));
        }
    }
    m_List->setSelection(m_List->count() > 0 ? 0 : platform::ui::noItem);
    // Called directly because Qt signals a row change only when the row really differs. With an
    // empty list this also clears a template left from an earlier run.
    OnSelChange();
}

void dlg_DatabronKeuze::OnSelChange() {
    const int selected = m_List->selection();
    m_pTemplate = selected == platform::ui::noItem
                      ? nullptr
                      : reinterpret_cast<kzlClass_Template*>(m_List->itemValue(selected));
    m_Omschrijving = m_pTemplate ? m_pTemplate->GetOmschrijving() : std::string();
    m_OmschrijvingEdit->setContent(m_Omschrijving);
}
