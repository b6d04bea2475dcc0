/*
 * Checks the text that an error code and an Error are turned into, by comparing whole strings.
 */
#include "platform/xml/error.h"

#include <gtest/gtest.h>

using namespace platform::xml;

TEST(XmlError, DescribesCodeMeaningSourceAndDescription) {
    EXPECT_EQ("Code: 80070005 (Access is denied.)\nSource: xmldom\nCannot write x",
              describe(Error(accessDenied, "Cannot write x")));
}

TEST(XmlError, GivesAMeaningForEveryCode) {
    struct Case {
        std::uint32_t code;
        const char* meaning;
    };
    // The IDispatch number is the distance from 0x80040200: 0x8004FFFF - 0x80040200 is 65023,
    // while 0x800401FF lies one below the start and is unknown.
    const Case cases[] = {
        {invalidPointer, "Invalid pointer"},      {unspecifiedFailure, "Unspecified error"},
        {0x80040200, "IDispatch error #0"},       {0x80040201, "IDispatch error #1"},
        {0x8004FFFF, "IDispatch error #65023"},   {0x800401FF, "Unknown error 0x800401FF"},
        {0xC00CE501, "Unknown error 0xC00CE501"}, {0x12AB, "Unknown error 0x12AB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.meaning, meaningOf(c.code)) << std::hex << c.code;
}
