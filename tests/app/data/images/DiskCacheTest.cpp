/*
 * Checks the image cache from its file names to its use by raw images, with a fake HTTP host and
 * the files in the persistent folder. The served pictures differ in width, so the width shown
 * tells which copy was loaded, and the number of requests tells whether the cache was used.
 */
#include "app/data/images/DiskCache.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/data/images/StringExtensions.hpp"
#include "app/data/records/DataTest.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/network/Uri.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Files.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Files = Engine::Files;
using ::testing::ElementsAre;
using ::testing::SizeIs;

constexpr std::string_view kAddress = "https://content.test/jpg/0001.jpg";

class DiskCacheTest : public DataTest {
protected:
    std::string CacheFolder() const { return Engine::Paths::Join(Engine::Paths::Persistent(), "__cache__"); }

    /// A picture of that width on the content host.
    void Serve(std::string_view address, int width) {
        // The height is always 2; only the width identifies a picture.
        const Engine::Bytes png = Engine::ImageCodec::EncodePng(Engine::Bitmap(width, 2));
        Fakes().http->Serve(std::string(address), std::string(png.begin(), png.end()));
    }

    // Counts every request that the host has received since the test began, so a later check
    // compares with the running total.
    int Downloads() { return static_cast<int>(Fakes().http->Received().size()); }

    /// The width of what the raw image shows once the load has called back.
    int LoadInto(Engine::RawImage& image, std::string_view address) {
        bool loaded = false;
        TextureImageExtensions::LoadURI(image, std::string(address), [&] { loaded = true; });
        // Loading takes frames, so the test steps until the callback has run. A missing texture
        // gives 0, which none of the expected widths equals.
        EXPECT_TRUE(StepUntil([&] { return loaded; })) << address;
        return image.GetTexture() ? image.GetTexture()->Width() : 0;
    }
};

TEST_F(DiskCacheTest, ACacheNameIsTheDigestOfTheAddressAndWhatFollowsItsLastDot) {
    // The query stays in the extension, so the second address gives .jpg?v=2. In the last two the
    // final dot belongs to the host name and a slash follows it, so no extension is added.
    const std::pair<std::string_view, std::string> cases[]{
        {kAddress, ".jpg"},
        {"https://content.test/jpg/0001.jpg?v=2", ".jpg?v=2"},
        {"https://content.test/banner", ""},
        {"https://content.test.host/banner", ""},
    };
    for (const auto& [address, extension] : cases) {
        EXPECT_EQ(DiskCache::CacheKeyFor(address), StringExtensions::Md5Hash(address) + extension) << address;
    }
    EXPECT_NE(DiskCache::CacheKeyFor(cases[0].first), DiskCache::CacheKeyFor(cases[1].first));
}

TEST_F(DiskCacheTest, AFileUnusedForMoreThanAWeekIsDeletedAtStart) {
    Files::CreateFolder(CacheFolder()).OrThrow();
    const Engine::DateTime now = Engine::Clock::UtcNow();
    // A week is 7 * 86400 = 604800 seconds. A file of exactly that age stays, and one second more
    // is enough to delete it.
    const std::pair<std::string, int> files[]{{"kept.jpg", 604800}, {"old.jpg", 604801}, {"new.jpg", 0}};
    for (const auto& [name, age] : files) {
        const std::string path = Engine::Paths::Join(CacheFolder(), name);
        Files::WriteText(path, name).OrThrow();
        // Set after the write, because creating the file gives it a fresh access time.
        Files::SetLastAccessTime(path, now.AddSeconds(-age)).OrThrow();
    }

    // The first call starts the cache, which clears out old files, so the three files have to
    // exist before it.
    DiskCache::Instance();
    EXPECT_TRUE(Files::Exists(Engine::Paths::Join(CacheFolder(), "kept.jpg")));
    EXPECT_FALSE(Files::Exists(Engine::Paths::Join(CacheFolder(), "old.jpg")));
    EXPECT_TRUE(Files::Exists(Engine::Paths::Join(CacheFolder(), "new.jpg")));
}

TEST_F(DiskCacheTest, AnImageIsDownloadedUntilItsCopyIsWrittenAndThenReadFromIt) {
    Serve(kAddress, 6);
    auto& first = Engine::SceneObject::Create("First").AddComponent<Engine::RawImage>();
    auto& second = Engine::SceneObject::Create("Second").AddComponent<Engine::RawImage>();
    // Started first and left running, so that two loads of one address overlap while no copy is on
    // disk. Each then makes its own request, hence two downloads.
    TextureImageExtensions::LoadURI(second, std::string(kAddress));

    EXPECT_EQ(LoadInto(first, kAddress), 6);
    // This load was given no callback, so the image being enabled is taken as the sign that it has
    // finished.
    EXPECT_TRUE(StepUntil([&] { return second.Enabled(); }));
    EXPECT_EQ(Downloads(), 2);
    Step();
    EXPECT_TRUE(DiskCache::Instance().InCache(kAddress));

    // The host now offers a picture of width 9. Getting 6 with the count still at 2 proves that
    // the image came from the disk.
    Serve(kAddress, 9);
    EXPECT_EQ(LoadInto(first, kAddress), 6);
    EXPECT_EQ(Downloads(), 2);
    EXPECT_THAT(Files::List(CacheFolder()), ElementsAre(::testing::EndsWith(DiskCache::CacheKeyFor(kAddress))));
}

TEST_F(DiskCacheTest, ASavedImageIsShownFromItsFileAndNeverCopied) {
    const std::string saved = Engine::Paths::Join(Engine::Paths::Persistent(), "saved.png");
    Files::Write(saved, Engine::ImageCodec::EncodePng(Engine::Bitmap(4, 2))).OrThrow();
    auto& image = Engine::SceneObject::Create("Image").AddComponent<Engine::RawImage>();

    // The address is a file URI, so the picture is read where it lies: no request is made and the
    // cache folder stays empty.
    EXPECT_EQ(LoadInto(image, Engine::Uri::FromPath(saved)), 4);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_THAT(Files::List(CacheFolder()), SizeIs(0));
}

}  // namespace
}  // namespace Pelmar::Vorlin
