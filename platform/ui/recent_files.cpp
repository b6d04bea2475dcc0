/*
 * Keeps a bounded list of paths in memory, newest first, and mirrors it in numbered settings
 * entries. The constructor reads the entries once; after that add() and remove() change the list
 * and have store() rewrite every number. The menu is filled from memory alone.
 */
#include "platform/ui/recent_files.h"

#include <QMenu>
#include <algorithm>

#include "platform/ui/qt_text.h"

namespace platform::ui {
namespace {

constexpr const char* emptyMenuText = "Recente bestanden";
// Longer paths lose their middle in the menu.
constexpr qsizetype shownPathLength = 60;

std::string keyOf(int number) {
    return "File" + std::to_string(number);
}

QString shownPath(const QString& path) {
    if (path.size() <= shownPathLength)
        return path;
    // The 3 is the length of "...": (60 - 3) / 2 gives 28, so a longer path shows as 28 + 3 + 28 =
    // 59 characters.
    const qsizetype kept = (shownPathLength - 3) / 2;
    return path.left(kept) + "..." + path.right(kept);
}

} // namespace

RecentFiles::RecentFiles(SettingsStore& settings, int capacity, std::string section)
    : settings_(settings), capacity_(std::max(capacity, 0)), section_(std::move(section)) {
    // Empty numbers and repeated paths are passed over, so the list closes up in memory; the
    // settings keep their gaps until the next store().
    for (int number = 1; number <= capacity_; ++number) {
        const std::string path = settings_.path(section_, keyOf(number));
        if (!path.empty() && std::find(files_.begin(), files_.end(), path) == files_.end())
            files_.push_back(path);
    }
}

void RecentFiles::add(const std::string& path) {
    if (capacity_ == 0 || path.empty())
        return;
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > std::size_t(capacity_))
        files_.resize(capacity_);
    store();
}

void RecentFiles::remove(const std::string& path) {
    if (std::erase(files_, path) > 0)
        store();
}

void RecentFiles::store() const {
    for (int number = 1; number <= capacity_; ++number) {
        const std::size_t index = std::size_t(number - 1);
        // Numbers past the end of the list are removed, otherwise a path taken out would be read
        // back at the next start.
        if (index < files_.size())
            settings_.setText(section_, keyOf(number), files_[index]);
        else
            settings_.remove(section_, keyOf(number));
    }
}

void RecentFiles::fillMenu(QMenu& menu, const std::function<void(const std::string&)>& open) const {
    menu.clear();
    if (files_.empty()) {
        menu.addAction(QString::fromUtf8(emptyMenuText))->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const std::string path = files_[i];
        QString label = shownPath(toQString(path));
        // Qt takes a single "&" as a shortcut mark. Doubling comes after shortening, so the cut
        // cannot split a pair.
        label.replace('&', QStringLiteral("&&"));
        // The path goes in last, so a "%1" within it is not taken for a place to fill.
        QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        action->setToolTip(toQString(path));
        // The action holds its own copies of the callback and the path, so later changes to the
        // list do not affect it.
        QObject::connect(action, &QAction::triggered, &menu, [open, path] { open(path); });
    }
}

} // namespace platform::ui
