/*
 * Checks the masking of passwords in connection strings, both bare and inside running text. A
 * value may be plain, in braces or in quotes, and is replaced by four asterisks without touching
 * the rest. Masking must also be repeatable, because text can pass through it more than once.
 */
#include "platform/password_mask.h"

#include <gtest/gtest.h>

TEST(PasswordMask, MasksEveryFormOfPasswordValue) {
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"DSN=a;UID=u;PWD=geheim", "DSN=a;UID=u;PWD=****"},
        {"pwd=geheim;DSN=a", "pwd=****;DSN=a"},
        {"DSN=a;PWD={ge;he}}im};UID=u", "DSN=a;PWD=****;UID=u"},
        {"Server=s;Password=x y;Port=1", "Server=s;Password=****;Port=1"},
        {"UID=u;PWD=", "UID=u;PWD=****"},
        {"DSN=a;PWD = geheim;UID=u", "DSN=a;PWD = ****;UID=u"},
        {"DSN=a; Pwd\t=geheim", "DSN=a; Pwd\t=****"},
        {"PASSWORD ={ge;heim}", "PASSWORD =****"},
        {"PWD geheim", "PWD geheim"},
        {"MYPWD=keep;DSN=a", "MYPWD=keep;DSN=a"},
        {"DSN=NOPE;UID=u;PWD={s3cr3tD;x}", "DSN=NOPE;UID=u;PWD=****"},
        {"DSN=NOPE;UID=u;Password = s3cr3tC", "DSN=NOPE;UID=u;Password = ****"},
        {"DRIVER={PostgreSQL Unicode};SERVER=h;UID=u;pWd=s3;SSLmode=disable",
         "DRIVER={PostgreSQL Unicode};SERVER=h;UID=u;pWd=****;SSLmode=disable"},
        {"De programma database DSN=a;PWD=**** is niet verbonden.",
         "De programma database DSN=a;PWD=**** is niet verbonden."},
        {"no secrets here", "no secrets here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.masked, platform::maskPasswords(c.text)) << c.text;
}

// The boxes and the log mask what the programs built around a masked text.
TEST(PasswordMask, MaskingAgainKeepsWhatMaskingOnceGave) {
    // These values run up against brackets, quotes, full stops or further words. If the first pass
    // left a text that the second read differently, the closing text could be eaten on the way.
    const char* texts[] = {
        "Kan geen verbinding maken met de\nsecundaire programma database (DSN=NOPE;UID=u;PWD=s)",
        "secundaire programma database (DSN=NOPE;UID=u;PWD={a;b})",
        "(DSN=NOPE;UID=u;PWD=****)",
        "[ODBC;DSN=a;UID=u;PWD={x}} y} - 15-12-2026 16:00:00]\n",
        "De programma database DSN=a;PWD={p w} is niet verbonden (reden).",
        "'PWD={geheim}', \"Password={a=b}\".",
        "DSN=a;PWD={x}junk;UID=u",
        "DSN=a;PWD=\"ge;heim\";UID=u",
        "DSN=a;PWD='ge heim';UID=u",
        "(PWD=geheim;DSN=a)",
        "DSN=a;PWD=****x;UID=u",
        "Driver=SQLite3;Database=/x/y.db;PWD=secret;NoCreat=1",
        "UID=u;PWD=",
    };
    for (const char* text : texts) {
        const std::string once = platform::maskPasswords(text);
        EXPECT_EQ(once, platform::maskPasswords(once)) << text;
    }
}

// What follows a masked value stays; no part of a password does.
TEST(PasswordMask, KeepsTheTextAroundAPasswordAndNothingOfIt) {
    // Closing punctuation after a value stays, but stray characters glued to it go up to the next
    // semicolon, as they may belong to the password: {x}junk leaves nothing of junk. For the same
    // reason ****) keeps its bracket and ****)x does not. An unclosed quote ends at the semicolon.
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"(DSN=NOPE;UID=u;PWD=****)", "(DSN=NOPE;UID=u;PWD=****)"},
        {"database (DSN=a;PWD={ge;heim}).", "database (DSN=a;PWD=****)."},
        {"DSN=a;PWD={x}junk;UID=u", "DSN=a;PWD=****;UID=u"},
        {"DSN=a;PWD=\"ge;heim\";UID=u", "DSN=a;PWD=****;UID=u"},
        {"DSN=a;PWD='ge heim' x;UID=u", "DSN=a;PWD=****;UID=u"},
        {"DSN=a;PWD=\"open;UID=u", "DSN=a;PWD=****;UID=u"},
        {"(PWD=geheim;DSN=a)", "(PWD=****;DSN=a)"},
        {"'PWD={geheim}', x", "'PWD=****', x"},
        {"DSN=a;PWD=****x;UID=u", "DSN=a;PWD=****;UID=u"},
        {"DSN=a;PWD=****)x;UID=u", "DSN=a;PWD=****;UID=u"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.masked, platform::maskPasswords(c.text)) << c.text;
}
