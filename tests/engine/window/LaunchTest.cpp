/*
 * Runs whole launches from hand-made command lines and checks the exit status, what reaches stderr
 * and the frame at which the quit hooks run. A launch blocks until the game ends, so a test that
 * lets the game start must also arrange for it to stop, which it does by raising a signal from an
 * update. The letterbox tests need no launch and check plain arithmetic.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/launch/CommandLine.hpp"
#include "engine/platform/launch/Launch.hpp"
#include "engine/platform/window/Letterbox.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Engine {
namespace {

using Arguments = std::vector<const char*>;

class LaunchTest : public ::testing::Test {
protected:
    LaunchTest() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
    }
    // Puts the three signals back to their default action, so that no handler set during a launch
    // stays in force for the next test.
    ~LaunchTest() override {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    }

    /// The game's verdict on links is its own; this one takes those of one scheme.
    static std::optional<std::string> Refusal(std::string_view link) {
        if (link.starts_with("vorlin://")) return std::nullopt;
        return "that is not a vorlin:// link";
    }

    static int LaunchWith(Arguments arguments, const std::function<void()>& start) {
        // The program's name takes the place of argv[0]. The vector is a copy, so the caller's
        // arguments[0] is still its first real argument.
        arguments.insert(arguments.begin(), "vorlin");
        return Launch(static_cast<int>(arguments.size()), arguments.data(), start, Refusal);
    }

    Testing::TemporaryFolder folder;
};

TEST_F(LaunchTest, ABadArgumentOrFolderGetsOneLineAndNoGame) {
    for (const Arguments& arguments :
         {Arguments{"--device", "watch"}, Arguments{"--scale", "0"}, Arguments{"--scale", "nan"}, Arguments{"--scale"},
          Arguments{"--landscape"}, Arguments{"--unknown"}, Arguments{"https://example.org"},
          Arguments{"--data-dir", "/dev/null/saves"}}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LaunchWith(arguments, [] { FAIL(); }), EXIT_FAILURE) << arguments[0];
        // MatchesRegex has to match the whole text, so a second line, or a missing line break at
        // the end, fails here.
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::MatchesRegex("vorlin: [^\n]+\n"));
    }
}

TEST_F(LaunchTest, AStopSignalRunsTheQuitHooksAndSucceeds) {
    for (const int signal : {SIGTERM, SIGINT}) {
        std::uint64_t quitAtFrame = 0;
        const Arguments arguments{"--data-dir", folder.Path().c_str(), "--device", "tablet", "--landscape", "--scale",
                                  "0.5",        "vorlin://a/b"};
        const int status = LaunchWith(arguments, [&] {
            // Half scale gives 512 x 384, so the tablet lying on its side measures 1024 x 768 at
            // scale 1.
            EXPECT_EQ(Screen::Size(), (PixelSize{512, 384}));
            EXPECT_EQ(Runtime::Get<DeepLinks>().launchAddress, "vorlin://a/b");
            Runtime::On(Phase::Update).Subscribe([&] {
                if (Time::FrameCount() == 2) std::raise(signal);
            });
            // The hook must still see frame 2, the frame that raised the signal: the loop may not
            // count another one before it quits.
            Runtime::Current().Quitting.Subscribe([&] { quitAtFrame = Time::FrameCount(); });
        });
        EXPECT_EQ(status, EXIT_SUCCESS);
        EXPECT_EQ(quitAtFrame, 2u);
    }
}

TEST(LetterboxTest, AResizedWindowCentresThePictureAndMapsTheMouseIntoIt) {
    // The height decides the scale: 844 / 1688 = 0.5, less than 1000 / 780. The picture is then
    // 390 wide, and (1000 - 390) / 2 leaves 305 on either side. Window y runs down and screen y
    // runs up, so the window's top edge maps to 1688.
    const Letterbox letterbox({780, 1688}, {1000, 844});
    EXPECT_EQ(letterbox.Picture(), (Viewport{305, 0, {390, 844}}));
    EXPECT_EQ(letterbox.ToScreen({305, 0}), Vec2(0, 1688));
    EXPECT_EQ(letterbox.ToWindow({780, 0}), Vec2(695, 844));
}

TEST(LetterboxTest, TheFirstWindowFitsTheDisplay) {
    EXPECT_FLOAT_EQ(ScaleToFit({}, {1366, 740}), 0.8f);
    EXPECT_FLOAT_EQ(ScaleToFit({}, {1920, 1050}), 1);
    EXPECT_FLOAT_EQ(ScaleToFit({}, {3840, 2100}), 2);
    EXPECT_FLOAT_EQ(ScaleToFit({DeviceKind::Tablet, ScreenOrientation::Landscape}, {1920, 1050}), 0.95f);
}

}  // namespace
}  // namespace Pelmar::Engine
