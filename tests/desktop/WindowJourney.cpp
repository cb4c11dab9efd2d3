#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/support/DesktopTest.hpp"
#include "desktop/support/GameScreenReading.hpp"

namespace Pelmar::Testing {

using namespace std::chrono_literals;
namespace Reading = GameScreenReading;

/// The built game, in a window, played with the mouse.
class WindowJourney : public DesktopTest {
protected:
    void SetUp() override {
        if (const std::string missing = StartDisplay(); !missing.empty()) GTEST_SKIP() << missing;
    }

    static Reading::Reading Read(const WindowCapture& capture) { return Reading::Read(capture); }

    /// Paints the tutorial's picture as its hand shows, one step after another: a gem dragged from the tray into a
    /// numbered slot, then one stroke over the other numbers; the last step's single slot by a tap on the tray's gem,
    /// which brings that slot into view, and a tap on it. Ends once the tray has gone for good.
    void PlayTutorial(Window window) {
        // The tray slides away between two steps, and for good at the end.
        constexpr auto kTrayGoneForGood = 3s;
        // Generous, for a loaded machine: the journey goes on only as long as the tutorial does.
        const auto deadline = Clock::now() + 120s;
        std::optional<Clock::time_point> trayGoneSince;
        while (Clock::now() < deadline) {
            const Reading::Reading screen = Read(Display().Capture(window));
            if (screen.hasTray) {
                trayGoneSince.reset();
            } else if (!trayGoneSince) {
                trayGoneSince = Clock::now();
            } else if (Clock::now() - *trayGoneSince > kTrayGoneForGood) {
                return;
            }
            if (screen.numbers.size() == 1) {
                // The hand may cover the gem's number, and then the slot is tapped at once.
                if (screen.trayGem) {
                    Display().Click(window, *screen.trayGem);
                    Changed(window, screen);
                }
                const Reading::Reading zoomed = Settled(window);
                if (!zoomed.numbers.empty()) Display().Click(window, zoomed.numbers.front());
                Changed(window, zoomed);
            } else if (screen.trayGem && !screen.numbers.empty()) {
                Display().Drag(window, {*screen.trayGem, screen.numbers.front()});
                Changed(window, screen);
                const Reading::Reading rest = Settled(window);
                if (!rest.numbers.empty()) Display().Drag(window, Reading::ShortPath(rest.numbers));
                Changed(window, rest);
            } else {
                std::this_thread::sleep_for(kLook);
            }
        }
        FAIL() << "The tutorial did not end";
    }

    /// How often the screen is read while waiting for it, and how long a wait may last before the tutorial's own
    /// loop looks again.
    static constexpr auto kLook = 100ms;
    static constexpr auto kLongestWait = 5s;

    static bool Same(const Reading::Reading& one, const Reading::Reading& other) {
        return one.hasTray == other.hasTray &&
               std::ranges::equal(one.numbers, other.numbers, [](auto a, auto b) { return a.x == b.x && a.y == b.y; });
    }

    /// The screen once it differs from `before`: a gem has covered its number, or the step has ended.
    Reading::Reading Changed(Window window, const Reading::Reading& before) {
        Reading::Reading now = before;
        WaitForScreen(
            window, [&](const WindowCapture& capture) { return !Same(now = Read(capture), before); }, kLongestWait);
        return now;
    }

    /// The screen once its numbers stand still: the board has ended its zoom or its move.
    Reading::Reading Settled(Window window) {
        Reading::Reading last;
        bool first = true;
        WaitForScreen(
            window,
            [&](const WindowCapture& capture) {
                const Reading::Reading now = Read(capture);
                const bool still = !first && Same(now, last);
                first = false;
                last = now;
                return still;
            },
            kLongestWait);
        return last;
    }

    /// The lines that start as warnings and errors do, or that come from the window system.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> complaints;
        for (const std::string& line : Output()) {
            if (line.starts_with("warning:") || line.starts_with("error:") || line.starts_with("vorlin:") ||
                line.find("X Error") != std::string::npos) {
                complaints.push_back(line);
            }
        }
        return complaints;
    }
};

TEST_F(WindowJourney, TheFirstLaunchIsPlayedWithTheMouseAndTheWindowClosesCleanly) {
    const auto game = StartGame(VORLIN_GAME, Folder("elsewhere"));
    const Window window = Display().WaitForWindowOf(game->Pid(), 20s);
    ASSERT_TRUE(WaitForScreen(
        window,
        [](const WindowCapture& capture) {
            const Reading::Reading screen = Read(capture);
            return screen.trayGem && screen.numbers.size() > 1;
        },
        20s))
        << "The tutorial did not show";

    try {
        PlayTutorial(window);
    } catch (const std::exception& failure) {
        FAIL() << failure.what() << "\nThe game exited with " << game->WaitForExit(1s).value_or(-1) << " and said:\n"
               << ReadFile(OutputFile());
    }
    ASSERT_FALSE(HasFatalFailure());
    // The library follows.
    EXPECT_FALSE(Read(Display().Capture(window)).hasTray);

    EXPECT_EQ(CloseGame(*game, window), 0);
    EXPECT_THAT(Complaints(), ::testing::IsEmpty());
    EXPECT_THAT(ReadFile(Folder("data") / "preferences.json"), ::testing::ContainsRegex(R"("TUTO_PLAYED": *"?1)"));
}

TEST_F(WindowJourney, AWidenedWindowShowsTheWholeScreenBetweenBlackBars) {
    std::ofstream(Folder("data") / "preferences.json") << R"({"TUTO_PLAYED":1})";
    const auto game = StartGame(VORLIN_GAME, Folder("elsewhere"));
    const Window window = Display().WaitForWindowOf(game->Pid(), 20s);
    // The library, once its pictures have come.
    std::this_thread::sleep_for(4s);
    const WindowCapture before = Display().Capture(window);
    ASSERT_GT(before.width, 0);

    // As tall as before, the screen keeps its size and stands in the middle.
    constexpr int kWider = 200;
    Display().Resize(window, before.width + kWider, before.height);
    const auto black = [](const WindowCapture::Rgb& pixel) { return pixel.r + pixel.g + pixel.b < 30; };
    const auto same = [](const WindowCapture::Rgb& one, const WindowCapture::Rgb& other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 30;
    };
    int barPixels = 0, blackBarPixels = 0, screenPixels = 0, sameScreenPixels = 0;
    const bool shown = WaitForScreen(
        window,
        [&](const WindowCapture& after) {
            if (after.width != before.width + kWider || after.height != before.height) return false;
            barPixels = blackBarPixels = screenPixels = sameScreenPixels = 0;
            for (int y = 0; y < after.height; y += 2) {
                for (int x = 0; x < kWider / 2 - 2; x += 2) {
                    ++barPixels;
                    blackBarPixels += black(after.At(x, y)) && black(after.At(after.width - 1 - x, y));
                }
                for (int x = 0; x < before.width; x += 2) {
                    ++screenPixels;
                    sameScreenPixels += same(after.At(kWider / 2 + x, y), before.At(x, y));
                }
            }
            // The banner may have moved on meanwhile.
            return blackBarPixels == barPixels && sameScreenPixels > screenPixels * 0.9;
        },
        10s);
    EXPECT_TRUE(shown) << blackBarPixels << " of " << barPixels << " bar pixels black, " << sameScreenPixels << " of "
                       << screenPixels << " of the screen as before";
    EXPECT_EQ(CloseGame(*game, window), 0);
}

}  // namespace Pelmar::Testing
