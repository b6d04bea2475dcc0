/*
 * Checks an INI store that parses text, answers lookups, takes edits and writes the text back.
 * Names match without regard to case. Edits touch just the lines concerned, and values survive
 * writing and parsing again.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(IniFile, ReadsSectionsWithBackslashesAndKeysWithoutRegardToCase) {
    const IniFile ini = IniFile::parse("; comment\r\n"
                                       "[Settings\\Talvenor program database]\r\n"
                                       "Primary DSN = talvenor_main\r\n"
                                       "AutoSync=1\r\n"
                                       "[Settings\\Open files]\n"
                                       "file0=C:\\data\\a.tlv\n");
    // Blanks around the equals sign and the carriage return of a CRLF line are not part of the
    // value.
    EXPECT_EQ("talvenor_main", ini.value("settings\\talvenor PROGRAM database", "primary dsn"));
    EXPECT_EQ("1", ini.value("Settings\\Talvenor program database", "AutoSync"));
    EXPECT_EQ("C:\\data\\a.tlv", ini.value("Settings\\Open files", "file0"));
    EXPECT_EQ(std::nullopt, ini.value("Settings\\Open files", "file1"));
    // A backslash in a section name makes no hierarchy: Settings does not hold the keys of the
    // sections whose names begin with it.
    EXPECT_EQ(std::nullopt, ini.value("Settings", "AutoSync"));
    // Keys come back in file order and in the spelling of the file, though lookups ignore case.
    EXPECT_EQ((std::vector<std::string>{"Primary DSN", "AutoSync"}),
              ini.keys("Settings\\Talvenor program database"));
}

TEST(IniFile, ChangesKeepCommentsAndHandWrittenLines) {
    IniFile ini = IniFile::parse("# by hand\n"
                                 "[View]\n"
                                 "background top = 500\n"
                                 "; margins\n"
                                 "\n"
                                 "[Other]\n"
                                 "x=1\n");
    // A new key goes right after the last key line of its section, ahead of the comment and blank
    // line that follow. Changing X keeps the spelling x of the file, and a new section is added at
    // the end after a blank line.
    ASSERT_TRUE(ini.setValue("view", "background left", "700"));
    ASSERT_TRUE(ini.setValue("Other", "X", "2"));
    ASSERT_TRUE(ini.setValue("New", "a", "b"));
    EXPECT_EQ("# by hand\n"
              "[View]\n"
              "background top = 500\n"
              "background left=700\n"
              "; margins\n"
              "\n"
              "[Other]\n"
              "x=2\n"
              "\n"
              "[New]\n"
              "a=b\n",
              ini.text());
}

TEST(IniFile, ValuesRoundTripExactly) {
    const std::string values[] = {
        "",
        "plain text",
        "C:\\tools\\log.exe /b /s",
        "  blanks around  ",
        "\"quoted\"",
        "line 1\r\nline 2\n",
        "tab\there \\n not an escape",
        "a=b;c",
        "#END LIST#",
        "\"",
    };
    // Parsing drops outer blanks and ends a value at the line break, so such values need a stored
    // form that brings them back unchanged.
    IniFile ini;
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(ini.setValue("S", "key" + std::to_string(i), values[i]));
    const IniFile reread = IniFile::parse(ini.text());
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(values[i], reread.value("S", "key" + std::to_string(i))) << values[i];
}

TEST(IniFile, RefusesNamesItCannotStore) {
    IniFile ini;
    // Stored, these names would read back as something else: a bracket ends the section name
    // early, an equals sign ends the key, a line break ends the line and a leading blank is
    // trimmed.
    EXPECT_FALSE(ini.setValue("", "key", "v"));
    EXPECT_FALSE(ini.setValue("a]b", "key", "v"));
    EXPECT_FALSE(ini.setValue("S", "", "v"));
    EXPECT_FALSE(ini.setValue("S", "a=b", "v"));
    EXPECT_FALSE(ini.setValue("S", "a\nb", "v"));
    EXPECT_FALSE(ini.setValue("S", " key", "v"));
    // A refused call must not leave an empty section header behind.
    EXPECT_EQ("", ini.text());
}

TEST(IniFile, RemovesAKey) {
    IniFile ini = IniFile::parse("[S]\na=1\nb=2\n");
    ini.remove("s", "A");
    EXPECT_EQ("[S]\nb=2\n", ini.text());
}
