/*
 * Checks that saves survive a process killed at a random moment, a full disk and a save that may
 * not be written. For the kills, KillDuring ends the game in this process and lets a child play on
 * the same data folder until its time is up. ExpectWholeDatabases has to come next, before Launch,
 * since a starting game could mend the damage it looks for. The remaining tests refuse writes
 * through FullDisk or ReadOnly, then relaunch to see what reached the disk, and count the notices
 * shown to the player.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/database/Database.hpp"
#include "support/ChildProcess.hpp"
#include "support/FullDisk.hpp"
#include "support/GameScreenTest.hpp"
#include "support/ReadOnly.hpp"

namespace Pelmar::Testing {
namespace {

using namespace std::chrono_literals;

/// A few in each build; `VORLIN_KILLS` makes more by hand.
int KillsFromEnvironment(int otherwise) {
    // With `VORLIN_KILLS=200` each killing test makes 200 rounds. A text that is no number becomes
    // 0 in atoi, and the loops are then skipped.
    const char* kills = std::getenv("VORLIN_KILLS");
    return kills ? std::atoi(kills) : otherwise;
}

class SuddenDeathJourney : public GameScreenTest {
protected:
    static constexpr int kKillsEachBuild = 5;
    static constexpr std::uint32_t kSeed = 20270315;

    /// Kills a copy of this process while it runs `work`, which starts the game on this data folder; this game ends
    /// first.
    ChildProcess::Outcome KillDuring(const std::function<void(const ChildProcess::Report&)>& work,
                                     std::chrono::microseconds lifetime, bool fromFirstReport) {
        // Both processes use the same files, so this one must let go of its databases before the
        // child opens them.
        Kill();
        return ChildProcess::RunAndKill(
            [&](const ChildProcess::Report& report) {
                Start([] {});
                Restart();
                work(report);
            },
            lifetime, fromFirstReport);
    }

    /// Before the game can repair anything: every database that the killed game left is whole.
    void ExpectWholeDatabases() {
        Start([] {});
        Restart();
        for (const std::string_view name : {Vorlin::VorlinDB::kSaveFileName, Vorlin::VorlinDB::kContentFileName}) {
            // A kill can fall before the file was ever created, which is no damage.
            if (!Engine::Files::Exists(Engine::Paths::Join(Engine::Paths::Persistent(), name))) continue;
            Engine::Database database;
            database.workingName = name;
            database.Initialize();
            // SQLite answers with the single row "ok" when it finds nothing wrong. A journal left
            // by the kill is rolled back as the file is first read, so an interrupted write counts
            // as whole if it can be undone.
            EXPECT_EQ(database.QueryValue("PRAGMA integrity_check").As<std::string>(), "ok") << name;
        }
    }

    /// Leaves the game by its back button. Gives whether the banner of that notice came down meanwhile, once it has
    /// gone.
    bool LeaveAndSeeNotice(std::string_view key) {
        Tap(Player::Bar().BackButton());
        // Looked for before the wait for the game to close, because the banner could come and go
        // during that wait.
        const bool shown = NoticeCame(key);
        WaitUntil("the game to close", [] { return !Player::IsInGame(); });
        Settle();
        return shown;
    }

    // Seeded alike for each test, so the draws repeat from run to run. The moment a kill hits
    // still depends on the machine, and in the first test so does the range drawn from, which is
    // why the traces print the lifetime.
    std::mt19937 random{kSeed};
};

TEST_F(SuddenDeathJourney, AKilledFirstStartLeavesAGameThatStarts) {
    const auto firstStart = [this](const ChildProcess::Report&) { Launch(Tutorial::NotPlayed); };
    // Empties the data folder, so that the next launch is a first start again and no round builds
    // on the one before.
    const auto forget = [this] {
        Quit();
        Engine::Files::DeleteFolder(DataFolder().Path()).OrThrow();
        Engine::Files::CreateFolder(DataFolder().Path()).OrThrow();
    };
    // The kills fall anywhere in a whole first start, however fast this machine is.
    const auto began = std::chrono::steady_clock::now();
    // The minute is only a ceiling: the child has to finish by itself, or the time measured would
    // not be that of a whole start.
    ASSERT_FALSE(KillDuring(firstStart, 1min, false).killed);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    forget();

    std::uniform_int_distribution<std::int64_t> moment(0, whole.count());
    for (int kill = KillsFromEnvironment(kKillsEachBuild); kill > 0; --kill) {
        const std::chrono::microseconds lifetime(moment(random));
        SCOPED_TRACE("killed after " + std::to_string(lifetime.count()) + " µs of seed " + std::to_string(kSeed));
        // The outcome is left unchecked on purpose of the range: a lifetime close to `whole` may
        // outlast the start, and a child that ended by itself must leave a game that starts just
        // as well.
        KillDuring(firstStart, lifetime, false);

        ExpectWholeDatabases();
        Launch(Tutorial::NotPlayed);
        player.SkipTutorial();
        EXPECT_NE(FindScreen<Vorlin::VorlinTabBarViewController>(), nullptr);
        EXPECT_NE(Vorlin::Drawing::Get(kSmallPicture), nullptr);
        forget();
    }
}

TEST_F(SuddenDeathJourney, AKillInPlayLosesNothingThatWasSaved) {
    Launch();
    const std::string id = ByNumbersCreation(kMagicPicture)->id;
    const int kills = KillsFromEnvironment(kKillsEachBuild);
    // Up to one and a half seconds in microseconds, counted from the child's first report, so at
    // least one save is known before the kill.
    std::uniform_int_distribution<int> moment(0, 1'500'000);
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::microseconds lifetime(moment(random));
        SCOPED_TRACE("killed after " + std::to_string(lifetime.count()) + " µs of seed " + std::to_string(kSeed));
        const auto outcome = KillDuring(
            [&](const ChildProcess::Report& report) {
                Launch();
                for (;;) {
                    // Painting has to go on until the kill, so a finished picture is begun again.
                    // The reported 0 lowers the bound for the parent, which would otherwise hold
                    // the count from before the restart against a nearly empty picture.
                    if (Vorlin::Creation::Get(id)->IsCompleted()) {
                        Vorlin::Creation::Get(id)->Restart();
                        report("0");
                    }
                    Open(Vorlin::Creation::Get(id));
                    player.PaintSome(4);
                    player.GoBack();
                    // Reported only once the game is left and saved, so each line stands for gems
                    // that the disk should already hold.
                    report(std::to_string(SavedGemCount(id)));
                }
            },
            lifetime, true);
        // The last line is read as a number below, so there must be one, and none may tell of a
        // failure in the child.
        ASSERT_FALSE(outcome.lines.empty());
        ASSERT_THAT(outcome.lines, ::testing::Not(::testing::Contains(::testing::StartsWith("failed"))));
        // The child's loop has no end of its own; a child that was not killed must have stopped
        // for some other reason.
        ASSERT_TRUE(outcome.killed);

        ExpectWholeDatabases();
        Launch();
        // At least, not exactly: if the last report was 8 and the kill fell after the next save
        // but before its report, the disk holds 12. The next round goes on from whatever is there.
        EXPECT_GE(SavedGemCount(id), std::stoi(outcome.lines.back())) << outcome.lines.size() << " saves";
    }
}

TEST_F(SuddenDeathJourney, AFullDiskLosesNoSaveAndTrapsNobody) {
    Launch();
    const Vorlin::CreationPtr creation = ByNumbersCreation(kSmallPicture);
    Open(creation);
    player.PaintSome(3);
    player.GoBack();
    const int saved = SavedGemCount(creation->id);

    Open(Vorlin::Creation::Get(creation->id));
    // These gems are on the board when the disk fills up, so the first refused save is that of a
    // game already under way.
    player.PaintSome(3);
    {
        const FullDisk full;
        player.GoBack();
        Open(Vorlin::Creation::Get(creation->id));
        player.PaintSome(3);
        player.GoBack();
    }
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));
    EXPECT_GE(SavedGemCount(creation->id), saved);
    EXPECT_GT(ReadPicture(creation->SavePath()).Width(), 0);

    Kill();
    ExpectWholeDatabases();
    Launch();
    // Read after the kill, so this is what the disk kept. The last check builds on it and shows
    // that saving works normally again, by exactly one gem.
    const int kept = SavedGemCount(creation->id);
    EXPECT_GE(kept, saved);
    Open(Vorlin::Creation::Get(creation->id));
    player.PaintSome(1);
    player.GoBack();
    EXPECT_EQ(SavedGemCount(creation->id), kept + 1);
}

TEST_F(SuddenDeathJourney, PaintingOnAFullDiskStaysUntilTheDiskTakesItAndThePlayerIsToldOnce) {
    constexpr auto kFree = Vorlin::GameMode::Free;
    Launch();
    Vorlin::VorlinDB::UnlockGems({"brillant-012", "navette-011"});
    // Saved only when it is left.
    const std::string id = Vorlin::Creation::CreateNewFreeCreation(kSmallPicture)->id;
    Open(Vorlin::Creation::Get(id), kFree);
    player.PaintSome(3);
    player.GoBack();
    int painted = 0;
    {
        const FullDisk full;
        Open(Vorlin::Creation::Get(id), kFree);
        player.PaintSome(3);
        painted = player.GemCount();
        EXPECT_TRUE(LeaveAndSeeNotice(Vorlin::SaveNotices::kCannotSave));

        Open(Vorlin::Creation::Get(id), kFree);
        EXPECT_EQ(player.GemCount(), painted) << "the board shows what the disk refused";
        player.PaintSome(2);
        painted = player.GemCount();
        EXPECT_FALSE(LeaveAndSeeNotice(Vorlin::SaveNotices::kCannotSave)) << "told once";
        // Holds while the disk is still full, so this count includes what is only in memory. That
        // the gems reached the disk is shown by the same check after Kill and Relaunch.
        EXPECT_EQ(SavedGemCount(id), painted);
    }
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));
    // Once the disk takes a save again, of any creation, the refused ones go with it.
    Open(ByNumbersCreation(kMagicPicture));
    player.PaintSome(1);
    player.GoBack();
    Kill();
    Relaunch();
    EXPECT_EQ(SavedGemCount(id), painted);
}

/// The save itself, or the folder that holds it, may not be written.
class ASaveThatTheGameMayNotWrite : public SuddenDeathJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(ASaveThatTheGameMayNotWrite, IsToldAtTheStartAndThePaintingStaysInMemory) {
    constexpr auto kFree = Vorlin::GameMode::Free;
    const bool folder = GetParam();
    Launch();
    const std::string save = Engine::Paths::Join(Engine::Paths::Persistent(), Vorlin::VorlinDB::kSaveFileName);
    Vorlin::VorlinDB::UnlockGems({"brillant-012", "navette-011"});
    const std::string id = Vorlin::Creation::CreateNewFreeCreation(kSmallPicture)->id;
    Open(Vorlin::Creation::Get(id), kFree);
    player.PaintSome(2);
    player.GoBack();
    const int saved = SavedGemCount(id);
    // The game is closed properly before the rights are taken away, so `saved` is certain to be on
    // the disk and the refusal begins with the next start.
    Quit();
    // Optional, so that the rights can be given back by reset() in the middle of the test, before
    // the last relaunch.
    std::optional<ReadOnly> readOnly(folder ? std::filesystem::path(save).parent_path().string() : save);
    // Some users are not bound by such rights, root for one; the test would then check nothing.
    if (!readOnly->Holds()) GTEST_SKIP() << "this machine lets no file be made read-only";
    Relaunch();
    EXPECT_TRUE(NoticeCame(Vorlin::SaveNotices::kReadOnly));

    Open(Vorlin::Creation::Get(id), kFree);
    player.PaintSome(3);
    const int painted = player.GemCount();
    EXPECT_FALSE(LeaveAndSeeNotice(Vorlin::SaveNotices::kReadOnly)) << "told once";
    Open(Vorlin::Creation::Get(id), kFree);
    EXPECT_EQ(player.GemCount(), painted) << "the board shows what the save refused";
    EXPECT_FALSE(LeaveAndSeeNotice(Vorlin::SaveNotices::kCannotSave)) << "no word of the disk";
    const Vorlin::CreationPtr made = Vorlin::Creation::CreateNewFreeCreation(kMagicPicture);
    EXPECT_NE(Vorlin::Creation::Get(made->id), nullptr);
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("cannot be written")));
    Quit();
    // SQLite keeps its rollback journal beside the database under this name. One left behind would
    // be taken up at the next opening.
    EXPECT_FALSE(Engine::Files::Exists(save + "-journal"));

    readOnly.reset();
    Relaunch();
    // Here the painting is expected to be lost: the count is `saved` and not `painted`, and the
    // creation made meanwhile is gone, as both lived in memory alone.
    EXPECT_EQ(SavedGemCount(id), saved) << "the save was left as it was";
    EXPECT_EQ(Vorlin::Creation::Get(made->id), nullptr);
}

// Runs the test twice, and the names follow the parameter as the test reads it: true protects the
// folder, false the file.
INSTANTIATE_TEST_SUITE_P(, ASaveThatTheGameMayNotWrite, ::testing::Bool(),
                         [](const auto& made) { return made.param ? "ItsFolder" : "ItsFile"; });

}  // namespace
}  // namespace Pelmar::Testing
