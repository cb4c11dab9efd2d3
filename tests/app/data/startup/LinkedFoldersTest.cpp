#include <cstdint>
#include <filesystem>
#include <map>

#include "app/data/images/DiskCache.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/graphics/Texture.hpp"
#include "support/GameScreenTest.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;

constexpr fs::perms kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
constexpr int kDaysUnread = 30;

class LinkedFoldersTest : public Testing::GameScreenTest {
protected:
    /// A folder of the player's, open to all, with a file long unread in it and in a sub-folder, and one named like the
    /// part of a write. While the game runs, whose clock tells how long.
    std::string PlayersFolder(const std::string& name) {
        const std::string folder = outside / name;
        for (const std::string& file : {folder + "/old.jpg", folder + "/sub/old.jpg", folder + "/notes.part-ABC123"}) {
            fs::create_directories(fs::path(file).parent_path());
            Files::WriteText(file, "the player's").OrThrow();
            Files::SetLastAccessTime(file, Engine::Clock::UtcNow().AddDays(-kDaysUnread)).OrThrow();
        }
        for (const std::string& made : {folder, folder + "/sub"}) fs::permissions(made, kOpenToAll);
        return folder;
    }

    /// Puts a link to the folder in place of the game's own folder of that name.
    void LinkInstead(const std::string& name, const std::string& folder) {
        const std::string own = DataFolder() / name;
        fs::remove_all(own);
        fs::create_directory_symlink(folder, own);
    }

    /// Every entry of the player's folder: the modes of its folders and the sizes of its files. Nothing is read, which
    /// would make the files recently read.
    static std::map<std::string, std::uintmax_t> Held(const std::string& folder) {
        std::map<std::string, std::uintmax_t> held;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            held[fs::relative(entry.path(), folder)] =
                entry.is_directory() ? static_cast<std::uintmax_t>(entry.status().permissions()) : entry.file_size();
        }
        return held;
    }

    Testing::TemporaryFolder outside;
};

TEST_F(LinkedFoldersTest, TheGameDeletesAndClosesNothingBehindALinkAndStillUsesTheFolders) {
    Launch();
    const std::string cache = PlayersFolder("images");
    const std::string temporary = PlayersFolder("temporary");
    const std::string creations = PlayersFolder("creations");
    const std::string saves = PlayersFolder("saves");
    fs::create_directories(saves + "/Vorlin/Preview");
    fs::permissions(saves + "/Vorlin", kOpenToAll);
    fs::permissions(saves + "/Vorlin/Preview", kOpenToAll);
    Quit();
    LinkInstead("__cache__", cache);
    LinkInstead("cache", temporary);
    LinkInstead("__creations__", creations);
    LinkInstead("Save", saves);
    // Named like the part of a write: the link goes, and what it leads to stays.
    Files::WriteText(outside / "letter.txt", "the player's").OrThrow();
    fs::create_symlink(outside / "letter.txt", DataFolder() / "letter.part-QWE456");
    const std::map<std::string, std::uintmax_t> before = Held(outside.Path());

    Relaunch();
    EXPECT_EQ(Held(outside.Path()), before);
    EXPECT_FALSE(fs::is_symlink(DataFolder() / "letter.part-QWE456"));

    // The folders behind the links still serve: a creation's preview and a downloaded image are kept there.
    const CreationPtr creation = ByNumbersCreation(kSmallPicture);
    Open(creation);
    player.PaintSome(2);
    player.GoBack();
    EXPECT_TRUE(Files::Exists(creations + "/" + creation->id + ".jpg"));

    const std::string address = "https://content.example/previews/owl_001.png";
    const Engine::Bytes picture = Engine::ImageCodec::EncodePng(Engine::Bitmap(6, 4));
    Fakes().http->Serve(address, std::string(picture.begin(), picture.end()));
    bool loaded = false;
    ImageProvider::Instance().Load(address, [&](const Engine::TexturePtr&) { loaded = true; });
    WaitUntil("the picture", [&] { return loaded && DiskCache::Instance().InCache(address); });
    EXPECT_EQ(Files::ReadBytes(cache + "/" + DiskCache::CacheKeyFor(address)), picture);
}

}  // namespace
}  // namespace Pelmar::Vorlin
