#pragma once

#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <string>
#include <vector>

// A tab control that shows one dialog page per tab. The pages stay their
// creator's: the control shows them and hands them back when it goes.
class CTabCtrlSSL : public QTabWidget {
    Q_OBJECT
public:
    explicit CTabCtrlSSL(QWidget* parent = nullptr);
    ~CTabCtrlSSL() override;

    // Adds a page already created by the caller as the last tab; returns the
    // tab's index, or -1 for no page.
    int AddSSLPage(const std::string& title, int pageNumber, QDialog* page);
    // The number a tab's page was added with, -1 for no such tab.
    int GetSSLPageNumber(int tab) const;
    QDialog* GetSSLPage(int tab) const;

private:
    std::vector<QPointer<QDialog>> pages_;
};
