/*
 * Checks that saving replaces a file whole or not at all, and that lookups stay inside their
 * folders.
 */
#include "core/SearchPath.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace zizovu {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFile)
{
    const TempFolder folder;
    folder.write("save", "old");
    // A folder in the place of the temporary file makes the write fail before "save" is touched.
    std::filesystem::create_directory(folder.path() / "save.tmp");
    // A true result means failure.
    EXPECT_TRUE(writeFileWhole(folder.path() / "save", "new"));
    EXPECT_EQ(loadTextFile(folder.path() / "save"), "old");
}

TEST(SearchPath, EarlierFoldersWinAndNoNameLeadsOut)
{
    const TempFolder folder;
    folder.write("a/both", "first");
    folder.write("b/both", "second");
    folder.write("secret", "outside");
    const SearchPath path({folder.path() / "a", folder.path() / "b"});
    EXPECT_EQ(path.read("both"), "first");
    EXPECT_FALSE(path.read("../secret"));
    EXPECT_FALSE(path.read((folder.path() / "secret").string()));
}

} // namespace
} // namespace zizovu
