/*
 * Turns an F1 key press into an opened help page. The event filter catches the key and passes the
 * window to Open, which asks PathOf for the configured file or else the page PageOf finds for that
 * window. Failures end in one message box. The router sees only the events of objects it has been
 * installed on as a filter.
 */
#include "rorudoz/ui/help_router.h"

#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/paths.h"
#include "platform/process.h"

namespace {

// The dialogs with a page of their own; the others (prompts, messages, the
// find window, the about box) take the page of the window they belong to.
constexpr std::array<std::pair<const char*, const char*>, 16> pages{{
    {"CPatroviaDlg", "index.html"},
    {"CEenheidsvoorwaardenDlg", "eenheidsvoorwaarden.html"},
    {"CDatainterpretatieDlg", "eenheidsvoorwaarden.html"},
    {"CEenheidsvoorwaardeDlg", "eenheidsvoorwaarden.html"},
    {"CDeelvoorwaardeDlg", "eenheidsvoorwaarden.html"},
    {"CWeergavepatronenDlg", "weergavepatronen.html"},
    {"CRorudozDlg", "weergavepatronen.html"},
    {"CRorudozEenheidWeergaveDlg", "weergavepatronen.html"},
    {"CDataObjectenDlg", "data_objecten.html"},
    {"CDataObjectDlg", "data_objecten.html"},
    {"CWaardenlijstDlg", "data_objecten.html"},
    {"CCriteriumeenhedenDlg", "criteriumeenheden.html"},
    {"CCriteriumEenheidDlg", "criteriumeenheden.html"},
    {"CTekstomschrijvingDlg", "tekstomschrijving.html"},
    {"CDatarepresentatieDlg", "tekstomschrijving.html"},
    {"CDataTemplateDlg", "tekstomschrijving.html"},
}};

// Used when neither the window nor a parent of it is in the table.
constexpr const char* contentsPage = "index.html";

} // namespace

// Goes up from the running program: /opt/app/bin/prog gives /opt/app, and the share path is added
// to that. If the link cannot be read the path is empty and the result is relative, with no
// exception thrown.
std::filesystem::path HelpRouter::ShippedFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "share" / "varnholt" / "help" / "rorudoz";
}

// Compares the exact class name from the meta-object, so a dialog class that is renamed must be
// renamed in the table too, and a subclass does not match the entry of its base.
std::string HelpRouter::PageOf(const QWidget& window) {
    for (const QWidget* widget = &window; widget; widget = widget->parentWidget())
        for (const auto& [name, page] : pages)
            if (std::strcmp(widget->metaObject()->className(), name) == 0)
                return page;
    return contentsPage;
}

// The context is kept by reference and must outlive the router.
HelpRouter::HelpRouter(const LegendaContext& context, std::filesystem::path folder,
                       std::string helpFile, Opener opener)
    : context_(context), folder_(std::move(folder)), helpFile_(std::move(helpFile)),
      opener_(opener ? std::move(opener) : Opener(platform::openWithDesktop)) {}

// A setting that is relative, or that names no regular file, is passed over for the shipped page.
// The error code overload turns a failed lookup into false instead of an exception.
std::filesystem::path HelpRouter::PathOf(const QWidget& window) const {
    std::error_code error;
    const std::filesystem::path own = platform::toNativePath(helpFile_);
    if (own.is_absolute() && std::filesystem::is_regular_file(own, error))
        return own;
    return folder_ / PageOf(window);
}

void HelpRouter::Open(const QWidget& window) const {
    const std::filesystem::path path = PathOf(window);
    std::string problem;
    std::error_code error;
    // Checked beforehand so that a missing page gets a plain reason of its own, without starting
    // the opener.
    if (!std::filesystem::exists(path, error)) {
        problem = "het bestand bestaat niet";
    } else {
        // Success returns from inside the try, so the box below is reached only with a problem
        // filled in. Exceptions other than ProcessError pass on to the caller.
        try {
            opener_(path);
            return;
        } catch (const platform::ProcessError& failure) {
            problem = failure.what();
        }
    }
    context_.Say("Kan de help " + platform::toPathText(path) + " niet openen: " + problem + ".",
                 platform::Buttons::Ok, platform::Icon::Error);
}

// The event type is tested before the cast to a key event, and the widget test makes the later
// cast to QWidget valid.
bool HelpRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    Open(*static_cast<QWidget*>(watched)->window());
    // Reporting the event as handled stops F1 here, so it does not reach the widget as well.
    return true;
}
