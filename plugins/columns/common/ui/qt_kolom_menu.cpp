/*
 * Builds a Qt popup menu from a list of items, runs it at a point of the target window and returns
 * whether it was shown, with the id picked. Each action carries its id as data, from which the
 * answer is read; 0 means the menu was closed without a choice.
 */
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/ui/qt_text.h"
#include "plugins/columns/common/column_cells.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <map>

KolomMenuKeuze ToonQtKolomMenu(void* venster, platform::Point punt,
                               const std::vector<KolomMenuItem>& items) {
    QWidget* doel = kolom_cell::Object<kolom_weergave::set_tag::targetWindow>(venster);
    if (!doel || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    QMenu menu(doel);
    std::map<std::string, QMenu*> popups;
    for (const KolomMenuItem& item : items) {
        QMenu* ouder = &menu;
        if (!item.popup.empty()) {
            // Items naming the same popup share one submenu, made at the first of them.
            QMenu*& popup = popups[item.popup];
            if (!popup)
                popup = menu.addMenu(platform::ui::toQString(item.popup));
            ouder = popup;
        }
        if (item.id == kolomMenuScheiding) {
            ouder->addSeparator();
            continue;
        }
        QAction* actie = ouder->addAction(platform::ui::toQString(item.tekst));
        actie->setData(item.id);
        actie->setCheckable(item.aangevinkt);
        actie->setChecked(item.aangevinkt);
    }
    const QAction* gekozen = menu.exec(doel->mapToGlobal(QPoint(punt.x, punt.y)));
    return {true, gekozen ? gekozen->data().toInt() : 0};
}
