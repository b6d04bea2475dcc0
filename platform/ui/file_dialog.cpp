/*
 * Runs Qt's file dialog with filters made from the old filter strings and returns the chosen names
 * as path texts. The public choosers differ only in the file mode, default extension and overwrite
 * question they pass to runFileDialog(); those for one file take the front of its list. An empty
 * list stands for Cancel throughout.
 */
#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "platform/ui/qt_text.h"

namespace platform::ui {
namespace {

// Qt separates patterns with spaces, and its "*.*" would leave out names without a dot: "*.abm;
// *.*" becomes "*.abm *".
QString patternsOf(const QString& patterns) {
    QStringList list = patterns.split(';', Qt::SkipEmptyParts);
    for (QString& pattern : list) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return list.join(' ');
}

// Qt reads the patterns from the last parentheses of a filter, so the label's
// own "(*.abm)" goes and the real patterns take its place.
QString labelOf(const QString& display) {
    // Only the last pair of parentheses goes, with the spaces around it: "Tekst (oud) (*.txt)"
    // keeps "Tekst (oud)".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(display).remove(trailingPatterns).trimmed();
}

// Every file dialog of the suite: the names chosen as path texts, all by one
// conversion, in which a backslash is a letter of a name as on this system.
std::vector<std::string> runFileDialog(QWidget* parent, const std::string& caption,
                                       std::string_view filter, const std::string& startPath,
                                       QFileDialog::FileMode fileMode,
                                       const std::string& defaultExtension,
                                       AskBeforeReplacing ask = AskBeforeReplacing::yes) {
    QFileDialog dialog(parent, toQString(caption), toQString(startPath));
    // Set before the other properties, as Qt asks for this option, because it decides which dialog
    // they apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    // AnyFile, which lets the user name a file that does not exist yet, is the mode for saving;
    // the other modes open.
    dialog.setAcceptMode(fileMode == QFileDialog::AnyFile ? QFileDialog::AcceptSave
                                                          : QFileDialog::AcceptOpen);
    dialog.setFileMode(fileMode);
    // The option is a negative one: it is on when no question is wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, ask == AskBeforeReplacing::no);
    const QStringList filters = nameFilters(filter);
    // Without filters Qt's default stays, which shows every file.
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!defaultExtension.empty())
        dialog.setDefaultSuffix(toQString(defaultExtension));
    std::vector<std::string> chosen;
    if (dialog.exec() != QDialog::Accepted)
        return chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(pathTextFromChosenFile(file));
    return chosen;
}

std::optional<std::string> firstChosen(std::vector<std::string> chosen) {
    return chosen.empty() ? std::nullopt : std::optional(std::move(chosen.front()));
}

} // namespace

QStringList nameFilters(std::string_view filter) {
    const QStringList parts = toQString(filter).split('|');
    QStringList filters;
    // Parts go in pairs of label and patterns. "A (*.a)|*.a||" splits into "A (*.a)", "*.a", ""
    // and "", so the second round meets an empty label and stops; a last label without patterns is
    // left out.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString label = labelOf(parts[i]);
        const QString patterns = patternsOf(parts[i + 1]);
        // A label that was nothing but parentheses ends up empty; the patterns alone then serve as
        // the filter.
        filters << (label.isEmpty() ? patterns : label + " (" + patterns + ")");
    }
    return filters;
}

std::optional<std::string> chooseFileToOpen(QWidget* parent, const std::string& caption,
                                            std::string_view filter, const std::string& startPath) {
    return firstChosen(
        runFileDialog(parent, caption, filter, startPath, QFileDialog::ExistingFile, {}));
}

std::vector<std::string> chooseFilesToOpen(QWidget* parent, const std::string& caption,
                                           std::string_view filter, const std::string& startPath) {
    return runFileDialog(parent, caption, filter, startPath, QFileDialog::ExistingFiles, {});
}

std::optional<std::string> chooseFileToSave(QWidget* parent, const std::string& caption,
                                            std::string_view filter,
                                            const std::string& defaultExtension,
                                            const std::string& startPath, AskBeforeReplacing ask) {
    return firstChosen(runFileDialog(parent, caption, filter, startPath, QFileDialog::AnyFile,
                                     defaultExtension, ask));
}

} // namespace platform::ui
