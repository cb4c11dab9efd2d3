#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/database/Database.hpp"
#include "engine/network/Uri.hpp"
#include "support/GameScreenTest.hpp"

namespace Pelmar::Testing {
namespace {

namespace Files = Engine::Files;
using Vorlin::Creation;
using Vorlin::CreationStatus;
using Vorlin::VorlinDB;

/// A save whose file has one page of noise, where an index or a table of it lay.
class DamagedSaveJourney : public GameScreenTest {
protected:
    /// What the player sees of the save.
    struct Saved {
        std::vector<Vorlin::CreationIds> finished, unfinished, free;
        std::map<std::string, int> gemCounts;
        std::vector<std::string> pictures, gems;

        bool operator==(const Saved&) const = default;
        friend void PrintTo(const Saved& saved, std::ostream* out) {
            *out << saved.finished.size() << " finished, " << saved.unfinished.size() << " unfinished, "
                 << saved.free.size() << " free, " << saved.pictures.size() << " pictures, " << saved.gems.size()
                 << " gems";
        }
    };

    static Saved Read() {
        Saved saved{Creation::CreationsIdsWithType(CreationStatus::COMPLETED),
                    Creation::CreationsIdsWithType(CreationStatus::PROGRESS),
                    Creation::CreationsIdsWithType(CreationStatus::STATIC),
                    {},
                    VorlinDB::GetUnlockedAssetsID().first,
                    VorlinDB::GetUnlockedAssetsID().second};
        for (const auto* section : {&saved.finished, &saved.unfinished, &saved.free}) {
            for (const Vorlin::CreationIds& ids : *section) saved.gemCounts[ids.id] = SavedGemCount(ids.id);
        }
        return saved;
    }

    static bool IsInOrderIn(const std::vector<Vorlin::CreationIds>& part,
                            const std::vector<Vorlin::CreationIds>& whole) {
        auto at = whole.begin();
        for (const Vorlin::CreationIds& ids : part) {
            at = std::ranges::find(at, whole.end(), ids);
            if (at == whole.end()) return false;
            ++at;
        }
        return true;
    }

    /// A few creations of each kind, two with previews, and unlocked pictures and gems; the game is left running.
    void Play() {
        // No daily gem comes over the screens.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
        Launch();
        for (const char* picture : {kSmallPicture, kMagicPicture}) {
            Open(ByNumbersCreation(picture));
            player.PaintSome(3);
            player.GoBack();
        }
        Creation::CreateNewFreeCreation(kSmallPicture);
        VorlinDB::UnlockDrawing(kMagicPicture);
        VorlinDB::UnlockGems({"poire-026", "ovale-013"});
    }

    /// The first page of each index and table of the running game's save.
    static std::map<std::string, int> RootPages() {
        std::map<std::string, int> pages;
        for (const auto& row : VorlinDB::Instance().saveDB.QueryRows("SELECT name, rootpage FROM sqlite_master")) {
            if (row[1].As<int>() > 0) pages[row[0].As<std::string>()] = row[1].As<int>();
        }
        return pages;
    }

    static std::string WithNoiseOnPage(std::string file, int page) {
        constexpr std::size_t kPageSize = 4096;
        EXPECT_GE(file.size(), page * kPageSize);
        for (std::size_t at = (page - 1) * kPageSize; at < page * kPageSize; ++at)
            file[at] = static_cast<char>(at * 37);
        return file;
    }

    /// Whether the banner of that notice has come down, and gone, since the start.
    bool NoticeCame(std::string_view key) {
        constexpr float kBannerSeconds = 14;
        const std::string text = Loc::Localized(key);
        const bool shown = StepUntil([&] { return FindLabel(text) != nullptr; }, kBannerSeconds);
        EXPECT_TRUE(StepUntil([&] { return FindLabel(text) == nullptr; }, kBannerSeconds));
        return shown;
    }

    const std::string savePath = Engine::Paths::Join(Engine::Paths::Persistent(), "SaveDB");
};

TEST_F(DamagedSaveJourney, AnyDamagedIndexCostsNothingAndThePlayerIsToldOnce) {
    Play();
    const Saved before = Read();
    ASSERT_EQ(before.unfinished.size(), 2);
    const std::string previewed = before.unfinished.front().id;
    const std::map<std::string, int> pages = RootPages();
    Quit();
    const std::string sound = *Files::ReadText(savePath);

    for (const char* index : {"sqlite_autoindex_Creation_1", "Creation_by_picture", "Creation_by_category",
                              "sqlite_autoindex_unlocked_asset_1", "unlocked_asset_index"}) {
        SCOPED_TRACE(index);
        const std::string damaged = WithNoiseOnPage(sound, pages.at(index));
        Files::WriteText(savePath, damaged).OrThrow();
        Relaunch();
        EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("which are all that it held")));
        EXPECT_EQ(Read(), before);
        const Vorlin::CreationPtr kept = Creation::Get(previewed);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->URI(), Engine::Uri::FromPath(kept->SavePath())) << "its preview";
        EXPECT_EQ(VorlinDB::Instance().saveDB.QueryValue("PRAGMA integrity_check").As<std::string>(), "ok");
        EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kRepaired));
        EXPECT_FALSE(NoticeCame(Vorlin::SaveNotices::kRepaired)) << "told once";

        TapLabel(Loc::Localized("my.gallery"));
        Settle();
        TapLabel(Loc::Localized("gallery.incomplete"));
        Settle();
        EXPECT_EQ(FindScreen<Vorlin::MyGalleryViewController>()->NumberOfItemsInSection(
                      Get<Vorlin::MyGalleryCollectionView>(), 0),
                  2);
        Quit();
        EXPECT_EQ(Files::ReadText(savePath + ".damaged"), damaged);
        Files::Delete(savePath + ".damaged").OrThrow();
    }
}

TEST_F(DamagedSaveJourney, ADamagedPageOfATableCostsOnlyItsOwnRowsAndThePlayerIsTold) {
    // Enough to fill several pages.
    constexpr int kFreeCreations = 150;
    Play();
    for (int made = 0; made < kFreeCreations; ++made) Creation::CreateNewFreeCreation(kMagicPicture);
    const Saved before = Read();
    const std::vector<Engine::SqlRow> leaves = VorlinDB::Instance().saveDB.QueryRows(
        "SELECT pageno FROM dbstat WHERE name = 'Creation' AND pagetype = 'leaf' ORDER BY pageno");
    ASSERT_GE(leaves.size(), 3);
    Quit();
    Files::WriteText(savePath, WithNoiseOnPage(*Files::ReadText(savePath), leaves[1].front().As<int>())).OrThrow();

    Relaunch();
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("all that could be read")));
    const Saved after = Read();
    EXPECT_LT(after.free.size(), before.free.size());
    EXPECT_GT(after.free.size(), before.free.size() / 2) << "the rows of the other pages";
    EXPECT_TRUE(IsInOrderIn(after.free, before.free));
    EXPECT_EQ(after.pictures, before.pictures);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kNotRepaired));
}

}  // namespace
}  // namespace Pelmar::Testing
