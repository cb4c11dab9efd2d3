/*
 * Checks that preferences reach the disk with each change, survive a restart, and cope with a full
 * disk or a damaged file. A restart is played by replacing the runtime while the temporary folder
 * stays, so whatever is read afterwards comes from the file.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Preferences.hpp"
#include "support/FullDisk.hpp"
#include "support/LogCapture.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { Relaunch(); }

    void Relaunch() {
        // Ends the old runtime before making the new one, and with it the preferences held in
        // memory. The data folder is then set again for the new one.
        runtime.emplace();
        folder.UseAsDataFolder();
    }

    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    const std::string file = folder / "preferences.json";
    // Declared last so that it ends first, while the folder and the log are still there for what
    // it does on ending.
    std::optional<Runtime> runtime;
};

TEST_F(PreferencesTest, EachChangeIsOnDiskAtOnceAndKeepsItsType) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    EXPECT_EQ(Files::ReadText(file), R"({"count":-3,"name":""})");

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // An empty text is a stored value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("name", "absent"), "");
    // A number is not turned into text; the fallback comes back instead.
    EXPECT_EQ(Preferences::GetString("count", "absent"), "absent");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AChangeThatCouldNotBeWrittenIsReportedAndWrittenLater) {
    Preferences::SetInt("count", 1);
    (Testing::FullDisk(), Preferences::SetInt("count", 2));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(Files::ReadText(file), R"({"count":1})");

    // Nothing was changed since the failed write, so the 2 was saved as the old runtime ended.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideBesideTheEarlierOnesAndNotOverwritten) {
    // Far larger than any that the game writes, though it reads as preferences.
    const std::string huge = R"({"count":1,"filler":")" + std::string(64 << 20, 'x') + R"("})";
    // JSON cut short, JSON that is not an object, and one with over 67 million characters of
    // filler.
    const std::string damaged[] = {R"({"count":)", "[1, 2]", huge};
    for (const std::string& content : damaged) {
        ASSERT_TRUE(Files::WriteText(file, content));
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("count", -1), -1);
        // Makes a new file in the place of the damaged one, which must have been moved away by
        // then.
        Preferences::SetInt("other", 1);
        EXPECT_EQ(log.TakeWarnings().size(), 1u);
    }

    EXPECT_EQ(Files::ReadText(file + ".damaged"), damaged[0]);
    EXPECT_EQ(Files::ReadText(file + ".damaged2"), damaged[1]);
    EXPECT_EQ(Files::ReadText(file + ".damaged3"), huge);
    EXPECT_EQ(Files::ReadText(file), R"({"other":1})");
}

}  // namespace
}  // namespace Pelmar::Engine
