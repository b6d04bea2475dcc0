/*
 * Checks how gef_source keeps a window on a file that grows by blocks at its end and drops
 * consumed text at its start.
 */
#include "plugins/templates/gef/gef_source.h"

#include "platform/file_error.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

class GefSource : public testsupport::TemporaryFolderTest {};

TEST_F(GefSource, WindowGrowsAtItsEndAndLosesItsStart) {
    gef_source source(folder().write("a.gef", "0123456789!!!"), 4);
    source.extend(0);
    EXPECT_EQ("0123", source.text());
    source.ensure(2, 5);
    EXPECT_EQ("01234567", source.text());
    source.consume(3);
    EXPECT_EQ("34567", source.text());
    // Of 13 characters 3 are consumed, which leaves 10, though the window holds only 5; the count
    // below also reaches past the window.
    EXPECT_EQ(10u, source.remaining());
    EXPECT_EQ(3u, source.count('!'));
    source.ensure(0, 100);
    EXPECT_TRUE(source.complete());
    EXPECT_EQ("3456789!!!", source.text());
    source.consume(100);
    EXPECT_EQ("", source.text());
    EXPECT_EQ(0u, source.remaining());
}

TEST_F(GefSource, MissingFileThrows) {
    EXPECT_THROW(gef_source(folder().file("none.gef")), platform::FileError);
}

} // namespace
