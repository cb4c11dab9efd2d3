/*
 * Launches, quits and relaunches the game against two files in the persistent folder, changing
 * files, rows or preferences between runs and checking what the next launch makes of them. The
 * content, FullDB, can be replaced: a launch installs it anew when it is missing, damaged, altered
 * or recorded under another md5. The save, SaveDB, holds what the player did, so it is migrated,
 * put aside under another name or left alone, but not overwritten. Tests that edit a file directly
 * quit first, and those that need an old save write it before the first launch.
 */
#include <sys/stat.h>

#include <tuple>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Resources.hpp"
#include "support/AppTest.hpp"
#include "support/TestContent.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Files = Engine::Files;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class InstallationTest : public Testing::AppTest {
protected:
    /// Each leaves a file unusable in its own way.
    static std::vector<std::string> Damaged(const std::string& sound) {
        // The last damage overwrites bytes 4096 to 8191 and leaves the header at the start of the
        // file intact. The sound text must be at least 4096 bytes long, or replace throws.
        constexpr std::size_t kPage = 4096;
        // The order counts: the test of damaged saves finds its copies by index.
        return {"", "no database at all", sound.substr(0, sound.size() / 2),
                std::string(sound).replace(kPage, kPage, kPage, 'x')};
    }

    // Call it before the first launch, so that the launch finds this save. The statements run on
    // the shipped save, before any migration.
    static void WriteVersion0Save(const std::vector<std::string>& statements) {
        Engine::Database save;
        save.workingName = VorlinDB::kSaveFileName;
        save.databaseFile = *Engine::Resources::LoadBytes("SaveDB.bytes");
        save.Initialize();
        for (const std::string& statement : statements) save.Execute(statement);
    }

    static Engine::Database& Save() { return VorlinDB::Instance().saveDB; }

    const std::string contentPath = Engine::Paths::Join(Engine::Paths::Persistent(), "FullDB");
    const std::string savePath = Engine::Paths::Join(Engine::Paths::Persistent(), "SaveDB");
};

TEST_F(InstallationTest, ContentIsInstalledOnceAndAgainAtAnUpdateWithTheFirstLaunchDate) {
    Launch();
    EXPECT_EQ(Drawing::Get("debugcreative_004")->releaseDate, "2027-03-15 10:29");
    Testing::TestContent::AddDrawing("mark", "sea");
    Testing::TestContent::Keep();
    Creation::CreateNewFreeCreation("fox_001", "mine");

    // With the clock moved on to June, a release date still in March can only stem from the first
    // launch.
    Fakes().clock.now = {2027, 6, 1};
    Relaunch();
    EXPECT_NE(Drawing::Get("mark"), nullptr);

    // A recorded md5 unlike the shipped one brings a new installation, which drops the added
    // drawing. The creation is in the save and survives.
    PlayerProps::SetDatabase_md5("that of an older version");
    Relaunch();
    EXPECT_EQ(Drawing::Get("mark"), nullptr);
    EXPECT_EQ(Drawing::Get("debugbijouxtunnel_003")->releaseDate, "2027-03-15 10:29");
    EXPECT_EQ(PlayerProps::Database_md5(), Engine::Resources::LoadText("FullDB_md5"));
    EXPECT_NE(Creation::Get("mine"), nullptr);
}

TEST_F(InstallationTest, MissingOrDamagedContentIsInstalledAgain) {
    Launch();
    Quit();
    // The sound content is read before the file is deleted, as every damage is made from it.
    const std::vector<std::string> damages = Damaged(*Files::ReadText(contentPath));
    Files::Delete(contentPath).OrThrow();
    Relaunch();
    EXPECT_NE(Drawing::Get("fox_001"), nullptr);

    for (const std::string& damaged : damages) {
        Quit();
        Files::WriteText(contentPath, damaged).OrThrow();
        Relaunch();
        EXPECT_EQ(Drawing::Get("debugcreative_004")->releaseDate, "2027-03-15 10:29");
    }
}

