/*
 * Shows the sounding lines in a list and makes a choice from the text of the current line. The
 * constructor fills the list once and each click on the check box fills it anew. The OK button and
 * a double click both end in Ok(), which stores the choice before it accepts the dialog.
 */
#include "plugins/templates/tarvik-common/ui/sondering_keuze_dialoog.h"

#include "platform/ui/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::fromQString;
using platform::ui::toQString;

dlg_KiesSondering::dlg_KiesSondering(kzlClass_SetManager& verbinding, QWidget* parent)
    : QDialog(parent), m_Verbinding(verbinding), m_pLijst(new QListWidget(this)),
      m_pImport(new QCheckBox(QStringLiteral("Import omgeving"), this)) {
    setWindowTitle(QStringLiteral("Kies \"sondering\""));
    m_pLijst->setObjectName(QString::number(lijstId));
    m_pImport->setObjectName(QString::number(importId));

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* ok = knoppen->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(okId));
    knoppen->addButton(QStringLiteral("&Annuleer"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] { Ok(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pLijst, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
    // Unticking the box also comes here and queries the soundings again, because the list was
    // emptied when it was ticked.
    connect(m_pImport, &QCheckBox::clicked, this, [this] { Vul(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sondering"), this));
    layout->addWidget(m_pLijst);
    layout->addWidget(m_pImport);
    layout->addWidget(knoppen);
    resize(260, 380);
    Vul();
}

void dlg_KiesSondering::Vul() {
    m_pLijst->clear();
    if (!m_pImport->isChecked())
        for (const std::string& regel : TarvikSonderingRegels(m_Verbinding))
            m_pLijst->addItem(toQString(regel));
    m_pLijst->setCurrentRow(0);
}

void dlg_KiesSondering::Ok() {
    // With the box ticked or without soundings there is no current line; OK still accepts and
    // makes the choice from an empty text.
    const QListWidgetItem* regel = m_pLijst->currentItem();
    m_Keuze = TarvikSonderingKeuzeVan(regel ? fromQString(regel->text()) : std::string());
    accept();
}
