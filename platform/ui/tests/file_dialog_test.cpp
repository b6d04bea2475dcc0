/*
 * Checks how filter strings with bar-separated labels and patterns become Qt name filters, and how
 * the open, open-several and save choosers return what was picked. A chooser call blocks until its
 * dialog closes, so each test first queues steps on a ModalScript, which then drives the dialogs
 * in the order they open. The steps check the dialog from inside and accept or cancel it, and the
 * test compares the returned path or empty result. Files live in a temporary folder, which is also
 * handed to the chooser as its start folder.
 */
#include "platform/ui/file_dialog.h"

#include <QFileDialog>

#include "platform/message_sink.h"
#include "platform/paths.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

using namespace platform::ui;
using platform::ui::testing::ModalScript;

class FileDialogTest : public platform::ui::testing::WidgetTest {};

TEST(FileDialogFilter, TurnsOldFilterStringsIntoNameFilters) {
    struct Case {
        std::string filter;
        QStringList expected;
    };
    // Labels and patterns alternate between the bars, and the closing bars may be missing. A label
    // without its pattern gets it appended, so "Profielen|*.tlv||" gives "Profielen (*.tlv)";
    // semicolons turn into spaces, and *.* turns into *, which also matches names without a dot. A
    // label with no pattern after it gives no filter at all.
    const Case cases[] = {
        {"Beschrijving (*.abm)|*.abm|Alle bestanden (*.*)|*.*||",
         {"Beschrijving (*.abm)", "Alle bestanden (*)"}},
        {"Profielen|*.tlv||", {"Profielen (*.tlv)"}},
        {"Gegevens (*.xml;*.dlv)|*.xml;*.dlv||", {"Gegevens (*.xml *.dlv)"}},
        {"Tekst (tab gescheiden) (*.txt)|*.txt", {"Tekst (tab gescheiden) (*.txt)"}},
        {"", {}},
        {"Zonder patroon", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameFilters(c.filter), c.expected) << c.filter;
}

TEST_F(FileDialogTest, ReturnsTheChosenFileOrNothingOnCancel) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.write("boring.abm", "x");

    ModalScript script;
    script.act([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"Beschrijving (*.abm)", "Alle bestanden (*)"}));
        EXPECT_EQ(dialog->labelText(QFileDialog::Reject), "Annuleren");
        saveScreenshot(*dialog, "file_dialog_open");
        dialog->selectFile(QString::fromStdString(file.string()));
        // QFileDialog declares accept() protected, so it is called through QDialog, where it is
        // public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Steps are used in order: the first chooser call below gets the act step and returns the
    // file, the second gets this cancel and returns nullopt.
    script.answer(platform::AnswerCancel);
    const std::string filter = "Beschrijving (*.abm)|*.abm|Alle bestanden (*.*)|*.*||";
    EXPECT_EQ(chooseFileToOpen(nullptr, "Openen", filter, folder.path().string()), file.string());
    EXPECT_EQ(chooseFileToOpen(nullptr, "Openen", filter, folder.path().string()), std::nullopt);
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtension) {
    testsupport::TemporaryFolder folder;
    ModalScript script;
    script.act([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The typed name has no extension, so the "tlv" argument has to supply it: "profiel" comes
        // back as "profiel.tlv".
        dialog->selectFile(QString::fromStdString((folder.path() / "profiel").string()));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(chooseFileToSave(nullptr, "Opslaan", "Profielen (*.tlv)|*.tlv||", "tlv",
                               folder.path().string()),
              (folder.path() / "profiel.tlv").string());
}

// Every chooser gives a chosen name as a path text that goes back to the very
// file: a backslash is a letter of the name, and every letter stays.
TEST_F(FileDialogTest, EveryChooserKeepsTheNameAsChosen) {
    testsupport::TemporaryFolder folder;
    // The names hold a backslash, letters outside Windows-1252, and a mix of accent, backslash and
    // curly quote. The second literal is split before the d, which would otherwise be read as one
    // more digit of the hex escape.
    for (const std::string name : {"c\\d.xml",
                                   "\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA \xCE\xB1.xml",
                                   "caf\xC3\xA9\\\xE2\x80\x99s.xml"}) {
        SCOPED_TRACE(name);
        const auto file = folder.write(name, "x");
        ModalScript script;
        // One step for each of the three chooser calls below, queued beforehand because each call
        // blocks.
        for (int chooser = 0; chooser < 3; ++chooser) {
            script.act([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->selectFile(QString::fromStdString(file.string()));
                static_cast<QDialog*>(dialog)->accept();
            });
        }
        const std::string start = folder.path().string();
        const auto opened = chooseFileToOpen(nullptr, "Openen", "Alle (*.*)|*.*||", start);
        const auto several = chooseFilesToOpen(nullptr, "Openen", "Alle (*.*)|*.*||", start);
        // The file already exists, so a question about replacing it would open one more window
        // than there are steps.
        const auto saved = chooseFileToSave(nullptr, "Opslaan", "Alle (*.*)|*.*||", "xml", start,
                                            AskBeforeReplacing::no);
        ASSERT_TRUE(opened && saved);
        ASSERT_EQ(several.size(), 1u);
        // Only the first result is turned back into a path; the other two are held equal to its
        // text, so all three lead to the same file.
        EXPECT_EQ(platform::toNativePath(*opened), file);
        EXPECT_EQ(several.front(), *opened);
        EXPECT_EQ(*saved, *opened);
    }
}
