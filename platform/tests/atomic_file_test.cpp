#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_reader.h"
#include "platform/unfinished_saves.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

class AtomicReplace : public testsupport::TemporaryFolderTest {
protected:
    std::size_t entries() const {
        return std::size_t(std::distance(fs::directory_iterator(folder().path()), {}));
    }
    // What a save of target killed an hour ago left: its temporary file.
    fs::path leftover(const fs::path& target, const std::string& bytes) const {
        const auto made = folder().write("half", bytes);
        const auto temporary = temporaryFilePath(target, inodeOf(made));
        fs::rename(made, temporary);
        fs::last_write_time(temporary, fs::file_time_type::clock::now() - std::chrono::hours(1));
        return temporary;
    }
    static std::uint64_t inodeOf(const fs::path& file) {
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_ino;
    }
};

TEST_F(AtomicReplace, ReplacesTheContentAndLeavesNoTemporaryFile) {
    const auto file = folder().write("profiel.tlv", "old");
    replaceFile(file, std::string_view("new content"));
    EXPECT_EQ("new content", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

TEST_F(AtomicReplace, CreatesAFileThatDidNotExist) {
    const auto file = folder().file("nieuw.txt");
    replaceFile(file, std::string_view("x"));
    EXPECT_EQ("x", testsupport::TemporaryFolder::read(file));
}

TEST_F(AtomicReplace, AWriterThatFailsMidwayKeepsTheOldFile) {
    const auto file = folder().write("profiel.tlv", "old");
    EXPECT_THROW(replaceFile(file,
                             [](AtomicFile& out) {
                                 out.write("half of the new");
                                 throw std::runtime_error("disk gone");
                             }),
                 std::runtime_error);
    EXPECT_EQ("old", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

TEST_F(AtomicReplace, AFolderIsRefusedWithTheSystemsReason) {
    const auto target = folder().path() / "map";
    fs::create_directory(target);
    folder().write("map/inhoud.txt", "keep");
    const auto link = folder().file("link");
    fs::create_directory_symlink(target, link);
    for (const auto& path : {target, link}) {
        try {
            replaceFile(path, std::string_view("new"));
            ADD_FAILURE() << path << " was replaced";
        } catch (const FileError& error) {
            EXPECT_EQ(EISDIR, error.error()) << error.what();
            EXPECT_NE(std::string::npos, std::string(error.what()).find(std::strerror(EISDIR)))
                << error.what();
        }
        EXPECT_EQ("keep", testsupport::TemporaryFolder::read(target / "inhoud.txt"));
        EXPECT_EQ(2u, entries());
    }
}

// Renamed over, a pipe or device would become a plain file: a reader of the
// pipe gets nothing, and a device node of the system is gone.
TEST_F(AtomicReplace, RefusesATargetThatIsNotARegularFile) {
    const auto pipe = folder().file("uitvoer.dxf");
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600)) << std::strerror(errno);
    const auto link = folder().file("link.dxf");
    fs::create_symlink(pipe, link);
    for (const auto& path : {pipe, link}) {
        try {
            replaceFile(path, std::string_view("new"));
            ADD_FAILURE() << path << " was replaced";
        } catch (const FileError& error) {
            const std::string message = error.what();
            EXPECT_NE(std::string::npos, message.find(path.string())) << message;
            EXPECT_NE(std::string::npos, message.find("not a regular file")) << message;
        }
        EXPECT_TRUE(fs::is_fifo(pipe)) << path;
        EXPECT_EQ(2u, entries()) << path;
    }
}

TEST_F(AtomicReplace, RefusesAReadOnlyFile) {
    const auto file = folder().write("a.txt", "old");
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_THROW(replaceFile(file, std::string_view("new")), FileError);
    EXPECT_EQ("old", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

TEST_F(AtomicReplace, AMissingFolderThrowsFileError) {
    EXPECT_THROW(replaceFile(folder().file("nergens/a.txt"), std::string_view("x")), FileError);
}

TEST_F(AtomicReplace, AnUncommittedFileLeavesTheTargetAlone) {
    const auto file = folder().write("a.txt", "old");
    {
        AtomicFile out(file);
        out.write("new");
    }
    EXPECT_EQ("old", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

TEST_F(AtomicReplace, KeepsThePermissionsOfTheOldFile) {
    const auto file = folder().write("a.txt", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceFile(file, std::string_view("new"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
              fs::status(file).permissions());
}

// RLIMIT_FSIZE stands in for a full disk; the child reports what it saw in
// its exit status.
TEST_F(AtomicReplace, AFailingWriteKeepsTheSystemsReasonAndTheOldFile) {
    const auto file = folder().write("groot.xml", "old");
    enum : int { keptReason = 10, lostReason, noError, otherError };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            replaceFile(file, std::string(4096, 'x'));
        } catch (const FileError& error) {
            const bool kept =
                error.error() == EFBIG &&
                std::string(error.what()).find(std::strerror(EFBIG)) != std::string::npos &&
                std::string(error.what()).find(file.string()) != std::string::npos;
            ::_exit(kept ? keptReason : lostReason);
        } catch (...) {
            ::_exit(otherError);
        }
        ::_exit(noError);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(keptReason, WEXITSTATUS(status));
    EXPECT_EQ("old", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

// A program that must end on the spot removes the temporary files of the
// saves under way, and no save lands after that, not even one about to commit.
TEST_F(AtomicReplace, AbandonedSavesLeaveNoTemporaryFileAndNeverLand) {
    const auto file = folder().write("tekening.dxf", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile drawing(file);
        drawing.write("half");
        AtomicFile other(folder().file("ander.dxf"));
        abandonSavesForExit();
        std::thread([&drawing] { drawing.commit(); }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ("old", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(1u, entries());
}

TEST_F(AtomicReplace, WritesThroughASymbolicLink) {
    const auto real = folder().write("echt.txt", "old");
    const auto link = folder().file("link.txt");
    fs::create_symlink(real, link);
    replaceFile(link, std::string_view("new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("new", testsupport::TemporaryFolder::read(real));
}

// A save killed between writing and renaming leaves its temporary file; the
// next save or open of that file clears such leftovers, and only those: not
// another program's save under way, not files of other names, nor a file that
// only has the name of one (copied, or another file given it), nor an input.
TEST_F(AtomicReplace, TheNextSaveOrOpenRemovesStaleTemporaryFilesOfThatFileOnly) {
    struct Case {
        const char* name;
        void (*touch)(const fs::path&);
    };
    const Case cases[] = {
        {"save", [](const fs::path& file) { replaceFile(file, std::string_view("new")); }},
        {"open", [](const fs::path& file) { (void)Archive::loadFromFile(file); }},
        {"read", [](const fs::path& file) { FileReader reader(file); }},
    };
    for (const Case& c : cases) {
        const auto file = folder().write("boring.xml", "old");
        const auto stale = leftover(file, "half");
        const auto otherFile = leftover(folder().file("boring2.xml"), "x");
        const auto copied = leftover(file, "copied");
        const auto copy = folder().file("copy");
        fs::copy_file(copied, copy);
        fs::remove(copied);
        fs::rename(copy, copied);
        const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(copied, earlier);
        std::vector<fs::path> kept = {otherFile, copied};
        for (const char* name : {".boring.xml.123456.tmp", ".boring.xml.old.tmp",
                                 ".boring.xml.varnholt-0123456789abcdef.tmp"}) {
            kept.push_back(folder().write(name, "someone's notes"));
            fs::last_write_time(kept.back(), earlier);
        }
        c.touch(file);
        EXPECT_FALSE(fs::exists(stale)) << c.name;
        for (const auto& path : kept) {
            EXPECT_TRUE(fs::exists(path)) << c.name << " " << path;
            fs::remove(path);
        }
    }
}

// A leftover that the program reads is its input, which no clean-up removes.
TEST_F(AtomicReplace, AnInputIsNeverRemovedAsALeftover) {
    const auto file = folder().write("boring.xml", "old");
    const auto input = leftover(file, "read by this program");
    neverRemoveAsLeftover(input);
    replaceFile(file, std::string_view("new"));
    removeStaleTemporaryFilesBeside(file);
    EXPECT_TRUE(fs::exists(input));
}

// A save under way holds its temporary file: another program's clearing of
// leftovers keeps it however old it looks, and the save lands. Leftovers of
// any target in the folder go when asked for.
TEST_F(AtomicReplace, LeftoversAreRemovedButNotTheTemporaryFileOfASaveUnderWay) {
    const auto file = folder().write("boring.xml", "old");
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto stale = leftover(folder().file("other.dxf"), "half");
    const auto notOurs = folder().write(".other.dxf.tmp", "x");
    fs::last_write_time(notOurs, earlier);
    AtomicFile save(file);
    save.write("new");
    fs::last_write_time(save.temporaryPath(), earlier);
    removeStaleTemporaryFiles(file);
    removeStaleTemporaryFilesBeside(file);
    EXPECT_TRUE(fs::exists(save.temporaryPath()));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(notOurs));
    save.commit();
    EXPECT_EQ("new", testsupport::TemporaryFolder::read(file));
}

// The temporary file of a name as long as the folder takes still fits beside
// it, and a killed save's leftover of such a name is still found.
TEST_F(AtomicReplace, ANameAsLongAsTheSystemTakesIsSavedAndItsLeftoversFound) {
    for (const std::size_t length : {std::size_t(240), std::size_t(250), std::size_t(255)}) {
        const auto file = folder().file(std::string(length - 4, 'n') + ".dxf");
        replaceFile(file, std::string_view("new"));
        EXPECT_EQ("new", testsupport::TemporaryFolder::read(file)) << length;
        EXPECT_EQ(1u, entries()) << length;
        fs::remove(file);
    }
    // Cut before the "é" whose two bytes the longest stem would split.
    const std::string name = std::string(223, 'n') + "\xC3\xA9\xC3\xA9.dxf";
    const auto file = folder().write(name, "old");
    replaceFile(file, std::string_view("new"));
    for (const auto& entry : fs::directory_iterator(folder().path()))
        EXPECT_EQ(entry.path().filename().string(), name);
    const auto stale = leftover(file, "half");
    EXPECT_LE(stale.filename().string().size(), 255u);
    replaceFile(file, std::string_view("newer"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(1u, entries());
}
