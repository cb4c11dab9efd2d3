/*
 * Starts, kills and restarts the whole app and checks what each start does with the state that the
 * run before it left on disk or in the preferences. Most tests follow one path: launch, plant a
 * state, launch again, then look at the files, the session count or the loading view. Others set
 * the device or hide a resource between Restart and the start itself, because the start is what
 * reads them. The fade test at the end needs no app and drives its component on a bare scene
 * object.
 */
#include <sys/stat.h>

#include <array>

#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/startup/FadeLoader.hpp"
#include "app/data/startup/LoadingView.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/storage/Resources.hpp"
#include "gems/catalogue/Pack.hpp"
#include "support/AppTest.hpp"

namespace Pelmar::Vorlin {
namespace {

using Engine::ScreenOrientation;
using StartUpTest = Testing::AppTest;

TEST_F(StartUpTest, AReturningPlayerGoesStraightPastTheLoadingScreen) {
    Launch();
    Relaunch();

    // The view must be gone as soon as Relaunch returns, and the two starts together make a
    // session count of 2.
    EXPECT_EQ(Find<LoadingView>(), nullptr);
    EXPECT_EQ(PlayerProps::SessionCount(), 2);
    EXPECT_TRUE(Fakes().gyroscope.isEnabled);
    EXPECT_TRUE(Engine::Files::FolderExists(Engine::Paths::Persistent() + "/Save/Vorlin/Preview"));
    EXPECT_GT(GemdexLevelManager::Instance().Levels().back().count,
              std::ssize(Gems::PackExtensions::Gems(Gems::PACK::vorlin)));
}

TEST_F(StartUpTest, WritesCutShortByACrashLeaveNothingAfterTheNextStart) {
    Launch();
    // One leftover in each of three places, the persistent root, the preview folder and the
    // temporary cache, so a clean-up that forgets one of them fails here.
    const std::string leftovers[] = {
        Engine::Paths::Join(Engine::Paths::Persistent(), "preferences.json.part-a1B2c3"),
        Engine::Paths::Join(Creation::PreviewFolder(), "fox_001_a.jpg.part-Zz9Yy8"),
        Engine::Paths::Join(Engine::Paths::TemporaryCache(), "Vorlin.jpg.part-qwerty"),
    };
    // The run ends before the files are written, so only the next start can be what removes them.
    Kill();
    for (const std::string& path : leftovers) ASSERT_TRUE(Engine::Files::WriteText(path, "cut short"));

    Relaunch();
    for (const std::string& path : leftovers) EXPECT_FALSE(Engine::Files::Exists(path)) << path;
    EXPECT_EQ(PlayerProps::SessionCount(), 2);
}

TEST_F(StartUpTest, OnlyThePlayerMayListTheFoldersOfTheSave) {
    static constexpr std::array kFolders = {"__creations__", "__cache__", "Save", "Save/Vorlin/Preview"};
    const auto expectPrivate = [](std::string_view when) {
        for (const char* folder : kFolders) {
            struct stat status {};
            // An ASSERT inside a lambda leaves only the lambda: after a failed stat the test
            // itself goes on.
            ASSERT_EQ(::stat(Engine::Paths::Join(Engine::Paths::Persistent(), folder).c_str(), &status), 0) << folder;
            // 0077 keeps the bits of the group and of others: 0700 & 0077 is 0, while 0755 & 0077
            // is 0055 and fails.
            EXPECT_EQ(status.st_mode & 0077, 0u) << folder << " " << when;
        }
    };
    Launch();
    expectPrivate("made");

    // As an older game left them.
    for (const char* folder : kFolders) {
        ASSERT_EQ(::chmod(Engine::Paths::Join(Engine::Paths::Persistent(), folder).c_str(), 0755), 0) << folder;
    }
    // The folders exist already, so creating them privately is not enough: the start has to
    // tighten the mode of those it finds.
    Relaunch();
    expectPrivate("after an older game");
}

TEST_F(StartUpTest, TheTutorialBeginsAfreshUntilItHasAnswered) {
    Launch(Testing::Tutorial::NotPlayed);
    const CreationPtr tutorial = Creation::Get("tutonoheart_001_a");
    ASSERT_NE(tutorial, nullptr);
    // Progress is stored while the flag says that the tutorial was not played, as when a player
    // leaves it halfway. The next start must drop that progress.
    tutorial->Save(std::vector<std::string>{"0,brillant-001"}, 1);
    PlayerProps::SetTutoPlayed(false);
    Kill();

    Relaunch();
    EXPECT_FALSE(Creation::Get("tutonoheart_001_a")->HasProgress());
}

TEST_F(StartUpTest, APhoneIsHeldInPortraitAndATabletTurnsWhileItLoads) {
    Restart({.orientation = ScreenOrientation::Landscape});
    Launch();
    Engine::Screen::Turn();
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::Portrait);

    Restart({.device = Engine::DeviceKind::Tablet, .orientation = ScreenOrientation::Landscape});
    // A single step after Restart, without Launch, keeps the loading view on the screen so that
    // its rosette can be measured.
    Step();
    const Engine::LayoutRect& rosette = Get<LoadingView>().Owner().FindChild("loading/rosette")->GetLayoutRect();
    const float sideInLandscape = rosette.LocalRect().width;
    Engine::Screen::Turn();
    Step();
    EXPECT_GT(rosette.LocalRect().width, sideInLandscape);
}

TEST_F(StartUpTest, MissingGameDataEndsTheRunWithOneLine) {
    for (const char* resource : {"FullDB_md5", "SaveDB.bytes", "JSONs/gemdexProgression"}) {
        Start([] {});
        Restart();
        // The resource is hidden after Restart and before Launch, inside which the exception has
        // to rise. Every resource gets a run of its own.
        Engine::Resources::Override(resource, std::nullopt);
        EXPECT_THAT([&] { Launch(); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::StartsWith("the game's data is damaged")))
            << resource;
    }
}

using FadeLoaderTest = Testing::GameTest;

TEST_F(FadeLoaderTest, OnlyTheFadeThatEndsCallsBack) {
    Engine::SceneObject& object = Engine::SceneObject::CreateRect("Fade");
    auto& loader = object.AddComponent<FadeLoader>();
    loader.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    std::string calls;
    loader.OnFadeInComplete = [&] { calls += "in "; };
    loader.OnFadeOutComplete = [&] { calls += "out "; };

    loader.FadeOut(false);
    Advance(0.25f);
    EXPECT_NEAR(loader.canvasGroup->Alpha(), 0.5f, 0.1f);
    // This interrupts the fade out at about half alpha. The interrupted fade must stay silent for
    // good: if it still called back, the string would hold a second "out ".
    loader.FadeIn(true);
    Advance(1);
    EXPECT_EQ(loader.canvasGroup->Alpha(), 1);

    loader.FadeOut(false);
    Advance(1);
    // A fade out that reaches its end also switches its object off, which the interrupted one must
    // not have done.
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(calls, "in out ");
}

}  // namespace
}  // namespace Pelmar::Vorlin
