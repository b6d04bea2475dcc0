/*
 * Runs the database settings dialog on a settings store in memory and a recording message sink, so
 * that a test can count the writes and read the message boxes. The usual order is SetInstellingen,
 * OnInitDialog, a change through a box or a browse button, then OnOK; the answer to an expected
 * message box is scripted before OnOK raises it. One test leaves the dialog out and checks the
 * access rights of a real settings file, and the last one follows paths with unusual bytes through
 * the boxes into the store.
 */
#include "talvenor/shell/dialogs/programma_database_instellingen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <map>

#include "platform/paths.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/temporary_folder.h"
#include "velto/ext_set_manager.h"

namespace {

constexpr const char* herstart =
    "De gemaakte wijzigingen worden pas van kracht\nna het herstarten van Talvenor!";

// Settings in memory that can be made to refuse every change.
class MemorySettings : public platform::SettingsStore {
public:
    std::optional<std::string> find(std::string_view section, std::string_view key) const override {
        auto found = values.find(std::string(section) + "|" + std::string(key));
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    // A refused write leaves both the values and the count as they were. An accepted one counts
    // even when it stores the value already there, which is how a forced OK comes to three writes.
    bool write(std::string_view section, std::string_view key, std::string_view value) override {
        if (refuse)
            return false;
        values[std::string(section) + "|" + std::string(key)] = value;
        ++writes;
        return true;
    }
    bool remove(std::string_view, std::string_view) override { return false; }

    // The count goes back to 0 so that a test sees only what the dialog writes. Call it before
    // setting refuse, since these values go in through write as well.
    void store(const std::string& primary, const std::string& secondary, int autoSync) {
        setText(programDatabaseSection, primaryDsnKey, primary);
        setText(programDatabaseSection, secondaryDsnKey, secondary);
        setInteger(programDatabaseSection, autoSyncKey, autoSync);
        writes = 0;
    }
    ProgramDatabaseSettings stored() const {
        return StoredProgramDatabaseSettings(*this, {"", "", -1});
    }

    std::map<std::string, std::string> values;
    int writes = 0;
    bool refuse = false;
};

class ProgrammaDatabaseInstellingenTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        dialog = std::make_unique<dlg_ProgrammaDatabaseInstellingen>(settings);
        dialog->SetMessageSink(&messages);
    }

    template <class Widget> Widget* control(int id) {
        auto* widget = dialog->findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }
    std::string shown(int id) {
        return platform::ui::fromQString(control<QComboBox>(id)->currentText());
    }
    // Changes the text of the edit line and picks no item from the list, as a user typing would.
    void type(int id, const std::string& text) {
        control<QComboBox>(id)->setEditText(platform::ui::toQString(text));
    }

    // The dialog keeps a reference to the settings and a borrowed pointer to the sink, so it is
    // declared last and destroyed first.
    MemorySettings settings;
    platform::RecordingMessageSink messages;
    std::unique_ptr<dlg_ProgrammaDatabaseInstellingen> dialog;
};

TEST_F(ProgrammaDatabaseInstellingenTest, ShowsTheGivenSources) {
    dialog->SetInstellingen("talvenor_main", "/home/jan/talvenor_user.db", 1, 0, 1);
    dialog->OnInitDialog();
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::centraalId), "talvenor_main");
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::lokaalId), "/home/jan/talvenor_user.db");
    EXPECT_TRUE(control<QCheckBox>(dlg_ProgrammaDatabaseInstellingen::autoSyncId)->isChecked());
    dialog->show();
    saveScreenshot(*dialog, "programma_database_instellingen");
}

// The local path is not one of the computer's data sources, yet the box must show it next to the
// list it offers.
TEST_F(ProgrammaDatabaseInstellingenTest, OffersTheComputersDataSources) {
    testsupport::OdbcEnvironment odbc;
    odbc.addSqliteDataSource("talvenor_main", odbc.folder() / "talvenor_main.db");
    kzlClass_ExtSetManager sources("", nullptr, 0, 15, 0, "", 0);
    dialog->SetDatabase(&sources);
    dialog->SetInstellingen("", "/data/eigen.db", 1, 0, 1);
    dialog->OnInitDialog();
    for (int id : {dlg_ProgrammaDatabaseInstellingen::centraalId,
                   dlg_ProgrammaDatabaseInstellingen::lokaalId})
        EXPECT_NE(control<QComboBox>(id)->findText("talvenor_main"), -1) << id;
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::lokaalId), "/data/eigen.db");
}

