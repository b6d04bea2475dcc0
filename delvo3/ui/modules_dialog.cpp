/*
 * Lists the external modules from the settings and records which one to start and whether to pass
 * parameters. It starts nothing itself: the caller reads m_sModule and m_bParameters after the
 * dialog closes. The settings are used only during construction and may be null.
 */
#include "delvo3/ui/modules_dialog.h"

#include "delvo3/app/settings.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

cModulesDlg::cModulesDlg(const cInstellingen* instellingen, QWidget* parent)
    : QDialog(parent), m_pLijst(new QListWidget), m_pStarten(new QPushButton("&Starten")),
      m_pParameters(new QCheckBox("Parameters doorgeven")) {
    setWindowTitle("Delvo 3.2 modules");
    auto* layout = new QVBoxLayout(this);
    m_pLijst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(160, 80)));
    layout->addWidget(m_pLijst);
    m_pParameters->setChecked(m_bParameters);
    layout->addWidget(m_pParameters);
    auto* knoppen = new QHBoxLayout;
    auto* annuleer = new QPushButton("&Annuleer");
    m_pStarten->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(m_pStarten);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(m_pStarten, &QPushButton::clicked, this, &cModulesDlg::OnOK);
    connect(annuleer, &QPushButton::clicked, this, &cModulesDlg::reject);
    connect(m_pLijst, &QListWidget::itemDoubleClicked, this, &cModulesDlg::OnOK);

    // Stays disabled when there are no settings or no modules.
    m_pStarten->setEnabled(false);
    if (instellingen != nullptr) {
        for (const std::string& module : instellingen->m_Modules) {
            // An entry is split at its first semicolon and only the part behind it is shown:
            // "a;Kaart" gives "Kaart". Entries without a semicolon are left out.
            const auto scheiding = module.find(';');
            if (scheiding != std::string::npos) {
                m_pLijst->addItem(platform::ui::toQString(module.substr(scheiding + 1)));
            }
        }
        m_pStarten->setEnabled(!instellingen->m_Modules.empty());
    }
    // On an empty list this selects nothing, and currentItem stays null.
    m_pLijst->setCurrentRow(0);
}

void cModulesDlg::OnOK() {
    const QListWidgetItem* gekozen = m_pLijst->currentItem();
    // Without a current row the name becomes empty, the same value that cancelling gives.
    m_sModule = gekozen != nullptr ? platform::ui::fromQString(gekozen->text()) : std::string();
    m_bParameters = m_pParameters->isChecked();
    accept();
}

// Clears only the name; m_bParameters keeps its value, since only OnOK takes over the check box.
void cModulesDlg::reject() {
    m_sModule.clear();
    QDialog::reject();
}

} // namespace delvo3
