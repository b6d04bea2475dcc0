/*
 * Checks the INI-backed settings store and the choice of its folder. Round trips are read back
 * through a second store on the same path or as raw bytes, so that the values have to pass through
 * the file. The folder test steers settingsFolder by environment variables, which ScopedVariable
 * sets and puts back; they belong to the whole process, so no other thread may use the environment
 * meanwhile.
 */
#include "platform/settings_store.h"
#include "platform/text.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const char* const section = "Settings\\Talvenor program database";

// Sets an environment variable for the object's lifetime.
class ScopedVariable {
public:
    // The old value is copied at once, because the text getenv points to may change with the next
    // setenv. Only the pointer to the name is kept, so the name must outlive the object; the
    // literals used here do.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~ScopedVariable() { set(old_); }

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    // Empty when the variable was not set, so that the destructor removes it instead of setting it
    // to an empty text.
    std::optional<std::string> old_;
};

} // namespace

class IniSettings : public testsupport::TemporaryFolderTest {};

TEST_F(IniSettings, RoundTripsTextAndIntegersThroughTheFile) {
    const fs::path file = folder().path() / "Varnholt" / "Talvenor.ini";
    {
        IniSettingsStore store(file);
        SettingsStore& settings = store;
        EXPECT_TRUE(settings.setText(section, "Primary DSN", "talvenor_main"));
        EXPECT_TRUE(settings.setText(section, "Secondary DSN", "C:\\data\\caf\xE9.db"));
        EXPECT_TRUE(settings.setInteger(section, "AutoSync", 0));
        EXPECT_TRUE(settings.setInteger("Settings\\View", "background top", -250));
    }
    IniSettingsStore reopened(file);
    EXPECT_EQ("talvenor_main", reopened.text(section, "Primary DSN"));
    // Keys match in any letter case, while the file keeps the case they were written in.
    EXPECT_EQ("C:\\data\\caf\xE9.db", reopened.text(section, "secondary dsn"));
    EXPECT_EQ(0, reopened.integer(section, "AutoSync", 1));
    EXPECT_EQ(-250, reopened.integer("Settings\\View", "background top", 1000));
    EXPECT_EQ("talvenor_user", reopened.text(section, "Missing", "talvenor_user"));
    EXPECT_EQ(1, reopened.integer(section, "Missing", 1));
    EXPECT_EQ("[Settings\\Talvenor program database]\n"
              "Primary DSN=talvenor_main\n"
              "Secondary DSN=C:\\data\\caf\u00E9.db\n"
              "AutoSync=0\n"
              "\n"
              "[Settings\\View]\n"
              "background top=-250\n",
              testsupport::TemporaryFolder::read(file));
}

TEST_F(IniSettings, IntegersFallBackWhenTheTextIsNoWholeNumber) {
    // a has text behind the number, b is empty and d is above 2147483647, so they give the
    // fallback 7 rather than 12, 0 or a clamped value; c loses the blanks around 42.
    IniSettingsStore store(folder().write("a.ini", "[S]\n"
                                                   "a=12x\n"
                                                   "b=\n"
                                                   "c= 42 \n"
                                                   "d=99999999999\n"));
    EXPECT_EQ(7, store.integer("S", "a", 7));
    EXPECT_EQ(7, store.integer("S", "b", 7));
    EXPECT_EQ(42, store.integer("S", "c", 7));
    EXPECT_EQ(7, store.integer("S", "d", 7));
}

TEST_F(IniSettings, TwoStoresOnOneFileSeeEachOthersChanges) {
    const fs::path file = folder().file("shared.ini");
    IniSettingsStore talvenor(file);
    IniSettingsStore legenda(file);
    ASSERT_TRUE(talvenor.setText(section, "Primary DSN", "a"));
    // This write must keep the key the other store wrote, so a store cannot write back just what
    // it knew when it was opened.
    ASSERT_TRUE(legenda.setText(section, "Secondary DSN", "b"));
    EXPECT_EQ("b", talvenor.text(section, "Secondary DSN"));
    EXPECT_EQ("a", legenda.text(section, "Primary DSN"));
    ASSERT_TRUE(legenda.remove(section, "primary dsn"));
    EXPECT_EQ(std::nullopt, talvenor.find(section, "Primary DSN"));
}

TEST_F(IniSettings, AFileThatCannotBeReadIsNotOverwritten) {
    const fs::path file = folder().path() / "Talvenor.ini";
    // A folder in the file's place makes reading fail whatever rights the user running the test
    // has.
    fs::create_directory(file);
    IniSettingsStore store(file);
    EXPECT_FALSE(store.setText("S", "k", "v"));
    EXPECT_EQ(std::nullopt, store.find("S", "k"));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST(SettingsFolder, ComesFromTheTestVariableThenXdgThenHome) {
    ScopedVariable home("HOME", "/home/geoloog");
    {
        ScopedVariable moved("VARNHOLT_CONFIG_DIR", "/tmp/settings");
        ScopedVariable xdg("XDG_CONFIG_HOME", "/xdg");
        EXPECT_EQ(fs::path("/tmp/settings"), settingsFolder());
        EXPECT_EQ(fs::path("/tmp/settings/Talvenor.ini"),
                  IniSettingsStore::forApplication("Talvenor").file());
    }
    // Unset for the rest of the test, since a value from outside would win over the two sources
    // checked below.
    ScopedVariable moved("VARNHOLT_CONFIG_DIR", std::nullopt);
    {
        ScopedVariable xdg("XDG_CONFIG_HOME", "/xdg");
        EXPECT_EQ(fs::path("/xdg/Varnholt"), settingsFolder());
    }
    {
        // A relative XDG path counts as unset, so the folder falls back to .config under HOME.
        ScopedVariable xdg("XDG_CONFIG_HOME", "relative");
        EXPECT_EQ(fs::path("/home/geoloog/.config/Varnholt"), settingsFolder());
    }
    ScopedVariable xdg("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(fs::path("/home/geoloog/.config/Varnholt"), settingsFolder());
    // Ends before home does, so HOME first gets /home/geoloog back and then its value from before
    // the test.
    ScopedVariable noHome("HOME", std::nullopt);
    EXPECT_TRUE(settingsFolder().is_absolute()) << settingsFolder();
}

// "C:\Łódź\é.tlv" as the system's text holds it: é as its byte, Ł and ź
// carried; the file keeps it in UTF-8.
TEST(IniSettingsStoreLetters, APathInAnyLettersIsReadBackAsItWasWritten) {
    const testsupport::TemporaryFolder folder;
    IniSettingsStore store(folder.file("Talvenor.ini"));
    // The d stands in a literal of its own because \xF3d would be read as one hex escape.
    const std::string path = "C:\\" + utf8ToCarriedWindows1252("\u0141") + "\xF3" + "d" +
                             utf8ToCarriedWindows1252("\u017A") + "\\\xE9.tlv";
    ASSERT_TRUE(store.setText("Recent File List", "File1", path));
    EXPECT_EQ(store.text("Recent File List", "File1"), path);
    EXPECT_NE(testsupport::TemporaryFolder::read(folder.file("Talvenor.ini"))
                  .find("C:\\\xC5\x81\xC3\xB3"
                        "d\xC5\xBA\\\xC3\xA9.tlv"),
              std::string::npos);
}
