/*
 * Checks the conversion between path texts in Windows-1252 and native file names, the splitting of
 * such texts, and a few file status queries. Names may hold letters, stray bytes or backslashes
 * that Windows-1252 text cannot carry plainly, so these are written in an escaped form and
 * restored on the way back. The rule behind it is that a name from the system returns byte for
 * byte.
 */
#include "platform/carried_byte.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(PathText, SplitsAtEitherSeparator) {
    struct Case {
        std::string path, folder, name, extension, stem;
    };
    // The folder keeps its final separator, so folder plus name gives the whole path again. The
    // extension starts at the last dot of the name: a dot in a folder does not count, and a name
    // that merely begins with one has no extension.
    const Case cases[] = {
        {"C:\\tools\\log.exe", "C:\\tools\\", "log.exe", ".exe", "log"},
        {"data/profielen/a.b.tlv", "data/profielen/", "a.b.tlv", ".tlv", "a.b"},
        {"map\\sub/x.WERK.BAK", "map\\sub/", "x.WERK.BAK", ".BAK", "x.WERK"},
        {"geen_extensie", "", "geen_extensie", "", "geen_extensie"},
        {"map.d/naam", "map.d/", "naam", "", "naam"},
        {"/home/u/.profile", "/home/u/", ".profile", "", ".profile"},
        {"map\\", "map\\", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.folder, folderOf(c.path)) << c.path;
        EXPECT_EQ(c.name, fileNameOf(c.path)) << c.path;
        EXPECT_EQ(c.extension, extensionOf(c.path)) << c.path;
        EXPECT_EQ(c.stem, stemOf(c.path)) << c.path;
    }
}

TEST(PathText, TurnsBackslashesAndWindows1252IntoANativePathAndBack) {
    EXPECT_EQ(fs::path("templates/sbb5/caf\u00E9.xml"),
              toNativePath("templates\\sbb5/caf\xE9.xml"));
    // The way back gives slashes, so the backslash of a stored text is not restored.
    EXPECT_EQ("templates/sbb5/caf\xE9.xml", toPathText(fs::path("templates/sbb5/caf\u00E9.xml")));
}

TEST(PathText, KeepsLettersBeyondWindows1252) {
    // U+0081 is in the list because it is a real character that shares its code with the byte that
    // opens an escape. It must not be taken for one.
    for (const char* naam : {"\u0141\u00F3d\u017A/Boring-\u0142 test.xml", "a\U0001F600b.xml",
                             "x\u0081y.xml", "CAF\u00C9\u2019S.xml"}) {
        EXPECT_EQ(fs::path(naam), toNativePath(toPathText(fs::path(naam)))) << naam;
    }
    // Byte 81 and six hex digits carry a character outside Windows-1252, here U+0141. The literal
    // is split because a hex escape would swallow the digits and the d that follow it.
    EXPECT_EQ("\x81"
              "000141\xF3"
              "d.xml",
              toPathText(fs::path("\u0141\u00F3d.xml")));
    EXPECT_EQ("d.xml", fileNameOf(toPathText(fs::path("\u0141\u00F3/d.xml"))));
    EXPECT_EQ("CAF\xC9\x92S.xml", toPathText(fs::path("CAF\u00C9\u2019S.xml")));
}

// A name need not be UTF-8: every byte of it comes back, and what a message
// shows of a byte that is no character is U+FFFD.
TEST(PathText, KeepsTheBytesOfANameThatIsNoUtf8) {
    // Besides stray bytes, the list has names that already look like escapes, such as U+0081
    // followed by 00DCE9. Those must come back as they were and not be decoded into another name.
    for (const std::string naam : {"caf\xE9.gef", "\xFF\x80/x\xC3",
                                   "a\xED\xB3\xA9"
                                   "b",
                                   "\xC0\xAF.dxf", "c1\u0080\u009F", "\xE9\u0141\xE9\u00E9",
                                   "n\x9D\x81", "\u00ED\u00B3\u00A9", "\u00C4\u00B9",
                                   "\x81"
                                   "000141",
                                   "\u0081"
                                   "00DCE9\u0081"
                                   "000141"}) {
        const std::string tekst = pathTextFromSystemBytes(naam);
        EXPECT_EQ(toNativePath(tekst).native(), naam) << tekst;
        EXPECT_EQ(toPathText(fs::path(naam)), tekst);
    }
    EXPECT_EQ(windows1252ToUtf8(pathTextFromSystemBytes("uit\xE9.dxf")), "uit\uFFFD.dxf");
    // A proper é becomes the plain byte E9, so a stray E9 in a name needs a different text, or the
    // two files could not be told apart.
    EXPECT_EQ(pathTextFromSystemBytes("uit\u00E9.dxf"), "uit\xE9.dxf");
    // The carried form holds no separator, so splitting a path cannot cut through it.
    EXPECT_EQ(fileNameOf(pathTextFromSystemBytes("\xE9\\/d\xE9.xml")),
              "d" + carriedByte(0xE9) + ".xml");
}

// On this system a backslash given in a name is a letter of it: it names no
// folder, shows as itself and comes back as the byte it was. A path text that
// was stored with backslashes still splits at them.
TEST(PathText, ABackslashGivenAsALetterStaysOne) {
    // 5C is the code of the backslash, so the last name looks like an escaped one in part and has
    // to survive too.
    for (const std::string naam :
         {"out\\put.dxf", "/x/back\\slash/\u0141\u00E9\\a.gef", "\\\\srv\\d\xE9.gef",
          "\u0081\\"
          "00DC5C\u0081"
          "00DC5C"}) {
        const std::string tekst = pathTextKeepingBackslashes(naam);
        EXPECT_EQ(toNativePath(tekst).native(), naam) << tekst;
    }
    // An escaped backslash is no separator, so this text has no folder part.
    EXPECT_EQ(folderOf(pathTextKeepingBackslashes("out\\put.dxf")), "");
    EXPECT_EQ(fileNameOf(pathTextKeepingBackslashes("/x/in\\put.gef")),
              pathTextKeepingBackslashes("in\\put.gef"));
    EXPECT_EQ(windows1252ToUtf8(pathTextKeepingBackslashes("/x/back\\sl\u00E9sh")),
              "/x/back\\sl\u00E9sh");
    EXPECT_EQ(toNativePath("map\\sub\\a.gef").native(), "map/sub/a.gef");
}

// Gives the tests below a temporary folder to work in.
class FileStatus : public testsupport::TemporaryFolderTest {};

TEST_F(FileStatus, TellsFilesFoldersAndAbsence) {
    const auto file = folder().write("a.txt", "x");
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(folderExists(file));
    EXPECT_TRUE(folderExists(folder().path()));
    EXPECT_FALSE(fileExists(folder().path()));
    EXPECT_FALSE(fileExists(folder().file("missing")));
    // A missing file does not count as read-only.
    EXPECT_FALSE(isReadOnly(folder().file("missing")));
}

TEST_F(FileStatus, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
    const auto file = folder().write("a.ini", "x");
    EXPECT_FALSE(isReadOnly(file));
    // This replaces the permissions, so no write bit is left. Root may write regardless, so the
    // answer has to come from the bits and not from asking whether writing would succeed.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(isReadOnly(file));
}
