/*
 * Maps an icon number to a stock picture of the application's current style, so icons follow the
 * desktop's look; a number without a case of its own gets the network-drive picture.
 */
#include "velto/ui/velto_icons.h"

#include <QApplication>
#include <QStyle>

#include "velto/taskbar_icon.h"

QIcon VeltoIcon(unsigned id) {
    QStyle* style = QApplication::style();
    switch (id) {
    case kzlClass_SetManager_TaskbarIcon::connectingIcon:
        return style->standardIcon(QStyle::SP_BrowserReload);
    case kzlClass_SetManager_TaskbarIcon::queryIcon:
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case kzlClass_SetManager_TaskbarIcon::statementIcon:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    default:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    }
}
