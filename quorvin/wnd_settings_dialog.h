#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class PromptButtons;

// A modal settings sheet: a tree of pages beside the page that is chosen in
// it, with OK and Cancel. Pages are dialogs shown inside the sheet. When the
// sheet closes, every page gets accept() (OK) or reject() (Cancel), in the
// order the pages were added, so each page writes back its own part.
//
// The sheet owns its pages and deletes those left when it goes; a page may be
// deleted before the sheet.
class WndSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit WndSettingsDialog(QWidget* parent = nullptr);
    ~WndSettingsDialog() override;

    // `rootText` names the top of the page tree.
    void SetValues(const std::string& title, const std::string& rootText,
                   const std::string& okCaption, const std::string& cancelCaption);
    // The sheet's size, the tree's width (wider when a page name needs it), the
    // button row's height, the outer
    // margins (left, top, right, bottom), the gap between tree and page, the
    // gap above the buttons, the gap between buttons and the gap under the
    // page's title.
    void SetDimensions(QSize size, int treeWidth, int buttonHeight, int marginLeft, int marginTop,
                       int marginRight, int marginBottom, int treeGap, int buttonRowGap,
                       int buttonGap, int titleGap);

    // Makes a page of class Page, hangs it in the tree under `parentPage`
    // (or the top for none) and returns it for the caller to configure.
    template <class Page>
    Page* AddPage(const std::string& title, int dialogResource, QDialog* parentPage = nullptr) {
        auto* page = new Page();
        adoptPage(page, title, dialogResource, parentPage);
        return page;
    }

    // 1 when closed with OK, else 2. The first page shows unless another was chosen.
    int DoModal();

    void SetActivePage(QDialog* page);
    QDialog* GetActivePage() const;
    // The pages in the order they were added.
    std::vector<QDialog*> GetPages() const;

    void done(int result) override;

private:
    void adoptPage(QDialog* page, const std::string& title, int dialogResource,
                   QDialog* parentPage);
    QTreeWidgetItem* itemOf(const QDialog* page) const;
    void fitTree();
    void showItem(QTreeWidgetItem* item);

    QBoxLayout* outerLayout_;
    QBoxLayout* bodyLayout_;
    QBoxLayout* pageLayout_;
    QTreeWidget* tree_;
    QTreeWidgetItem* root_;
    QLabel* pageTitle_;
    QStackedWidget* pages_;
    PromptButtons* buttons_;
    int treeWidth_ = 0;
};
