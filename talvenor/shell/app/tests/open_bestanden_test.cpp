/*
 * Checks how the list of open documents survives a round trip through the settings file. Each test
 * passes a list of paths to Schrijf, then looks at the raw values under file0, file1 and so on, or
 * has Lees build the list again. The files named are really created in a temporary folder, because
 * Lees leaves out paths that don't exist and reports them to the stream it is given.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "talvenor/shell/app/open_bestanden.h"
#include "talvenor/shell/app/talvenor_instellingen.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace keys = talvenor_instellingen;

class OpenBestandenTest : public ::testing::Test {
protected:
    // Must stay declared before the store, whose initializer asks this folder for the path of its
    // ini file.
    testsupport::TemporaryFolder folder;
    platform::IniSettingsStore instellingen{folder.file("Talvenor.ini")};
};

TEST_F(OpenBestandenTest, DocumentsWithoutANameUseNoNumberAndTheMarkerEndsTheList) {
    const std::string a = folder.write("a.tlv", "x").string();
    const std::string b = folder.write("b.tlv", "x").string();
    ASSERT_TRUE(open_bestanden::Schrijf(instellingen, {a, "", b}));
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file0"), a);
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file1"), b);
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file2"), "#END LIST#");

    std::ostringstream log;
    EXPECT_EQ(open_bestanden::Lees(instellingen, log), (std::vector<std::string>{a, b}));
    EXPECT_EQ(log.str(), "");
}

TEST_F(OpenBestandenTest, AShorterListEndsBeforeTheValuesOfAnEarlierLongerOne) {
    const std::string a = folder.write("a.tlv", "x").string();
    const std::string b = folder.write("b.tlv", "x").string();
    ASSERT_TRUE(open_bestanden::Schrijf(instellingen, {a, b, a}));
    ASSERT_TRUE(open_bestanden::Schrijf(instellingen, {b}));
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file1"), "#END LIST#");
    // The first call filled file0 to file2 with a, b, a; the second replaced only file0 and file1.
    // This old value still names an existing file, so only the marker at file1 keeps Lees from
    // returning it.
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file2"), a);
    std::ostringstream log;
    EXPECT_EQ(open_bestanden::Lees(instellingen, log), std::vector<std::string>{b});
}

TEST_F(OpenBestandenTest, AFileThatNoLongerExistsIsSkippedWithALogLine) {
    const std::string a = folder.write("a.tlv", "x").string();
    // Only forms the path; unlike write, it creates nothing.
    const std::string weg = folder.file("weg.tlv").string();
    const std::string b = folder.write("b.tlv", "x").string();
    ASSERT_TRUE(open_bestanden::Schrijf(instellingen, {a, weg, b}));
    std::ostringstream log;
    EXPECT_EQ(open_bestanden::Lees(instellingen, log), (std::vector<std::string>{a, b}));
    EXPECT_EQ(log.str(), "talvenor: " + weg + " bestaat niet meer en wordt niet geopend\n");
}

TEST_F(OpenBestandenTest, TheListIsWrittenInOneChangeOfTheSettingsFile) {
    // A store whose every single write fails after the first: a list written
    // value by value would be left half new, half old.
    class EenSchrijfactie : public platform::IniSettingsStore {
    public:
        using IniSettingsStore::IniSettingsStore;
        bool write(std::string_view section, std::string_view key,
                   std::string_view value) override {
            // The count goes up before the test, so refused calls are counted too.
            return ++schrijfacties == 1 && IniSettingsStore::write(section, key, value);
        }
        int schrijfacties = 0;
    } store(folder.file("Talvenor.ini"));
    const std::string a = folder.write("a.tlv", "x").string();
    const std::string b = folder.write("b.tlv", "x").string();
    ASSERT_TRUE(open_bestanden::Schrijf(store, {a, b}));
    // Zero means that Schrijf never went through this override.
    EXPECT_EQ(store.schrijfacties, 0);
    std::ostringstream log;
    // Read through the fixture's own store, so the list must have reached the shared file.
    EXPECT_EQ(open_bestanden::Lees(instellingen, log), (std::vector<std::string>{a, b}));
}

TEST_F(OpenBestandenTest, NoListReadsAsEmpty) {
    std::ostringstream log;
    EXPECT_TRUE(open_bestanden::Lees(instellingen, log).empty());
}

} // namespace
