#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>

#include "rorudoz/ui/legenda_context.h"

class QWidget;

// legenda's help: F1 in any of its windows opens the help page of the
// active dialog, from the help pages shipped with the program. A help file
// setting that names an existing file opens that file instead.
class HelpRouter : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const std::filesystem::path&)>;

    // The shipped pages beside an installed (or built) program.
    static std::filesystem::path ShippedFolder();
    // The page of a window: that of the nearest dialog, it or a parent, that
    // has one of its own; the contents page for the others.
    static std::string PageOf(const QWidget& window);

    // Opens with the desktop's opener unless told otherwise.
    HelpRouter(const LegendaContext& context, std::filesystem::path folder, std::string helpFile,
               Opener opener = {});

    // What help for the window opens.
    std::filesystem::path PathOf(const QWidget& window) const;
    // Opens it; a page that is missing or cannot be opened is said.
    void Open(const QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const LegendaContext& context_;
    std::filesystem::path folder_;
    std::string helpFile_;
    Opener opener_;
};
