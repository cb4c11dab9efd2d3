/*
 * Gives the game an old save, as JSON under the preference __migration__ and images in the folder
 * CreamAsset, and checks what a launch brings over. Records go to the save and images to each
 * creation's SavePath. The preference and the folder are removed only once all has arrived, so a
 * failed migration is tried again at the next launch. One test leaves the launch out and feeds the
 * parser altered texts.
 */
#include <filesystem>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/migration/MigrationfromiOSPayload.hpp"
#include "app/data/records/Creation.hpp"
#include "engine/storage/Preferences.hpp"
#include "support/AppTest.hpp"
#include "support/Mutations.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Files = Engine::Files;
namespace Preferences = Engine::Preferences;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class MigrationfromiOSTest : public Testing::AppTest {
protected:
    // Runs before the test's own Launch, which therefore finds the old save waiting. The second
    // asset spells its keys as AssetType and ID, and must be read like the first. The creation
    // "free" has null for its progress and no dates.
    MigrationfromiOSTest() {
        Preferences::SetString("__migration__", R"({"UID": "old player",
            "unlockedasset": [{"assetType": 1, "id": "poire-001"}, {"AssetType": 0, "ID": "fox_001"}],
            "creation": [
                {"id": "fox_001_a", "drawingId": "fox_001", "category": "animals", "assetType": 1,
                 "progress": "0,<SHAPE>-001", "creation_date": "01/02/2021 03:04", "progress_date": "05/06/2021 07:08"},
                {"id": "free", "drawingId": "fox_001", "category": "animals", "assetType": 2, "progress": null}]})");
        Files::CreateFolder(oldFolder).OrThrow();
        Files::WriteText(oldFolder + "/fox_001_a_draftImage", "old fox").OrThrow();
        Files::WriteText(oldFolder + "/free_draftImage", "old free").OrThrow();
    }

    const std::string oldFolder = Engine::Paths::Join(Engine::Paths::Persistent(), "CreamAsset");
};

// Each altered text must either parse into entries that all have an id or throw
// std::invalid_argument. Any other exception leaves the loop and fails the test.
TEST(MigrationfromiOSPayloadTest, AnyTextIsReadOrRefusedAsNoPayload) {
    Testing::LogCapture log;
    Testing::Mutations mutations(
        {R"({"UID":"p","unlockedasset":[{"assetType":1,"id":"poire-001"}],"creation":[{"id":"a","drawingId":"fox_001",)"
         R"("category":"animals","assetType":1,"progress":"0,<SHAPE>-001","creation_date":"01/02/2021 03:04"}]})"},
        {"null", "[]", "{}", "\"assetType\":", "99", "-1", "1e999", "\"id\":", "\"\"", "true", ","}, 5);
    for (int run = Testing::Mutations::Runs(); run > 0; --run) {
        const std::string text = mutations.Next();
        try {
            const MigrationfromiOSPayload payload = MigrationfromiOSPayload::Parse(text);
            for (const auto& creation : payload.creation) EXPECT_FALSE(creation.id.empty()) << text;
            for (const auto& asset : payload.unlockedAsset) EXPECT_FALSE(asset.id.empty()) << text;
        } catch (const std::invalid_argument&) {
        }
        // Texts may be read with warnings, which are no failure here, so they are taken out after
        // each run.
        log.TakeWarnings();
    }
}

TEST_F(MigrationfromiOSTest, TheOldSaveArrivesWholeAndOnlyOnce) {
    Launch(Testing::Tutorial::NotPlayed);

    const CreationPtr fox = Creation::Get("fox_001_a");
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(std::tie(fox->vorlin, fox->category, fox->type, fox->progress),
              std::tuple("fox_001", "animals", CreationStatus::PROGRESS, "0,<SHAPE>-001"));
    EXPECT_EQ(std::tie(fox->creation_date, fox->progress_date), std::tuple("01/02/2021 03:04", "05/06/2021 07:08"));
    EXPECT_EQ(Files::ReadText(fox->SavePath()), "old fox");
    // A null progress arrives as none at all, and the creation itself is still made.
    EXPECT_FALSE(Creation::Get("free")->HasProgress());
    EXPECT_THAT(VorlinDB::GetUnlockedGemIds(), ElementsAre("poire-001"));
    EXPECT_EQ(VorlinDB::GetUnlockedDrawingCount(), 1);
    EXPECT_EQ(PlayerProps::UID(), "old player");
    // Even with the tutorial not played, this creation is not added to those of the old save.
    EXPECT_EQ(Creation::Get("tutonoheart_001_a"), nullptr);
    // With both the folder and the preference gone, a later launch has nothing left to migrate.
    EXPECT_FALSE(Files::FolderExists(oldFolder));
    EXPECT_FALSE(Preferences::HasKey("__migration__"));
}

TEST_F(MigrationfromiOSTest, AnOldFolderThatIsALinkGoesAloneAndWhatItLeadsToStays) {
    const Testing::TemporaryFolder outside;
    // The real folder moves outside and a link takes its place, so the images are reached through
    // the link, but only the link may be deleted.
    std::filesystem::rename(oldFolder, outside / "old");
    std::filesystem::create_directory_symlink(outside / "old", oldFolder);
    Launch();

    EXPECT_EQ(Files::ReadText(Creation::Get("fox_001_a")->SavePath()), "old fox");
    // symlink_status looks at the link itself. Following it would make a link left without its
    // target look deleted.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(oldFolder)));
    EXPECT_EQ(Files::ReadText(outside / "old/fox_001_a_draftImage"), "old fox");
}

TEST_F(MigrationfromiOSTest, ASecondTryFinishesAndSparesWhatWasPaintedSince) {
    // A folder where the image of "free" belongs makes that one copy fail, while fox_001_a still
    // arrives.
    const std::string obstacle = Creation::PreviewFolder() + "/free.jpg";
    Files::CreateFolder(obstacle).OrThrow();
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("An error occured while migrating from iOS: ")));
    // The image that could not be brought over stays in the old folder for the next try.
    EXPECT_TRUE(Files::Exists(oldFolder + "/free_draftImage"));

    const CreationPtr fox = Creation::Get("fox_001_a");
    // Painted between the two tries: the second must not put back the old progress "0,<SHAPE>-001"
    // or the image "old fox".
    fox->Save(std::vector<std::string>{"1,brillant-001"}, 1);
    fox->SaveImage(Engine::ToBytes("new fox"));
    Files::DeleteFolder(obstacle).OrThrow();
    Relaunch();

    EXPECT_EQ(Creation::Get("fox_001_a")->progress, "1,brillant-001");
    EXPECT_EQ(Files::ReadText(fox->SavePath()), "new fox");
    // The path that was a folder now holds the image the first try could not place.
    EXPECT_EQ(Files::ReadText(obstacle), "old free");
    EXPECT_FALSE(Preferences::HasKey("__migration__"));
}

TEST_F(MigrationfromiOSTest, ATextThatIsNoPayloadIsReportedAndKept) {
    // This launch uses up the fixture's valid payload, so each relaunch below meets only the text
    // set for it.
    Launch();
    // Three ways to be no payload: JSON cut short, a list at the root, and a number where the list
    // of creations belongs.
    for (const char* text : {"{\"uid\": ", "[]", R"({"creation": 3})"}) {
        Preferences::SetString("__migration__", text);
        Relaunch();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("An error occured while migrating from iOS: "))) << text;
        // The text stays as it was after the error, so the player's old save is not lost with a
        // failed reading.
        EXPECT_EQ(Preferences::GetString("__migration__"), text);
    }
}

}  // namespace
}  // namespace Pelmar::Vorlin
