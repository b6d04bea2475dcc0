/*
 * Turns a dialog into a child widget of a host and back. While it is embedded, an event filter on
 * the page catches Escape, Return and Enter before the dialog does and sends them to the
 * surrounding window.
 */
#include "platform/ui/embedded_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>

namespace platform::ui {
namespace {

// A dialog's own key handling would reject or accept the page itself.
class WindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto* page = static_cast<QWidget*>(watched);
        QWidget* parent = page->parentWidget();
        if (parent)
            QCoreApplication::sendEvent(parent->window(), event);
        // Handled here in either case, so the page's own key handling never sees these keys.
        return true;
    }
};

constexpr const char* filterName = "platform-embedded-dialog-keys";

} // namespace

void embedDialog(QDialog& page, QWidget& host) {
    // Qt hides a widget when its parent changes, so the page must be shown after this.
    page.setParent(&host, Qt::Widget);
    // The filter stays on the page after releaseDialog(), so embedding it again finds it by name
    // and adds no second one.
    if (!page.findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly)) {
        auto* keys = new WindowKeys(&page);
        keys->setObjectName(filterName);
        page.installEventFilter(keys);
    }
}

void releaseDialog(QDialog& page) {
    page.hide();
    page.setParent(nullptr, Qt::Dialog);
}

} // namespace platform::ui