TEST_F(InstallationTest, InstalledContentThatIsNoLongerTheShippedOneIsInstalledAgain) {
    // Three counts, since each change below has to show in at least one: dates in 2999 leave the
    // number of rows as it was and can only show in the available drawings.
    const auto shown = [] {
        return std::tuple{VorlinDB::AllDrawingIds().size(), VorlinDB::AllByNumbersIds().size(),
                          VorlinDB::AllAvailableDrawingsWithout({}).size()};
    };
    // An installation writes a new file.
    const auto file = [&] {
        struct stat status {};
        ::stat(contentPath.c_str(), &status);
        // A file written anew beside the old one has another inode number, while one left in place
        // keeps its own.
        return status.st_ino;
    };
    Launch();
    const auto shipped = shown();
    const auto installed = file();
    Relaunch();
    EXPECT_EQ(file(), installed);

    // These edits leave the recorded md5 as it was, so the launch has to notice them in the
    // content itself.
    for (const char* change : {"DELETE FROM Drawing", "DELETE FROM ByNumber WHERE drawingID LIKE 'fox%'",
                               "UPDATE Drawing SET releaseDate = '2999-01-01 00:00' WHERE id LIKE 'debug%'"}) {
        SCOPED_TRACE(change);
        Testing::TestContent::Database().Execute(change);
        Relaunch();
        EXPECT_EQ(shown(), shipped);
        EXPECT_EQ(Drawing::Get("debugcreative_004")->releaseDate, "2027-03-15 10:29");
    }
}

TEST_F(InstallationTest, AnInstallationThatFailsStopsTheGameAndIsNotRecorded) {
    Launch();
    Quit();
    Files::Delete(contentPath).OrThrow();
    // A folder that is not empty stands where the file belongs, so no file can be written or
    // renamed to that path.
    Files::CreateFolder(contentPath + "/in the way").OrThrow();
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("FullDB")));
    EXPECT_TRUE(Engine::Runtime::Current().QuitRequested());
    EXPECT_EQ(PlayerProps::Database_md5(), "NA");
}

TEST_F(InstallationTest, TheSaveMigrationKeepsTheFirstRowOfEachAsset) {
    // The two rows differ only in their date, so the date tells which one was kept.
    WriteVersion0Save({"INSERT INTO UNLOCKED_ASSET VALUES ('fox_001', 0, 'first'), ('fox_001', 0, 'second')"});
    Launch();

    ASSERT_EQ(VorlinDB::GetUnlockedDrawingCount(), 1);
    EXPECT_EQ(VorlinDB::GetUnlockedAssets(AssetType::Drawing).front().date, "first");
    EXPECT_EQ(DBExtensions::Version(Save()), 1);
    EXPECT_GE(Save().QueryValue("PRAGMA synchronous").As<int>(), 2) << "2 is FULL";
}

TEST_F(InstallationTest, AFailedSaveMigrationLeavesAWorkingSaveAndIsTriedAgain) {
    // An index of this name makes the migration fail. Once it is dropped below, the version goes
    // from 0 to 1.
    WriteVersion0Save({"INSERT INTO UNLOCKED_ASSET VALUES ('fox_001', 0, 'first')",
                       "CREATE INDEX unlocked_asset_index ON Creation(type)"});
    Launch();
    EXPECT_EQ(DBExtensions::Version(Save()), 0);
    // Unlocked while the save is still at version 0; the second try must carry it over along with
    // the older row.
    VorlinDB::UnlockDrawing("owl");

    Save().Execute("DROP INDEX unlocked_asset_index");
    Relaunch();
    EXPECT_EQ(DBExtensions::Version(Save()), 1);
    EXPECT_THAT(VorlinDB::GetUnlockedAssetsID().first, ElementsAre("fox_001", "owl"));
}

TEST_F(InstallationTest, EveryDamagedSaveIsKeptUnderANameOfItsOwn) {
    Launch();
    Quit();
    const std::vector<std::string> damages = Damaged(*Files::ReadText(savePath));
    for (const std::string& damaged : damages) {
        Quit();
        Files::WriteText(savePath, damaged).OrThrow();
        Relaunch();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + savePath + ".damaged")));
        // The game goes on with a fresh save in place of the damaged one.
        EXPECT_EQ(VorlinDB::GetUnlockedGemCount(), 0);
    }
    // The number in the name is one more than the index: damages[1] is in .damaged2 and damages[3]
    // in .damaged4, unchanged and not overwritten by later ones.
    EXPECT_EQ(Files::ReadText(savePath + ".damaged2"), damages[1]);
    EXPECT_EQ(Files::ReadText(savePath + ".damaged4"), damages[3]);
}

TEST_F(InstallationTest, ASaveThatIsOnlyOutOfReachStopsTheGameUntouched) {
    WriteVersion0Save({"INSERT INTO UNLOCKED_ASSET VALUES ('fox_001', 0, 'first')"});
    // SQLite cannot read past a journal that it cannot open.
    Files::CreateFolder(savePath + "-journal").OrThrow();
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("left as it is")));

    // With the obstacle gone, the same save opens with its unlocked drawing, so the failed launch
    // neither replaced it nor put it aside.
    Files::DeleteFolder(savePath + "-journal").OrThrow();
    Relaunch();
    EXPECT_TRUE(VorlinDB::IsUnlockedAsset("fox_001"));
}

}  // namespace
}  // namespace Pelmar::Vorlin
