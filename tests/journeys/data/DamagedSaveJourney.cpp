/*
 * Damages the save file of a played game in controlled ways, starts the game again and checks what
 * the player still has, what the player is told and which files remain. Most tests follow one
 * path: play, read the save into a snapshot, quit, change the bytes of the file, start again and
 * compare with the snapshot. The file is only read or replaced while no game has it open, except
 * where a transaction is cut short on purpose. After a repair, the damaged bytes must lie
 * unchanged beside the save under the suffix .damaged.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/StartGame.hpp"
#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/database/Database.hpp"
#include "engine/network/Uri.hpp"
#include "engine/runtime/FatalError.hpp"
#include "engine/storage/Resources.hpp"
#include "support/ChildProcess.hpp"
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
        // Filled in a second pass by Read, one entry for each creation in the three lists above.
        std::map<std::string, int> gemCounts;
        std::vector<std::string> pictures, gems;

        // Compares every member, including the order within the lists, so two equal snapshots mean
        // that nothing was lost, added or moved.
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
        // The search resumes just after the last match, so order counts and no entry serves twice:
        // {a, c} is found in {a, b, c}, but {c, a} is not. An empty part is in order in anything.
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
        // These two are the unfinished creations that the tests count on, each with three gems
        // painted.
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
            // Views and triggers have no page of their own in SQLite's schema table, so they are
            // left out. Page 1 holds the schema table itself and so never appears here.
            if (row[1].As<int>() > 0) pages[row[0].As<std::string>()] = row[1].As<int>();
        }
        return pages;
    }

    static std::string WithNoiseOnPage(std::string file, int page) {
        constexpr std::size_t kPageSize = 4096;
        EXPECT_GE(file.size(), page * kPageSize);
        // SQLite numbers its pages from 1, so page 3 covers bytes 8192 to 12287. The noise depends
        // only on the position, which makes the damage the same in each run, and the length of the
        // file does not change.
        for (std::size_t at = (page - 1) * kPageSize; at < page * kPageSize; ++at)
            file[at] = static_cast<char>(at * 37);
        return file;
    }

    /// Without a game: the files of the save, and whatever a repair may leave beside them.
    void ReplaceSaveFiles(const std::map<std::string, std::string>& files) {
        // An empty start and a restart give a running engine whose files can be reached while no
        // game holds the save.
        Start([] {});
        Restart();
        for (const std::string& path : Files::List(Engine::Paths::Persistent())) {
            // The prefix also matches the journal, the .damaged copy and partly written files, so
            // nothing from an earlier case leaks into the next.
            if (Engine::Paths::FileName(path).starts_with("SaveDB")) Files::Delete(path).OrThrow();
        }
        // The key is what follows the name of the save: an empty one stands for the save itself,
        // and "-journal" for its journal.
        for (const auto& [suffix, content] : files) Files::WriteText(savePath + suffix, content).OrThrow();
    }

    /// The save and the journal of a transaction that has begun to write rows into `save`, as a kill leaves them.
    std::pair<std::string, std::string> CutShortInsertInto(const std::string& save) {
        ReplaceSaveFiles({{"", save}});
        // Opens the file directly, without the game, so that the transaction can be stopped
        // halfway.
        Engine::Database database;
        database.workingName = VorlinDB::kSaveFileName;
        database.Initialize();
        // So small that the pages spill into the file before the end.
        database.Execute("PRAGMA cache_size = 2");
        database.BeginTransaction();
        // 200 rows of 500 characters make about 100000 bytes, some 25 pages, far more than the two
        // that the cache holds.
        for (int row = 0; row < 200; ++row) {
            database.Execute("INSERT INTO Creation (id, vorlin, type, progress) VALUES (?, 'fox_001', 2, ?)",
                             {"cut-" + std::to_string(row), std::string(500, 'x')});
        }
        // Both files have to be read while the transaction is open. The save then holds rows that
        // were never committed and the journal what is needed to undo them; the rollback below
        // would take both away.
        std::pair<std::string, std::string> cut{*Files::ReadText(savePath), *Files::ReadText(savePath + "-journal")};
        database.Rollback();
        return cut;
    }

    // The same file that the database opens under kSaveFileName. The suffixes of the files beside
    // it are appended to this path.
    const std::string savePath = Engine::Paths::Join(Engine::Paths::Persistent(), "SaveDB");
};

TEST_F(DamagedSaveJourney, AnyDamagedIndexCostsNothingAndThePlayerIsToldOnce) {
    Play();
    const Saved before = Read();
    // The lists are used through front() below, and the gallery check expects exactly these two.
    ASSERT_EQ(before.unfinished.size(), 2);
    const std::string previewed = before.unfinished.front().id;
    const std::map<std::string, int> pages = RootPages();
    Quit();
    // Read after quitting, when the game has let go of the file. Each round damages a fresh copy
    // of it, so only one index is broken at a time.
    const std::string sound = *Files::ReadText(savePath);

    // The indexes of both tables, those that SQLite makes for its own constraints included. An
    // index only repeats what the rows of its table hold, so losing one must cost nothing.
    for (const char* index : {"sqlite_autoindex_Creation_1", "Creation_by_picture", "Creation_by_category",
                              "sqlite_autoindex_unlocked_asset_1", "unlocked_asset_index"}) {
        SCOPED_TRACE(index);
        const std::string damaged = WithNoiseOnPage(sound, pages.at(index));
        Files::WriteText(savePath, damaged).OrThrow();
        Relaunch();
        // Exactly one error is expected, and its wording tells a complete repair from a partial
        // one, which says "all that could be read".
        EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("which are all that it held")));
        EXPECT_EQ(Read(), before);
        const Vorlin::CreationPtr kept = Creation::Get(previewed);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->URI(), Engine::Uri::FromPath(kept->SavePath())) << "its preview";
        // SQLite answers with the single word "ok" only when it finds the whole file consistent,
        // its indexes included.
        EXPECT_EQ(VorlinDB::Instance().saveDB.QueryValue("PRAGMA integrity_check").As<std::string>(), "ok");
        EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kRepaired));
        EXPECT_FALSE(NoticeCame(Vorlin::SaveNotices::kRepaired)) << "told once";

        // Goes to the list of unfinished creations as the player would, to see that the screens
        // work on the repaired save too.
        TapLabel(Loc::Localized("my.gallery"));
        Settle();
        TapLabel(Loc::Localized("gallery.incomplete"));
        Settle();
        EXPECT_EQ(FindScreen<Vorlin::MyGalleryViewController>()->NumberOfItemsInSection(
                      Get<Vorlin::MyGalleryCollectionView>(), 0),
                  2);
        Quit();
        EXPECT_EQ(Files::ReadText(savePath + ".damaged"), damaged);
        // Removed so that the next round starts with the save alone.
        Files::Delete(savePath + ".damaged").OrThrow();
    }
}

TEST_F(DamagedSaveJourney, ADamagedPageOfATableCostsOnlyItsOwnRowsAndThePlayerIsTold) {
    // Enough to fill several pages.
    constexpr int kFreeCreations = 150;
    Play();
    for (int made = 0; made < kFreeCreations; ++made) Creation::CreateNewFreeCreation(kMagicPicture);
    const Saved before = Read();
    // Asks SQLite which pages hold the rows of the table itself, in the order in which they lie in
    // the file.
    const std::vector<Engine::SqlRow> leaves = VorlinDB::Instance().saveDB.QueryRows(
        "SELECT pageno FROM dbstat WHERE name = 'Creation' AND pagetype = 'leaf' ORDER BY pageno");
    // With three leaves or more, the second can be lost while others remain on either side of it.
    ASSERT_GE(leaves.size(), 3);
    Quit();
    Files::WriteText(savePath, WithNoiseOnPage(*Files::ReadText(savePath), leaves[1].front().As<int>())).OrThrow();

    Relaunch();
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("all that could be read")));
    const Saved after = Read();
    EXPECT_LT(after.free.size(), before.free.size());
    // With 151 free creations, 76 or more must survive. One lost page out of three or more should
    // cost about a third at worst.
    EXPECT_GT(after.free.size(), before.free.size() / 2) << "the rows of the other pages";
    // Whatever survives keeps its order, with nothing doubled or invented. Finished and unfinished
    // creations are not compared, since their rows share the damaged table; the pictures and gems
    // below must be complete.
    EXPECT_TRUE(IsInOrderIn(after.free, before.free));
    EXPECT_EQ(after.pictures, before.pictures);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kNotRepaired));
}

TEST_F(DamagedSaveJourney, ARepairCutShortAnywhereEndsAtTheNextStartAndAnEndedOneIsNotDoneAgain) {
    Play();
    const Saved before = Read();
    const std::map<std::string, int> pages = RootPages();
    Quit();
    const std::string sound = *Files::ReadText(savePath);
    // A damaged index, so that the whole repair keeps everything.
    const std::string damaged = WithNoiseOnPage(sound, pages.at("Creation_by_picture"));
    Start([] {});
    Restart();
    // The save that the game ships, before anything is played. It stands for the new file that a
    // repair begins to fill.
    const std::string empty = *Engine::Resources::LoadText("SaveDB.bytes");
    const auto [cutSave, cutJournal] = CutShortInsertInto(empty);
    // If the rows had stayed in memory, the cut-short case below would be no different from the
    // one before the rows are copied.
    ASSERT_NE(cutSave, empty) << "the cut-short insert has reached the file";

    // Each entry gives the files that lie on the disk at the next start, by suffix. Where there is
    // no empty suffix, the save itself is absent and only the .damaged copy can bring the content
    // back.
    const std::pair<const char*, std::map<std::string, std::string>> leftBehind[] = {
        {"a kill before the new save is written", {{".damaged", damaged}, {".part-Ab12Cd", empty.substr(0, 512)}}},
        {"a kill while the damaged save is copied",
         {{"", empty}, {".damaged", damaged}, {".recovering.part-Ab12Cd", damaged.substr(0, 4096)}}},
        {"a kill while the rows are copied", {{"", cutSave}, {"-journal", cutJournal}, {".damaged", damaged}}},
        {"a kill before the rows are copied", {{"", empty}, {".damaged", damaged}}},
        {"a sound save moved aside by hand", {{".damaged", sound}}},
    };
    for (const auto& [moment, files] : leftBehind) {
        SCOPED_TRACE(moment);
        ReplaceSaveFiles(files);
        Launch();
        // All five cases end in the same report, the sound save included, because each .damaged
        // copy still has all its rows.
        EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("which are all that it held")));
        EXPECT_EQ(Read(), before);
        EXPECT_EQ(VorlinDB::Instance().saveDB.QueryValue("PRAGMA integrity_check").As<std::string>(), "ok");
        EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kRepaired));

        // The player's choices after the repair stand.
        const Vorlin::CreationPtr deleted = Creation::Get(before.free.front().id);
        ASSERT_NE(deleted, nullptr);
        // The .damaged file still holds this creation. If the next start repaired again, it would
        // come back, so its absence shows that an ended repair is left alone.
        deleted->Delete();
        Relaunch();
        EXPECT_THAT(log.TakeErrors(), ::testing::IsEmpty());
        EXPECT_EQ(Creation::Get(before.free.front().id), nullptr);
        EXPECT_EQ(Read().unfinished, before.unfinished);
        EXPECT_FALSE(NoticeCame(Vorlin::SaveNotices::kRepaired));
        Quit();
        EXPECT_EQ(Files::ReadText(savePath + ".damaged"), files.at(".damaged")) << "kept as it was";
    }
}

TEST_F(DamagedSaveJourney, ARepairKilledAtAnyMomentLosesNothingThatAWholeRepairKeeps) {
    // Enough that a repair lasts a while; the damaged page of the table costs its rows even to a whole repair.
    constexpr int kFreeCreations = 300;
    // Sets the number of kills for a longer run; without it there are 12. Zero, or text that is
    // not a number, gives no rounds at all.
    const char* kills = std::getenv("VORLIN_KILLS");
    // The seed is fixed, but the moments also depend on how long the repair is measured to take.
    std::mt19937 random{20271229};
    Play();
    for (int made = 0; made < kFreeCreations; ++made) Creation::CreateNewFreeCreation(kMagicPicture);
    const std::vector<Engine::SqlRow> leaves = VorlinDB::Instance().saveDB.QueryRows(
        "SELECT pageno FROM dbstat WHERE name = 'Creation' AND pagetype = 'leaf' ORDER BY pageno");
    Quit();
    // The second leaf of the table is damaged, so even an undisturbed repair loses rows. That is
    // why the rounds compare with what a whole repair keeps and not with the save as played.
    const std::string damaged = WithNoiseOnPage(*Files::ReadText(savePath), leaves.at(1).front().As<int>());

    // The child tells when the repair begins and ends, on the clock that both processes share.
    const auto launchAndTell = [this](const ChildProcess::Report& report) {
        const auto tell = [&report](std::string_view what) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            report(fmt::format("{} {}", what, std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        };
        // Relies on the opening words of two log lines. If either is reworded, the reports stay
        // away and the checks on the child's lines fail.
        Log::SetSink([&](Log::Level, std::string_view line) {
            if (line.starts_with("[VorlinDB] FullDB")) tell("began");
            if (line.starts_with("The save is damaged")) tell("ended");
        });
        Vorlin::PlayerProps::SetTutoPlayed(true);
        Start(Vorlin::StartGame);
        Log::SetFilter(Log::Level::Message);
        WaitForStart();
    };
    const auto runChild = [&](std::chrono::microseconds lifetime, bool fromFirstReport) {
        // The run of this process is ended before the child starts one of its own on the same
        // files.
        Kill();
        return ChildProcess::RunAndKill(
            [&](const ChildProcess::Report& report) {
                Start([] {});
                Restart();
                launchAndTell(report);
            },
            lifetime, fromFirstReport);
    };
    // Takes the number after the first space: "began 1500" gives 1500.
    const auto momentOf = [](const std::string& line) { return std::stoll(line.substr(line.find(' ') + 1)); };

    ReplaceSaveFiles({{"", damaged}});
    // A minute is meant to be ample for the whole repair. Both reports have to arrive, since their
    // distance is the length of a repair.
    const ChildProcess::Outcome whole = runChild(std::chrono::minutes(1), false);
    ASSERT_THAT(whole.lines, ::testing::ElementsAre(::testing::StartsWith("began"), ::testing::StartsWith("ended")));
    const std::int64_t repairMicroseconds = momentOf(whole.lines[1]) - momentOf(whole.lines[0]);
    Start([] {});
    Restart();
    Launch();
    // The child has already repaired the save; this start only reads the result, against which
    // every round is compared.
    const Saved kept = Read();
    ASSERT_GT(kept.free.size(), kFreeCreations / 2);
    Quit();

    // From the content's opening to a little past the repair's report.
    std::uniform_int_distribution<std::int64_t> moment(0, repairMicroseconds * 5 / 4);
    for (int kill = kills ? std::atoi(kills) : 12; kill > 0; --kill) {
        const std::chrono::microseconds lifetime(moment(random));
        SCOPED_TRACE(fmt::format("killed {} µs into a repair of {} µs", lifetime.count(), repairMicroseconds));
        ReplaceSaveFiles({{"", damaged}});
        // The lifetime counts from the first report, so the time that the child needs to start
        // does not shift the moment of the kill.
        const ChildProcess::Outcome outcome = runChild(lifetime, true);
        ASSERT_THAT(outcome.lines, ::testing::Not(::testing::IsEmpty()));

        Start([] {});
        Restart();
        Launch();
        // The errors are dropped unchecked, because what is logged depends on whether the kill
        // came before or after the end of the repair.
        log.TakeErrors();
        EXPECT_EQ(Read(), kept);
        EXPECT_EQ(VorlinDB::Instance().saveDB.QueryValue("PRAGMA integrity_check").As<std::string>(), "ok");
        Quit();
        EXPECT_EQ(Files::ReadText(savePath + ".damaged"), damaged) << "kept as it was";
    }
}

TEST_F(DamagedSaveJourney, ASaveOfANewerGameIsToldOnceAndTheGameStopsWithoutWritingIt) {
    Play();
    Quit();
    // Puts the save back unchanged but alone, and leaves the engine running without a game so that
    // the version can be edited below.
    ReplaceSaveFiles({{"", *Files::ReadText(savePath)}});
    {
        Engine::Database save;
        save.workingName = VorlinDB::kSaveFileName;
        save.Initialize();
        // One above the version that this game writes is enough to count as newer. The block
        // closes the database before the file is read.
        Vorlin::DBExtensions::SetVersion(save, VorlinDB::kSaveVersion + 1);
    }
    const std::string newer = *Files::ReadText(savePath);
    // The second start must meet the same save and stop in the same way, which shows that the
    // first one left nothing behind.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Start([] {});
        Restart();
        Vorlin::PlayerProps::SetTutoPlayed(true);
        Start(Vorlin::StartGame);
        EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kNewerGame));
        // The reason is dereferenced below, so the test ends here if the game never stops.
        ASSERT_TRUE(StepUntil([] { return Engine::FatalError::Reason().has_value(); }));
        // The run ends with one line: the banner's text without its breaks.
        std::string told = Loc::Localized(Vorlin::SaveNotices::kNewerGame);
        std::ranges::replace(told, '\n', ' ');
        EXPECT_THAT(*Engine::FatalError::Reason(),
                    ::testing::AllOf(::testing::StartsWith(told), ::testing::Not(::testing::HasSubstr("\n"))));
        EXPECT_EQ(FindScreen<Vorlin::VorlinTabBarViewController>(), nullptr);
        Quit();

        EXPECT_EQ(Files::ReadText(savePath), newer);
        Start([] {});
        Restart();
        for (const std::string& path : Files::List(Engine::Paths::Persistent())) {
            // The dot matters: it catches copies such as SaveDB.damaged but not the save itself.
            // The journal is joined by a hyphen and needs its own check below.
            EXPECT_THAT(Engine::Paths::FileName(path), ::testing::Not(::testing::StartsWith("SaveDB.")));
        }
        EXPECT_FALSE(Files::Exists(savePath + "-journal"));
    }
}

}  // namespace
}  // namespace Pelmar::Testing
