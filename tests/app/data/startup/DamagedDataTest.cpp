/*
 * Starts the whole game on damaged files and checks that it either stops with one clear message or
 * plays on without the lost part. The fixture builds a game data folder out of links to the
 * shipped one, with a single file replaced or left out, and launches the game on it with empty or
 * kept saves. Bytes can also be flipped inside a bundle, before a launch or while the game runs.
 * The tests cover bundles, previews, preferences and the image cache, and check the log, the
 * screens and the saved files.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/images/DiskCache.hpp"
#include "app/data/images/ImageProvider.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/popups/InfoPopupView.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "engine/storage/Preferences.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "support/GameScreenTest.hpp"
#include "support/TemporaryFolder.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/presentation/BlurEffectView.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

class DamagedDataTest : public Testing::GameScreenTest {
protected:
    /// The shipped game data, with its own copy of one bundle in place of the shipped one.
    std::string StreamingWithBundle(const std::string& bundle, const std::optional<std::string>& content) {
        return StreamingWith("Bundles/" + bundle, content);
    }

    /// The shipped game data, with `content` in the file at `path` inside it; without the file when there is none.
    std::string StreamingWith(const fs::path& path, const std::optional<std::string>& content) {
        // The folder is built anew on each call, so a path returned earlier now leads to the new
        // content.
        fs::remove_all(streaming.Path());
        fs::create_directory(streaming.Path());
        Mirror(shipped, streaming.Path(), path);
        // Mirror has left this path free, so a new file is made here. Writing through a link would
        // change the shipped data.
        if (content) Files::WriteText(streaming / path.string(), *content).OrThrow();
        return streaming.Path();
    }

    /// Links each entry of `from` into `to`, but for the folders on the way to `path`, which are mirrored in turn, and
    /// for `path` itself.
    static void Mirror(const fs::path& from, const fs::path& to, const fs::path& path) {
        const fs::path first = *path.begin();
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name != first) {
                // For "Bundles/gems" everything beside Bundles is linked whole. Bundles becomes a
                // real folder, and inside it all but gems is linked.
                fs::create_symlink(entry.path(), to / name);
            } else if (path.has_parent_path()) {
                fs::create_directory(to / name);
                // The first part of the path is taken off on the way down: "Bundles/gems" goes on
                // as "gems", which has no parent and ends the descent.
                Mirror(entry.path(), to / name, path.lexically_relative(first));
            }
        }
    }

    /// Starts the game for the first time on that game data.
    void LaunchOn(const std::string& streamingFolder) {
        Start([] {});
        // The game has quit before its data folder is emptied, so that nothing from this run is
        // left for the first launch.
        Quit();
        fs::remove_all(DataFolder().Path());
        fs::create_directory(DataFolder().Path());
        RelaunchOn(streamingFolder);
    }

    /// Starts the game again on that game data, with the saves as they are.
    void RelaunchOn(const std::string& streamingFolder) {
        Start([] {});
        Restart();
        Engine::Folders folders = Engine::Folders::Locate(DataFolder().Path());
        // Only the game data moves. The folders change between the restart and the launch, so the
        // launch reads the new data while the saves stay where they were.
        folders.streaming = streamingFolder;
        Engine::Paths::Use(folders);
        Launch();
    }

    /// Flips bytes inside a file of the bundle, which keeps its place in it: so a running game reads the damage.
    static void FlipBytesInside(const std::string& bundlePath, const std::string& member) {
        // The path must be a copy made by StreamingWithBundle: through a link the shipped bundle
        // itself would be changed. Opened for reading and writing, the file keeps its content.
        std::fstream bundle(bundlePath, std::ios::in | std::ios::out | std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(bundle), {}};
        // The bundle is stored unpacked, and a file's bytes follow its name in its local header.
        const std::size_t at = whole.find(member) + member.size() + kIntoTheFile;
        // A failed assertion leaves this helper alone; the calling test goes on.
        ASSERT_LT(at + kFlipped, whole.size()) << member;
        std::string flipped = whole.substr(at, kFlipped);
        // Inverting all bits makes sure that no byte keeps its old value.
        for (char& byte : flipped) byte = static_cast<char>(~byte);
        bundle.seekp(static_cast<std::streamoff>(at));
        bundle.write(flipped.data(), static_cast<std::streamsize>(flipped.size()));
    }

    // Counted from the end of the name, this passes the rest of the header and lands in the file's
    // own bytes. A member has to be longer than the two numbers together, 416 bytes, or the damage
    // falls behind it.
    static constexpr std::size_t kIntoTheFile = 400;
    static constexpr std::size_t kFlipped = 16;

    // Read when the fixture is made, before a launch points the game elsewhere, so it keeps naming
    // the shipped folder.
    const std::string shipped = Engine::Paths::Streaming();
    Testing::TemporaryFolder streaming;
};

TEST_F(DamagedDataTest, ABundleThatCannotBeReadStopsTheGameWithOneLineAndOnlyTheSoundsCanGoWithoutAPart) {
    for (const char* bundle : {"gems", "embosses", "database"}) {
        const std::string whole = *Files::ReadText(Engine::Paths::Join(shipped, std::string("Bundles/") + bundle));
        // No value means that the file is absent, while an empty text makes a file of no bytes.
        const std::pair<const char*, std::optional<std::string>> unreadable[] = {
            {"missing", std::nullopt},
            {"empty", ""},
            {"cut in half", whole.substr(0, whole.size() / 2)},
        };
        for (const auto& [damage, content] : unreadable) {
            SCOPED_TRACE(std::string(bundle) + " " + damage);
            // MatchesRegex has to match the whole message, so no further line or detail may follow
            // it.
            EXPECT_THAT([&] { LaunchOn(StreamingWithBundle(bundle, content)); },
                        ThrowsMessage<std::runtime_error>(MatchesRegex("the game's data is damaged: the bundle '" +
                                                                       std::string(bundle) + "' cannot be read")));
        }

        SCOPED_TRACE(std::string(bundle) + " with a scratch");
        // The gems, the embosses and the content cannot go without a part.
        const std::string scratched = std::string(whole).replace(whole.size() / 2, 64, 64, '\x7f');
        // The scratch swaps 64 bytes for 64 others, so the size and the places of the files in the
        // bundle stay right and just the content at that spot is wrong.
        EXPECT_THAT([&] { LaunchOn(StreamingWithBundle(bundle, scratched)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("'" + std::string(bundle) + "' cannot be read")));
    }
    // Through the middle of the sounds a scratch costs the music.
    const std::string sounds = *Files::ReadText(Engine::Paths::Join(shipped, "Bundles/audio"));
    LaunchOn(StreamingWithBundle("audio", std::string(sounds).replace(sounds.size() / 2, 64, 64, '\x7f')));
    // Exactly one error may come, so the other sounds have been read.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'GameLoop'")));
    EXPECT_NE(FindScreen<VorlinTabBarViewController>(), nullptr);
    // Painting a few gems and going back shows that the game runs on after the loss.
    Open(ByNumbersCreation(kSmallPicture));
    player.PaintSome(3);
    player.GoBack();
}

TEST_F(DamagedDataTest, SoundsThatCannotBeReadAreToldOfOnceAndTheGamePlaysOnWithoutThem) {
    const std::string whole = *Files::ReadText(Engine::Paths::Join(shipped, "Bundles/audio"));
    // The bundle begins with the header of the sound database; a clip lies in the middle. A bundle that is missing,
    // empty or cut short cannot be opened at all.
    constexpr std::size_t kHeader = 30;
    // The second entry holds the bundle unharmed: its name is a file inside the bundle, and the
    // loop below damages that file after copying.
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"the header", std::string(whole).replace(0, kHeader, kHeader, '\x7f')},
        {"ClickGem_3.wav", whole},
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in half", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& [damaged, content] : damages) {
        SCOPED_TRACE(damaged);
        const std::string streamingFolder = StreamingWithBundle("audio", content);
        // The ending tells a file inside the bundle from a mere description of the damage.
        if (std::string_view(damaged).ends_with(".wav")) FlipBytesInside(streamingFolder + "/Bundles/audio", damaged);
        LaunchOn(streamingFolder);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("'audio'")));
        EXPECT_TRUE(NoticeCame(SaveNotices::kSoundsUnreadable));

        Open(ByNumbersCreation(kSmallPicture));
        player.PaintSome(3);
        player.GoBack();
        // Errors logged while playing without sounds are dropped here; the check that follows is
        // about the notice alone.
        log.TakeErrors();
        EXPECT_NE(FindScreen<VorlinTabBarViewController>(), nullptr);
        EXPECT_FALSE(NoticeCame(SaveNotices::kSoundsUnreadable)) << "told once";
    }
    // The same bundle unharmed gives no notice, so the notices above came from the damage.
    LaunchOn(StreamingWithBundle("audio", whole));
    EXPECT_FALSE(NoticeCame(SaveNotices::kSoundsUnreadable));
}

TEST_F(DamagedDataTest, APreviewThatDoesNotDecodeWarnsOnceAndACreationShowsItsPictureUntilItIsSavedAgain) {
    // The fox's shipped preview is damaged; so will be the previews of a creation of each picture.
    const std::string damagedFox =
        StreamingWith(fs::path("Content/jpg") / (std::string(kMagicPicture) + ".jpg"), "not a picture");
    LaunchOn(damagedFox);
    // A gem shows the tabs, and one collected today keeps the library from offering another.
    VorlinDB::UnlockGems({"poire-001"});
    PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    std::vector<CreationPtr> creations;
    for (const char* picture : {kSmallPicture, kMagicPicture}) {
        // Both pictures get a creation with two gems, and going back to the tabs saves its
        // preview.
        creations.push_back(ByNumbersCreation(picture));
        Open(creations.back());
        player.PaintSome(2);
        player.GoBack();
    }
    const std::string whole = *Files::ReadText(creations[0]->SavePath());
    // One preview is cut short and the other keeps its length with wrong bytes throughout, so
    // neither a missing end nor the size alone can explain both results.
    Files::WriteText(creations[0]->SavePath(), whole.substr(0, whole.size() / 2)).OrThrow();
    Files::WriteText(creations[1]->SavePath(), std::string(whole.size(), '\x3c')).OrThrow();
    // The launch drops the images held in memory, so the damaged files have to be read. Its own
    // warnings are taken away before the gallery opens.
    RelaunchOn(damagedFox);
    log.TakeWarnings();

    // Opens the creations in progress and gives, for each of the two, the name of the texture its
    // cell shows, or an empty text for none. It returns to the library at the end, so that a
    // second call opens the gallery again.
    const auto shown = [&] {
        TapLabel("My Gallery");
        Settle();
        TapLabel("In progress");
        Advance(1);
        // In the order of the gallery.
        const auto ids = Creation::CreationsIdsWithType(CreationStatus::PROGRESS);
        std::vector<std::string> addresses;
        for (const CreationPtr& creation : creations) {
            // The gallery has its own order, so the cell is found through the position of the id
            // in the query's result.
            const auto item = std::ranges::find(ids, creation->id, &CreationIds::id) - ids.begin();
            const auto* cell = dynamic_cast<const MyGalleryCollectionViewCell*>(
                Get<MyGalleryCollectionView>().VisibleCellAt({0, static_cast<int>(item)}));
            // The texture is named after the address it was loaded from, which tells a creation's
            // own preview from the one standing in for it.
            const auto texture = cell && cell->Image().Enabled() ? cell->Image().GetTexture() : nullptr;
            addresses.push_back(texture ? texture->Name() : "");
        }
        TapLabel("Library");
        Settle();
        return addresses;
    };
    // The first shows its picture's own preview; the second's stand-in is damaged too, so it shows nothing.
    EXPECT_THAT(shown(), ElementsAre(Drawing::ImageUriForID(kSmallPicture), ""));
    // Three files fail: the two creations' previews and the shipped one that should have stood in
    // for the second.
    EXPECT_THAT(log.TakeWarnings(),
                UnorderedElementsAre(HasSubstr(creations[0]->id + ".jpg does not decode; " +
                                               Drawing::ImageUriForID(kSmallPicture) + " is shown in its place"),
                                     HasSubstr(creations[1]->id + ".jpg does not decode, and is not shown"),
                                     HasSubstr(std::string(kMagicPicture) + ".jpg does not decode, and is not shown")));
    // On the second visit the same images show but no warning comes: a file that failed is not
    // reported again in the same run.
    EXPECT_THAT(shown(), ElementsAre(Drawing::ImageUriForID(kSmallPicture), ""));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());

    // The next save writes the preview again.
    Open(Creation::Get(creations[0]->id));
    player.PaintSome(1);
    player.GoBack();
    EXPECT_TRUE(Engine::ImageCodec::Decode(*Files::ReadBytes(creations[0]->SavePath())));
    // After a new launch the first creation shows its own preview again, and the warnings left
    // concern the picture that is still damaged.
    RelaunchOn(damagedFox);
    EXPECT_THAT(shown(), ElementsAre(creations[0]->URI(), ""));
    EXPECT_THAT(log.TakeWarnings(), Each(HasSubstr(kMagicPicture)));
}

TEST_F(DamagedDataTest, AGemArtFileWithFlippedBytesStopsTheStartWithOneLine) {
    const std::string whole = *Files::ReadText(Engine::Paths::Join(shipped, "Bundles/gems"));
    for (const char* member : {"assher.frames", "poire.frames", "trillion_shadow.png"}) {
        SCOPED_TRACE(member);
        // Each round starts from a new copy of the bundle, so the damage of one member does not
        // add to that of the next.
        const std::string streamingFolder = StreamingWithBundle("gems", whole);
        FlipBytesInside(streamingFolder + "/Bundles/gems", member);
        // The bundle itself still opens and sixteen bytes differ, yet the launch must notice it
        // before a screen appears.
        EXPECT_THAT([&] { LaunchOn(streamingFolder); },
                    ThrowsMessage<std::runtime_error>(
                        MatchesRegex("the game's data is damaged: the bundle 'gems' cannot be read")));
    }
}

// The art of a cut is read when a picture first needs it, so a file damaged while the game runs still reaches a game.
TEST_F(DamagedDataTest, APictureThatCannotOpenLeavesThePlayerOnThePopupWithAMessage) {
    // The bundle is an unharmed copy at first, so the game can start; it is damaged later, while
    // the game runs.
    const std::string streamingFolder =
        StreamingWithBundle("gems", Files::ReadText(Engine::Paths::Join(shipped, "Bundles/gems")));
    LaunchOn(streamingFolder);
    const Vorlin::CreationPtr creation = ByNumbersCreation(kSmallPicture);
    Open(creation);
    // One gem is saved, so the first round below has progress to load.
    player.PaintSome(1);
    player.GoBack();
    // The first gem of the picture leads to its cut, and the cut names the art file to damage. The
    // picture is sure to need that file.
    const std::string firstGem = Vorlin::Drawing::Get(kSmallPicture)->GetFirstByNumbers()->GetSteps().GetGemIds().at(0);
    const std::string cut = Gems::GemDB::GetGemInfos(firstGem).shape;

    // The new launch forgets the art already read for this picture. The damage comes after it,
    // since before it the launch itself would fail.
    RelaunchOn(streamingFolder);
    FlipBytesInside(streamingFolder + "/Bundles/gems", cut + ".frames");
    // With progress the board cannot be built; afresh the tray cannot take its first gem.
    for (const bool afresh : {false, true}) {
        SCOPED_TRACE(afresh ? "afresh" : "with progress");
        if (afresh) Vorlin::Creation::Get(creation->id)->Restart();
        // Counted after the restart and compared at the end: a failed opening must leave the save
        // as it was.
        const int saved = SavedGemCount(creation->id);
        auto& library = WaitForScreen<Vorlin::LibraryViewController>();
        library.Present(UI::UIViewController::Create<Vorlin::MultipleVorlinSelectionViewController>(
                            Vorlin::Drawing::Get(kSmallPicture), Rect{0, 0, 100, 100}, nullptr),
                        true);
        Settle();
        TapLabel("Continue");
        Settle();

        const auto errors = log.TakeErrors();
        // One error per attempt, even though the opening breaks off at a different point in each
        // round.
        EXPECT_THAT(errors, ElementsAre(HasSubstr("is not loaded")));
        EXPECT_FALSE(Testing::Player::IsInGame());
        // A board that was begun must not stay behind the popup.
        EXPECT_TRUE(FindAll<Gameplay::Vorlin::BoardView>().empty());
        // The steps below need the message on screen, so the test ends here when it is missing.
        ASSERT_NE(FindScreen<Vorlin::InfoPopupViewController>(), nullptr);
        TapLabel("This picture cannot be opened.");
        Tap(*Get<Vorlin::InfoPopupView>().Owner().FindInChildren<UI::PelmarButton>());
        Settle();
        EXPECT_EQ(FindScreen<Vorlin::InfoPopupViewController>(), nullptr);
        // The popup answers again: its cross closes it.
        Tap(*FindAll<UI::BlurEffectView>().back()->Owner().FindInChildren<UI::BetterButton>());
        Settle();
        EXPECT_EQ(FindScreen<Vorlin::MultipleVorlinSelectionViewController>(), nullptr);
        EXPECT_EQ(SavedGemCount(creation->id), saved);
    }
}

TEST_F(DamagedDataTest, DamagedOrStrangePreferencesLetTheGameStart) {
    // In turn: an object that breaks off, valid JSON that is not an object, bytes that are not
    // JSON, an object with wrong types and values out of range, and counts at the upper end of a
    // 32-bit int.
    const char* contents[] = {
        R"({"SESSION_COUNT_KEY":)",
        "[1, 2]",
        "\xff\xfe\x00\x01",
        // One text over three lines.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        R"({"SESSION_COUNT_KEY":"many","TUTO_PLAYED":"yes","DATABASE_MD5":7,"SETTINGS_MUSIC_KEY":2.5,)"
        R"("SETTINGS_SOUND_KEY":null,"NEW_GEMS_KEY":{"a":1},"NEW_LEVEL":-9,"GUID_KEY":12,)"
        R"("DAILY_GEM_COLLECT_DATE_KEY":"31/31/31 99:99","MINIMAL_DATE_TIME_ASK_REVIEW":"","BY_NUMBERS_SESSION_COUNT_KEY":1e300})",
        // Counts that stop where they are.
        R"({"SESSION_COUNT_KEY":2147483647,"BY_NUMBERS_SESSION_COUNT_KEY":2147483646})",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        Start([] {});
        Restart();
        // Written after the old run has ended and before the launch reads it, so the damaged text
        // is what the game finds.
        Files::WriteText(Engine::Paths::Join(Engine::Paths::Persistent(), "preferences.json"), content).OrThrow();
        Launch();
        log.TakeWarnings();
        EXPECT_NE(FindScreen<VorlinTabBarViewController>(), nullptr);
        Open(ByNumbersCreation(kSmallPicture));
        player.PaintSome(1);
        player.GoBack();
        // The launch counts a session. From 2147483647 one more would overflow to a negative
        // number, so the count has to stay at the limit to pass.
        EXPECT_GE(PlayerProps::SessionCount(), 1);
        EXPECT_GE(PlayerProps::ByNumbersSessionCount(), 1);
    }
}

TEST_F(DamagedDataTest, ADamagedCopyInTheCacheIsFetchedAgainAndACacheThatCannotBeMadeIsDoneWithout) {
    const std::string address = "https://content.example/previews/fox_001.png";
    // The width of 6 tells later that this picture, and not some substitute, was decoded.
    const Engine::Bytes picture = Engine::ImageCodec::EncodePng(Engine::Bitmap(6, 4));
    const auto load = [&] {
        // Zero stands for "not arrived yet"; the callback replaces it, which ends the waiting.
        int width = 0;
        ImageProvider::Instance().Load(address, [&](const Engine::TexturePtr& texture) { width = texture->Width(); });
        WaitUntil("the picture", [&] { return width != 0; });
        EXPECT_EQ(width, 6);
    };
    // The copies are empty, not a picture at all, and a real picture cut in half.
    for (const std::string& damaged : {std::string(), std::string("not a picture"),
                                       std::string(picture.begin(), picture.begin() + picture.size() / 2)}) {
        Start([] {});
        Restart();
        Launch();
        Fakes().http->Serve(address, std::string(picture.begin(), picture.end()));
        // The file takes the name that the cache derives from the address, so the next load finds
        // the damaged copy before it asks the network.
        const std::string name = DiskCache::CacheKeyFor(address);
        Files::WriteText(streaming / name, damaged).OrThrow();
        DiskCache::Instance().AddFromFile(streaming / name);
        const std::string copy = Engine::Paths::Join(DiskCache::Instance().BasePath(), name);

        load();
        // Further steps give the cache time to write the fetched picture over the damaged copy.
        Step(2);
        EXPECT_EQ(Files::ReadBytes(copy), picture);
        fs::remove(streaming / name);
    }

    // The path is taken while the game still runs, since the cache is reached through its running
    // instance.
    const std::string folder = DiskCache::Instance().BasePath();
    Quit();
    fs::remove_all(folder);
    // A plain file now has the name of the folder, so the folder cannot be created at the next
    // launch.
    Files::WriteText(folder, "a file in the way").OrThrow();
    Relaunch();
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("__cache__")));
    Fakes().http->Serve(address, std::string(picture.begin(), picture.end()));
    load();
    Step(2);
    // The picture loads a second time as well, with no folder to keep it in.
    load();
    // The file in the way is not the cache's own, and it must be neither removed nor written over.
    EXPECT_EQ(Files::ReadText(folder), "a file in the way");
}

}  // namespace
}  // namespace Pelmar::Vorlin
