/*
 * Checks how a file changed by another program is noticed before it is overwritten. A test takes a
 * FileVersion when the file is read, and changedOnDisk later compares the file with it.
 * mayOverwrite builds on the same record and asks the user through a message sink when the file
 * differs. The version can also be written as text and read back, so that it can be kept outside
 * the running program.
 */
#include "platform/atomic_file.h"
#include "platform/file_version.h"
#include "platform/recording_message_sink.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

using FileVersionTest = testsupport::TemporaryFolderTest;

// Each way another program can change a file after it was read; the sizes
// and the times are kept where the way allows, so that the file's identity
// alone must tell.
TEST_F(FileVersionTest, EveryChangeAfterTheReadingIsSeen) {
    struct Case {
        const char* name;
        void (*change)(const fs::path& file);
    };
    const Case cases[] = {
        {"written in place, same size and time",
         [](const fs::path& file) {
             // Four bytes replace four and the old time is put back, so neither size nor
             // modification time gives the change away.
             const auto time = fs::last_write_time(file);
             std::ofstream(file, std::ios::binary) << "ABCD";
             fs::last_write_time(file, time);
         }},
        {"replaced by a save of another program",
         [](const fs::path& file) { replaceFile(file, std::string_view("abcd")); }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"grown", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "e"; }},
    };
    for (const auto& c : cases) {
        const auto file = folder().write("t.xml", "abcd");
        const FileVersion read = fileVersion(file);
        ASSERT_TRUE(read.present);
        // Without this check a comparison that reported a change for an untouched file would pass
        // the test as well.
        EXPECT_FALSE(changedOnDisk(file, read)) << c.name;
        c.change(file);
        EXPECT_TRUE(changedOnDisk(file, read)) << c.name;
        // The file may be gone already, after the case that removes it; fs::remove then returns
        // false and does not throw.
        fs::remove(file);
    }
}

TEST_F(FileVersionTest, AFileMadeWhereNoneWasReadCountsAsChanged) {
    const auto file = folder().file("nieuw.xml");
    const FileVersion read = fileVersion(file);
    EXPECT_FALSE(read.present);
    // A file that was absent and still is counts as unchanged, so a first save to a new name
    // raises no question.
    EXPECT_FALSE(changedOnDisk(file, read));
    folder().write("nieuw.xml", "x");
    EXPECT_TRUE(changedOnDisk(file, read));
}

TEST_F(FileVersionTest, AnUnchangedFileIsOverwrittenWithoutAsking) {
    const auto file = folder().write("t.tlv", "x");
    RecordingMessageSink sink;
    EXPECT_TRUE(mayOverwrite(file, fileVersion(file), sink));
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(FileVersionTest, AChangedFileIsOverwrittenOnlyWhenTheUserSaysYes) {
    // The sink is given its answer beforehand. Either way exactly one box must appear, and the
    // answer alone decides the result.
    for (const int answer : {int(AnswerYes), int(AnswerNo)}) {
        const auto file = folder().write("t.tlv", "x");
        const FileVersion read = fileVersion(file);
        replaceFile(file, std::string_view("y"));
        RecordingMessageSink sink{answer};
        EXPECT_EQ(answer == AnswerYes, mayOverwrite(file, read, sink));
        ASSERT_EQ(1u, sink.boxes().size());
        EXPECT_NE(std::string::npos, sink.boxes()[0].text.find("t.tlv is gewijzigd"));
        EXPECT_EQ(Buttons::YesNo, sink.boxes()[0].buttons);
    }
}

TEST_F(FileVersionTest, TextGivesTheVersionBack) {
    const auto file = folder().write("t.xml", "abcd");
    // The empty version stands for a file that was not there; it must survive the trip through
    // text as well.
    for (const FileVersion& version : {fileVersion(file), FileVersion{}}) {
        const auto back = fileVersionFromText(fileVersionText(version));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, version);
    }
    // The format is strict: four or six numbers after "present", a letter among them, a double
    // space, or a number after "absent" are refused rather than read in part.
    for (const char* text : {"", "present 1 2 3 4", "present 1 2 3 4 5 6", "present 1 2 x 4 5",
                             "present  1 2 3 4 5", "absent 1"}) {
        EXPECT_FALSE(fileVersionFromText(text).has_value()) << text;
    }
}
