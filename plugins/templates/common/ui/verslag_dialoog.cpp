/*
 * Builds the window for the closing report; the child widgets belong to the dialog and go with it.
 */
#include "plugins/templates/common/ui/verslag_dialoog.h"

#include "platform/ui/qt_text.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

dlg_Verslag::dlg_Verslag(const std::string& tekst, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(titel));
    auto* veld = new QPlainTextEdit(this);
    veld->setObjectName(QString::number(tekstId));
    // Set as plain text, so that a "<" in a message is shown and not read as markup.
    veld->setPlainText(platform::ui::toQString(tekst));
    // Each line of the report stays one line; a long one scrolls sideways.
    veld->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(veld);
    layout->addWidget(knoppen);
    // 281 x 206 dialog units.
    resize(560, 360);
}