TEST_F(ProgrammaDatabaseInstellingenTest, WritesWhatChanged) {
    struct Case {
        const char* name;
        std::string central;
        std::string local;
        int autoSync;
        int forceWrite;
        int writes;
        bool restartMessage;
    };
    // Each case starts from talvenor_main, talvenor_user and 1 in the store. Case and outer blanks
    // do not count as a change, so " TALVENOR_Main " gives 0 writes and no message; one changed
    // value gives 1 write, and force write gives 3 although nothing differs.
    const Case cases[] = {
        {"nothing changed", "talvenor_main", "talvenor_user", 1, 0, 0, false},
        {"only case and blanks changed", " TALVENOR_Main ", "talvenor_USER", 1, 0, 0, false},
        {"local source changed", "talvenor_main", "jan/geheim@talvenor_user", 1, 0, 1, true},
        {"AutoSync changed", "talvenor_main", "talvenor_user", 0, 0, 1, true},
        {"forced", "talvenor_main", "talvenor_user", 1, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.store("talvenor_main", "talvenor_user", 1);
        // The sink is shared by the cases and keeps its boxes, so only the growth in this round is
        // checked.
        const std::size_t boxesBefore = messages.boxes().size();
        if (c.restartMessage)
            messages.script(platform::AnswerOk);
        dlg_ProgrammaDatabaseInstellingen run(settings);
        run.SetMessageSink(&messages);
        run.SetInstellingen(c.central, c.local, c.autoSync, c.forceWrite, 1);
        run.OnInitDialog();
        run.OnOK();
        EXPECT_EQ(settings.writes, c.writes);
        // Without a write the store keeps its own spelling: talvenor_user stays, though the dialog
        // was given talvenor_USER.
        EXPECT_EQ(settings.stored().secondaryDsn,
                  c.writes ? c.local : std::string("talvenor_user"));
        ASSERT_EQ(messages.boxes().size(), boxesBefore + (c.restartMessage ? 1 : 0));
        if (c.restartMessage) {
            EXPECT_EQ(messages.boxes().back().text, herstart);
        }
        EXPECT_EQ(run.result(), QDialog::Accepted);
        // The getters answer the text as it was given, also when it was not written.
        EXPECT_EQ(run.GetSecondaryDSN(), c.local);
        EXPECT_EQ(run.GetAutoSync(), c.autoSync);
    }
}

// The store is empty here. Force write fills all three values, and the last argument, 0,
// suppresses the restart message that a write would otherwise bring.
TEST_F(ProgrammaDatabaseInstellingenTest, FirstStartWritesEverythingWithoutRestartMessage) {
    dialog->SetInstellingen("talvenor_main", "talvenor_user", 1, 1, 0);
    dialog->OnInitDialog();
    dialog->OnOK();
    const ProgramDatabaseSettings stored = settings.stored();
    EXPECT_EQ(stored.primaryDsn, "talvenor_main");
    EXPECT_EQ(stored.secondaryDsn, "talvenor_user");
    EXPECT_EQ(stored.autoSync, 1);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ProgrammaDatabaseInstellingenTest, EditMainModeShowsAndStoresTheSourcesInTheirOwnOrder) {
    settings.store("talvenor_main", "talvenor_user", 1);
    // The running program has exchanged them to edit the central database.
    dialog->SetInstellingen("talvenor_user", "talvenor_main", 1, 0, 1);
    dialog->SetEditMainDatabase(1);
    dialog->OnInitDialog();
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::centraalId), "talvenor_main");
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::lokaalId), "talvenor_user");

    // The new local source replaces talvenor_user, so one value is written. The getters answer in
    // the exchanged order again: GetPrimaryDSN gives the text of the local box and GetSecondaryDSN
    // that of the central one.
    type(dlg_ProgrammaDatabaseInstellingen::lokaalId, "/data/eigen.db");
    messages.script(platform::AnswerOk);
    dialog->OnOK();
    EXPECT_EQ(settings.stored().primaryDsn, "talvenor_main");
    EXPECT_EQ(settings.stored().secondaryDsn, "/data/eigen.db");
    EXPECT_EQ(settings.writes, 1);
    EXPECT_EQ(dialog->GetPrimaryDSN(), "/data/eigen.db");
    EXPECT_EQ(dialog->GetSecondaryDSN(), "talvenor_main");
}

