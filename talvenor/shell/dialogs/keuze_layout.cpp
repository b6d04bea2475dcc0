/*
 * Builds the button row of a choice dialog and installs the dialog's main layout around it. The
 * dialog must not have a layout yet, and the content layout must be allocated with new, because
 * the main layout takes ownership of it.
 */
#include "talvenor/shell/dialogs/keuze_layout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

void AddKeuzeButtons(QDialog& dialog, QLayout& content) {
    auto* ok = new QPushButton(platform::ui::toQString("&OK"), &dialog);
    ok->setObjectName("1");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* annuleer = new QPushButton(platform::ui::toQString("&Annuleer"), &dialog);
    annuleer->setObjectName("2");
    QObject::connect(annuleer, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(annuleer);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(&content);
    layout->addLayout(buttons);
}
