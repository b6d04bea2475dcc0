/*
 * Builds the About dialog in its constructor: icon, version and author box, a read-only history
 * text and an OK button, stacked in one vertical layout. The widgets are made without a parent and
 * get one when a layout takes them, so the dialog deletes them.
 */
#include "velto/ui/about_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "velto/taskbar_icon.h"
#include "velto/ui/velto_icons.h"
#include "velto/version.h"

kzlClass_AboutDialog::kzlClass_AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Velto - Informatie"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel;
    // Lets findChild locate the picture by name; renaming it breaks such lookups.
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(VeltoIcon(kzlClass_SetManager_TaskbarIcon::idleIcon).pixmap(32, 32));
    layout->addWidget(picture);
    auto* frame =
        new QGroupBox(QStringLiteral("Velto (Recordsets - Logische Tabellen - Formulieren )"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(new QLabel(platform::ui::toQString(AfxGetVeltoVersion())));
    frameLayout->addWidget(new QLabel(QStringLiteral("Auteur: het Velto-team\nIn opdracht van: de "
                                                     "gebruikers van de programmadatabase")));
    layout->addWidget(frame);
    auto* history = new QGroupBox(QStringLiteral("Specifieke versie informatie:"));
    auto* historyLayout = new QVBoxLayout(history);
    auto* text = new QPlainTextEdit(
        platform::ui::toQString("---\n" + AfxGetVeltoVersion() +
                                "\n---\n- Synchronisatie meldt rijen met sleutel 0\n"
                                "- Exports schermen hun tekens af\n"));
    text->setReadOnly(true);
    historyLayout->addWidget(text);
    layout->addWidget(history);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK only hides the dialog. It is not deleted, so whoever owns it still holds a valid pointer
    // afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
    layout->addWidget(buttons);
}