TEST_F(ProgrammaDatabaseInstellingenTest, BrowsingFillsItsOwnSourceAndCancellingChangesNothing) {
    dialog->SetInstellingen("talvenor_main", "talvenor_user", 1, 0, 1);
    dialog->OnInitDialog();
    std::optional<std::string> chosen;
    // The chooser holds a reference to the variable: empty now, it acts as a cancel, and after the
    // assignment below the same chooser returns a file.
    dialog->SetFileChooser([&chosen](QWidget*) { return chosen; });
    dialog->OnBladerenLokaal();
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::lokaalId), "talvenor_user");
    chosen = "/data/centraal.db";
    // A click on the button itself also checks that it is connected to its handler; the local one
    // above is called directly.
    control<QPushButton>(dlg_ProgrammaDatabaseInstellingen::bladerenCentraalId)->click();
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::centraalId), "/data/centraal.db");
    EXPECT_EQ(shown(dlg_ProgrammaDatabaseInstellingen::lokaalId), "talvenor_user");
}

TEST_F(ProgrammaDatabaseInstellingenTest, AFailedWriteIsShownAndKeepsTheDialogOpen) {
    settings.store("talvenor_main", "talvenor_user", 1);
    // Set after the store is filled, because the filling would be refused too.
    settings.refuse = true;
    dialog->SetInstellingen("talvenor_main", "andere_bron", 1, 0, 1);
    dialog->OnInitDialog();
    messages.script(platform::AnswerOk);
    dialog->OnOK();
    // One box means the error alone, without a restart message for a change that was not stored.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Error);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // The getter already answers the new text although the store refused it, so a caller has to
    // look at the result of the dialog first.
    EXPECT_EQ(dialog->GetSecondaryDSN(), "andere_bron");
}

TEST(ProgramDatabaseSettingsFile, IsReadableByItsUserOnly) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Talvenor.ini";
    platform::IniSettingsStore store(file);
    store.setText("Andere sectie", "Waarde", "1");
    // The file is made readable for others first, so the check below cannot pass merely because of
    // the rights it was created with.
    std::filesystem::permissions(file, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(
        WriteProgramDatabaseSettings(store, {"jan/geheim@talvenor_main", "talvenor_user", 1}, 1),
        SettingsWrite::Written);
    const auto permissions = std::filesystem::status(file).permissions();
    EXPECT_EQ(permissions &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // A later write of another section must not bring the removed right back.
    store.setText("Andere sectie", "Waarde", "2");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    EXPECT_EQ(store.text(programDatabaseSection, primaryDsnKey), "jan/geheim@talvenor_main");
}

} // namespace

// A source shown in a box (a stored path, a chosen file) is stored as it was
// given when OK leaves it as shown, whatever letters or bytes it holds; a
// text typed keeps the letters Windows-1252 lacks.
TEST_F(ProgrammaDatabaseInstellingenTest, APathInAnyBytesIsKeptAsItWasGiven) {
    // The byte FF never occurs in valid UTF-8, and the E9 in the chosen path is not valid where it
    // stands. The backslashes are ordinary characters in a Linux file name and must not turn into
    // separators.
    const std::string lokaal = platform::toPathText("/home/\xC5\x82ukasz/bad\xFF/back\\slash/u.db");
    const std::string gekozen = platform::toPathText("/srv/\xCE\xA9mega/oud \xE9.db");
    settings.store("talvenor_main", lokaal, 1);
    dialog->SetInstellingen("talvenor_main", lokaal, 1, 0, 1);
    dialog->OnInitDialog();
    dialog->SetFileChooser([&gekozen](QWidget*) { return std::optional(gekozen); });
    dialog->OnBladerenCentraal();
    messages.script(platform::AnswerOk);
    dialog->OnOK();
    EXPECT_EQ(platform::toNativePath(settings.stored().primaryDsn).native(),
              "/srv/\xCE\xA9mega/oud \xE9.db");
    EXPECT_EQ(platform::toNativePath(settings.stored().secondaryDsn).native(),
              "/home/\xC5\x82ukasz/bad\xFF/back\\slash/u.db");
    // Only the central source was changed. A second write would mean that the local path came out
    // of its box different from the stored one.
    EXPECT_EQ(settings.writes, 1);

    // The literal is split before the d because a hex escape takes in all hex digits that follow,
    // and d is one.
    control<QComboBox>(dlg_ProgrammaDatabaseInstellingen::lokaalId)
        ->setEditText(QString::fromStdString("/data/\xC5\x81\xC3\xB3"
                                             "d\xC5\xBA.db"));
    messages.script(platform::AnswerOk);
    dialog->OnOK();
    EXPECT_EQ(platform::toNativePath(settings.stored().secondaryDsn).native(),
              "/data/\xC5\x81\xC3\xB3"
              "d\xC5\xBA.db");
}
