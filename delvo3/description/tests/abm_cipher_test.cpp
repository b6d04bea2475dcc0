/*
 * Runs the cipher program as a separate process on files in a temporary folder and judges it by
 * its exit code and by what the files hold afterwards. The source must come through unchanged,
 * whether the run succeeds with 0 or is refused with 1.
 */
#include "platform/process.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;

class AbmCipher : public testsupport::TemporaryFolderTest {
protected:
    int Versleutel(const fs::path& bron, const fs::path& doel) const {
        return platform::run({ABMCIPHER_PROGRAM, {bron.string(), doel.string()}, {}});
    }

    const std::string plat = "[NAAM] Proef\r\n[OBJECT KENMERKEN]\r\n";
};

TEST_F(AbmCipher, WritesTheEncipheredMethodBesideThePlainOne) {
    const fs::path bron = folder().write("proef.abm", plat);
    ASSERT_EQ(Versleutel(bron, folder().file("verborgen.abm")), 0);
    EXPECT_NE(testsupport::TemporaryFolder::read(folder().file("verborgen.abm")), plat);
    EXPECT_EQ(testsupport::TemporaryFolder::read(bron), plat);
}

// The enciphered file cannot be turned back: the plain method would be lost.
TEST_F(AbmCipher, RefusesToWriteOverThePlainMethodByAnyName) {
    const fs::path bron = folder().write("proef.abm", plat);
    const fs::path link = folder().file("link.abm");
    fs::create_symlink(bron, link);
    // The same file is named directly, through a "." in the path and through a symbolic link, so
    // comparing path texts would not be enough to pass.
    for (const fs::path& doel : {bron, folder().path() / "." / "proef.abm", link}) {
        EXPECT_EQ(Versleutel(bron, doel), 1) << doel;
        EXPECT_EQ(testsupport::TemporaryFolder::read(bron), plat) << doel;
    }
}

} // namespace
} // namespace delvo3
