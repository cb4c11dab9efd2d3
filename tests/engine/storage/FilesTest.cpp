/*
 * Checks file and folder operations on a real temporary folder: writes that fail, copies, times,
 * partial reads, permissions, the clearing of unfinished writes and the lookup of resources.
 * Failures come back as results with an error text or as empty optionals, so the tests look at
 * those and then at what is really on disk.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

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
    // The temporary FullDisk lives until the end of this statement, so the disk is full for this
    // write only and the checks below work normally.
    const FileResult result = (Testing::FullDisk(), Files::WriteText(path, "the new content"));

    EXPECT_THAT(result.error, ::testing::HasSubstr(path));
    EXPECT_EQ(Files::ReadText(path), "the old content");
    // Nothing else in the folder means that the failed write also removed its unfinished part.
    EXPECT_THAT(Files::List(folder.Path()), ::testing::ElementsAre(path));
}

TEST_F(FilesTest, CopyingListingAndDating) {
    ASSERT_TRUE(Files::WriteText(folder / "a", "first"));
    // The write makes the "cache" folder on its way.
    ASSERT_TRUE(Files::WriteText(folder / "cache/b", ""));
    // Without being told to replace, a copy refuses an existing target, even an empty one.
    EXPECT_FALSE(Files::Copy(folder / "a", folder / "cache/b"));
    EXPECT_EQ(Files::ReadText(folder / "cache/b"), "");
    EXPECT_TRUE(Files::Copy(folder / "a", folder / "cache/b", Files::IfExists::Replace));
    EXPECT_EQ(Files::ReadText(folder / "cache/b"), "first");
    EXPECT_FALSE(Files::ReadText(folder / "cache"));

    EXPECT_THAT(Files::List(folder.Path(), Files::Depth::WithSubFolders),
                ::testing::ElementsAre(folder / "a", folder / "cache/b"));
    const std::optional<DateTime> written = Files::LastWriteTime(folder / "a");
    ASSERT_TRUE(written);
    ASSERT_TRUE(Files::SetLastAccessTime(folder / "a", DateTime(2020, 1, 2, 3)));
    EXPECT_EQ(Files::LastAccessTime(folder / "a"), DateTime(2020, 1, 2, 3));
    // Setting the access time must leave the write time as it was.
    EXPECT_EQ(Files::LastWriteTime(folder / "a"), written);
}

TEST_F(FilesTest, TheStartOfAFileIsReadUpToItsEnd) {
    const std::string content(40'000, 'x');
    ASSERT_TRUE(Files::WriteText(folder / "a", content));
    // Nothing, a part, one byte short of the end, and exactly the end.
    for (const std::size_t count : {std::size_t{0}, std::size_t{100}, std::size_t{39'999}, std::size_t{40'000}}) {
        EXPECT_EQ(Files::ReadStart(folder / "a", count), ToBytes(content.substr(0, count))) << count;
    }
    // Asking for more than there is gives the whole file and is no failure.
    EXPECT_EQ(Files::ReadStart(folder / "a", 50'000), ToBytes(content));
    EXPECT_FALSE(Files::ReadStart(folder / "missing", 100));
}

TEST_F(FilesTest, UnusableFoldersAreReported) {
    // A plain file where a folder is needed, so nothing can be created beneath it.
    ASSERT_TRUE(Files::WriteText(folder / "file", ""));
    EXPECT_THAT(Folders::Locate(folder / "file/data").Prepare().error, ::testing::HasSubstr("file/data"));

    Folders withoutData = Folders::Locate(folder.Path());
    // Points the streaming folder at one that exists, so that the error is about the data.
    withoutData.streaming = folder.Path();
    EXPECT_THAT(withoutData.Prepare().error, ::testing::HasSubstr("data is missing"));
}

TEST_F(FilesTest, FoldersAreMadeForTheirUserAlone) {
    // Under this mask a folder made in the usual way would get 0755, so 0700 must come from the
    // call itself. The mask belongs to the whole process and is put back before the first
    // assertion, which could leave the test early.
    const mode_t usual = ::umask(022);
    const FileResult made = Files::CreateFolder(folder / "a/b/c");
    ::umask(usual);
    ASSERT_TRUE(made) << made.error;
    for (const char* path : {"a", "a/b", "a/b/c"}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder / path).c_str(), &status), 0);
        // Keeps the permission bits and drops those for the kind of file.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << path;
    }
    // As an older game left them.
    ASSERT_EQ(::chmod((folder / "a").c_str(), 0755), 0);
    ASSERT_EQ(::chmod((folder / "a/b").c_str(), 0755), 0);
    EXPECT_TRUE(Files::CreateFolder(folder / "a"));
    // Only with Close does an existing folder lose the access of others; the plain call above
    // leaves "a" at 0755.
    EXPECT_TRUE(Files::CreateFolder(folder / "a/b", Files::Existing::Close));
    for (const auto& [path, mode] : {std::pair("a", 0755u), std::pair("a/b", 0700u)}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder / path).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, mode) << path;
    }
    ASSERT_TRUE(Files::WriteText(folder / "a/file", ""));
    // A file in the place of the folder is an error, and so is a file in the place of its parent.
    EXPECT_THAT(Files::CreateFolder(folder / "a/file").error, ::testing::HasSubstr("a/file"));
    EXPECT_THAT(Files::CreateFolder(folder / "a/file/d").error, ::testing::HasSubstr("a/file/d"));
}

TEST_F(FilesTest, OnlyThePartsOfWritesAreLeftoversOfThem) {
    // A name, then ".part-" and exactly six letters or digits at the very end.
    const char* leftovers[] = {"preferences.json.part-a1B2c3", "a/b/fox_001_a.jpg.part-ZZZZZZ", "x.part-000000"};
    // These miss that form: a single character, no name in front, seven characters, an underscore,
    // or more text after the ending.
    const char* others[] = {"preferences.json", "notes.part-1",   ".part-abcdef",
                            "a/b.part-abcdefg", "a/c.part-ab_de", "a/d.part-abcdef.jpg"};
    ASSERT_TRUE(Files::CreateFolder(folder / "a/b"));
    for (const char* name : leftovers) ASSERT_TRUE(Files::WriteText(folder / name, "cut short"));
    for (const char* name : others) ASSERT_TRUE(Files::WriteText(folder / name, "kept"));
    // The finished file beside its own leftover has to stay.
    ASSERT_TRUE(Files::WriteText(folder / "a/b/fox_001_a.jpg", "whole"));

    EXPECT_TRUE(Files::DeleteLeftoversOfWrites(folder.Path()));
    for (const char* name : leftovers) EXPECT_FALSE(Files::Exists(folder / name)) << name;
    for (const char* name : others) EXPECT_EQ(Files::ReadText(folder / name), "kept") << name;
    EXPECT_EQ(Files::ReadText(folder / "a/b/fox_001_a.jpg"), "whole");
}

TEST_F(FilesTest, AResourceIsFoundWithoutItsExtensionAndNotMistakenForAFolder) {
    Paths::Use({folder.Path(), folder.Path(), folder.Path()});
    // The name without extension exists as a folder, so the lookup must go on to the file.
    ASSERT_TRUE(Files::CreateFolder(folder / "Resources/levels"));
    ASSERT_TRUE(Files::WriteText(folder / "Resources/levels.json", "[3]"));

    EXPECT_EQ(Resources::LoadJson("levels"), Json::Array({3}));
    EXPECT_FALSE(Resources::LoadText("other"));
}

}  // namespace
}  // namespace Pelmar::Engine
