#include <gmock/gmock.h>

#include "engine/storage/Files.hpp"
#include "engine/storage/Resources.hpp"
#include "support/FullDisk.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Engine {
namespace {

using FilesTest = Testing::ServicesTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
    const std::string path = folder / "save";
    ASSERT_TRUE(Files::WriteText(path, "the old content"));
    const FileResult result = (Testing::FullDisk(), Files::WriteText(path, "the new content"));

    EXPECT_THAT(result.error, ::testing::HasSubstr(path));
    EXPECT_EQ(Files::ReadText(path), "the old content");
    EXPECT_THAT(Files::List(folder.Path()), ::testing::ElementsAre(path));
}

TEST_F(FilesTest, CopyingListingAndDating) {
    ASSERT_TRUE(Files::WriteText(folder / "a", "first"));
    ASSERT_TRUE(Files::WriteText(folder / "cache/b", ""));
    EXPECT_FALSE(Files::Copy(folder / "a", folder / "cache/b"));
    EXPECT_EQ(Files::ReadText(folder / "cache/b"), "");
    EXPECT_TRUE(Files::Copy(folder / "a", folder / "cache/b", Files::IfExists::Replace));
    EXPECT_EQ(Files::ReadText(folder / "cache/b"), "first");
    EXPECT_FALSE(Files::ReadText(folder / "cache"));

    EXPECT_THAT(Files::List(folder.Path(), Files::Depth::WithSubFolders),
                ::testing::ElementsAre(folder / "a", folder / "cache/b"));
    ASSERT_TRUE(Files::SetLastAccessTime(folder / "a", DateTime(2020, 1, 2, 3)));
    EXPECT_EQ(Files::LastAccessTime(folder / "a"), DateTime(2020, 1, 2, 3));
}

TEST_F(FilesTest, UnusableFoldersAreReported) {
    ASSERT_TRUE(Files::WriteText(folder / "file", ""));
    EXPECT_THAT(Folders::Locate(folder / "file/data").Prepare().error, ::testing::HasSubstr("file/data"));

    Folders withoutData = Folders::Locate(folder.Path());
    withoutData.streaming = folder.Path();
    EXPECT_THAT(withoutData.Prepare().error, ::testing::HasSubstr("data is missing"));
}

TEST_F(FilesTest, AResourceIsFoundWithoutItsExtensionAndNotMistakenForAFolder) {
    Paths::Use({folder.Path(), folder.Path(), folder.Path()});
    ASSERT_TRUE(Files::CreateFolder(folder / "Resources/levels"));
    ASSERT_TRUE(Files::WriteText(folder / "Resources/levels.json", "[3]"));

    EXPECT_EQ(Resources::LoadJson("levels"), Json::Array({3}));
    EXPECT_FALSE(Resources::LoadText("other"));
}

}  // namespace
}  // namespace Pelmar::Engine
