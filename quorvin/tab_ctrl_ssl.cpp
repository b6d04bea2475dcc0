/*
 * Shows callers' dialogs as tabs, keeping each page number as tab data and each page in a guarded
 * pointer for the hand-back on destruction.
 */
#include "quorvin/tab_ctrl_ssl.h"

#include <QDialog>
#include <QTabBar>

#include "platform/ui/embedded_dialog.h"
#include "platform/ui/qt_text.h"

CTabCtrlSSL::CTabCtrlSSL(QWidget* parent) : QTabWidget(parent) {}

CTabCtrlSSL::~CTabCtrlSSL() {
    // Pages still alive must leave before the base destructor deletes its children; pages deleted
    // earlier read as null.
    for (const QPointer<QDialog>& page : pages_) {
        if (page)
            platform::ui::releaseDialog(*page);
    }
}

int CTabCtrlSSL::AddSSLPage(const std::string& title, int pageNumber, QDialog* page) {
    if (!page)
        return -1;
    platform::ui::embedDialog(*page, *this);
    const int tab = addTab(page, platform::ui::toQString(title));
    tabBar()->setTabData(tab, pageNumber);
    pages_.emplace_back(page);
    return tab;
}

int CTabCtrlSSL::GetSSLPageNumber(int tab) const {
    return tab >= 0 && tab < count() ? tabBar()->tabData(tab).toInt() : -1;
}

QDialog* CTabCtrlSSL::GetSSLPage(int tab) const {
    return qobject_cast<QDialog*>(widget(tab));
}
