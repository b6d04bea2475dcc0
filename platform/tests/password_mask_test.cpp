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
