#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/gpu/Gpu.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/runtime/Runtime.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "gems/catalogue/Pack.hpp"
#include "support/Player.hpp"

namespace Pelmar::Vorlin {
namespace {

using Clock = std::chrono::steady_clock;

/// The shipped picture with the most slots, which has a magic step.
constexpr const char* kLargestPicture = "rosewindow_001";

/// The longest frame of each part of a game, by the wall clock, from the frame's input to its end. The frames are
/// recorded but not drawn, so the GL calls are left out.
class LongestFrames {
public:
    LongestFrames() {
        Engine::Runtime::On(Engine::Phase::Input).Subscribe([this] { start_ = Clock::now(); });
        Engine::Runtime::On(Engine::Phase::EndOfFrame).Subscribe([this] {
            if (part_.empty()) return;
            const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
            longest_[part_] = std::max(longest_[part_], milliseconds);
        });
    }

    template <class Work>
    void Time(const std::string& part, Work work) {
        part_ = part;
        work();
        part_.clear();
    }

    void Report(benchmark::State& state) const {
        for (const auto& [part, milliseconds] : longest_) state.counters[part + "_ms"] = milliseconds;
    }

private:
    std::string part_;
    Clock::time_point start_;
    std::map<std::string, double> longest_;
};

/// As the library's popups do, over the tab bar.
void OpenGame(Testing::Player& player, const CreationPtr& creation) {
    auto& game = UI::UIViewController::Create<GameViewController>(creation, GameMode::ByNumbers);
    Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->Present(game, true);
    player.WaitForGame();
}

/// A game of the largest picture, by touches: strokes up to the magic step, the magic fill and its skip, the rest by
/// hand, the replay, and the leaving, which saves. Each counter is the longest frame of that part.
void LargestPictureFrames(benchmark::State& state) {
    for (auto _ : state) {
        Testing::HeadlessApp app;
        app.Launch();
        PlayerProps::SetAutoZoom(false);
        Testing::Player player(app);
        LongestFrames frames;
        const CreationPtr creation = Creation::GetOrCreate(*Drawing::Get(kLargestPicture)->GetFirstByNumbers());
        frames.Time("opening", [&] { OpenGame(player, creation); });
        frames.Time("painting", [&] {
            while (!Testing::Player::Bar().IsShown(Testing::Player::Bar().MagicGemButton().GetTransform())) {
                player.PaintStep();
            }
        });
        frames.Time("magic_fill", [&] {
            app.Tap(Testing::Player::Bar().MagicGemButton());
            app.Advance(3);
        });
        frames.Time("skip", [&] {
            player.TapBackground();
            app.Advance(0.3f);
            app.Tap(Testing::Player::Bar().SkipButton());
            app.Advance(2.5f);
        });
        frames.Time("painting", [&] { player.PaintPicture(); });
        frames.Time("replay", [&] { player.ShowButtons(); });
        frames.Time("saving", [&] { player.Validate(); });
        frames.Report(state);
        app.Quit();
    }
}
BENCHMARK(LargestPictureFrames)->Unit(benchmark::kSecond)->Iterations(1);

std::size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<std::size_t>(resident) * 4096;
}

/// Opens a mid-sized picture and goes back, as many times as the argument says, after ten to warm up. "growth_MB" is
/// how much the process's resident memory grew meanwhile.
void OpenAndLeaveGames(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    Testing::Player player(app);
    const CreationPtr creation = Creation::GetOrCreate(*Drawing::Get("fox_001")->GetFirstByNumbers());
    const auto openAndLeave = [&] {
        OpenGame(player, creation);
        player.GoBack();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) openAndLeave();
    const std::size_t before = ResidentBytes();
    for (auto _ : state) {
        for (int game = 0; game < state.range(0); ++game) openAndLeave();
    }
    state.counters["growth_MB"] = static_cast<double>(ResidentBytes() - std::min(before, ResidentBytes())) / 1e6;
}
BENCHMARK(OpenAndLeaveGames)->Arg(100)->Arg(300)->Unit(benchmark::kSecond)->Iterations(1);

/// The longest time from one frame's input to the next's, so that the drawing between them counts, over a part.
class LongestDrawnFrame {
public:
    LongestDrawnFrame() {
        Engine::Runtime::On(Engine::Phase::Input).Subscribe([this] {
            const Clock::time_point now = Clock::now();
            if (last_) longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - *last_).count());
            if (timing_) last_ = now;
        });
    }

    /// Gives the whole part's time in milliseconds, from before `work` to the input of the frame after it.
    template <class Work>
    double Time(Testing::HeadlessApp& app, Work work) {
        const Clock::time_point start = Clock::now();
        timing_ = true;
        last_ = start;
        work();
        app.Step();
        timing_ = false;
        last_.reset();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    double Longest() const { return longest_; }

private:
    bool timing_ = false;
    std::optional<Clock::time_point> last_;
    double longest_ = 0;
};

/// A picture opened again after it was opened and left, each frame drawn as in a window: "opening_ms" is the time from
/// the press to the board at rest, and "longest_frame_ms" its longest frame, drawing included. The art that the game
/// alone used is let go once it is left, so the second opening loads it again.
void OpeningTheNextGame(benchmark::State& state) {
    constexpr float kLibrarySeconds = 1;
    Testing::HeadlessApp app;
    app.SetDrawing(true);
    app.Launch();
    Testing::Player player(app);
    const CreationPtr creation = Creation::GetOrCreate(*Drawing::Get("fox_001")->GetFirstByNumbers());
    OpenGame(player, creation);
    player.GoBack();
    app.Advance(kLibrarySeconds);
    LongestDrawnFrame frames;
    for (auto _ : state) {
        state.counters["opening_ms"] = frames.Time(app, [&] { OpenGame(player, creation); });
        state.counters["longest_frame_ms"] = frames.Longest();
    }
    player.GoBack();
    app.Quit();
}
BENCHMARK(OpeningTheNextGame)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Two seconds of the library at rest, after five to settle. "frames_drawn" counts the frames that differed from the
/// one before, which a window would draw; only the banner's button moves, when it bumps now and then.
void StillLibrary(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    app.Advance(5);
    const std::uint64_t before = Engine::FrameRecorder::Current().Revision();
    for (auto _ : state) app.Advance(2);
    state.counters["frames_drawn"] = {static_cast<double>(Engine::FrameRecorder::Current().Revision() - before),
                                      benchmark::Counter::kAvgIterations};
}
BENCHMARK(StillLibrary)->Unit(benchmark::kMillisecond);

/// Draws each changed frame as the window draws it, and sums the shares of the screen's pixels drawn again.
class RedrawnShare {
public:
    void DrawChanges() {
        const Engine::FrameRecorder& recorder = Engine::FrameRecorder::Current();
        if (shown_ == recorder.Revision()) return;
        redrawn_ +=
            Engine::Gpu::Current().DrawKeptFrame(recorder.Frame(), recorder.FrameSize(), recorder.ChangedSince(shown_));
        shown_ = recorder.Revision();
    }
    /// Then starts again.
    double Take() { return std::exchange(redrawn_, 0); }

private:
    std::optional<std::uint64_t> shown_;
    double redrawn_ = 0;
};

/// Two seconds of frames, each changed one drawn as the window draws it: "redrawn_fraction" is the share of the
/// screen's pixels drawn again in a frame, on average.
void MeasureRedrawnShare(benchmark::State& state, Testing::HeadlessApp& app) {
    RedrawnShare share;
    share.DrawChanges();
    share.Take();
    int frames = 0;
    for (auto _ : state) {
        for (frames = 0; frames < RoundToInt(2 / Testing::HeadlessGame::kFrameSeconds); ++frames) {
            app.Step();
            share.DrawChanges();
        }
        state.counters["redrawn_fraction"] = share.Take() / frames;
    }
}

/// Two seconds of the gem collection, after five to settle, with two gems of each cut owned: the first rows show a few
/// turning gems. Each changed frame is drawn as the window draws it; "redrawn_fraction" is the share of the screen's
/// pixels drawn again in a frame, on average.
void UIScreenWithTurningGems(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    std::vector<std::string> owned;
    for (const auto& [shape, gems] : Gems::PackExtensions::PerShape(Gems::PACK::vorlin)) {
        for (std::size_t gem = 0; gem < std::min<std::size_t>(gems.size(), 2); ++gem) owned.push_back(gems[gem]->key);
    }
    // Owned already, they fly nowhere; with the gem of the day taken, no popup comes first.
    VorlinDB::UnlockAssets(owned, AssetType::Gem);
    PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    auto& tabBar = *Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>();
    tabBar.MainView().Owner().SetActive(true);
    tabBar.SetSelectedIndex(VorlinTabBarViewController::kGemsTab);
    app.Settle();
    app.Advance(5);

    MeasureRedrawnShare(state, app);
}
BENCHMARK(UIScreenWithTurningGems)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Two seconds of a painted board left alone while the hand shows the tray's gem, each changed frame drawn as the
/// window draws it. "redrawn_fraction" is the share of the screen's pixels drawn again in a frame, on average.
void IdleBoardWithTheHand(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    Testing::Player player(app);
    OpenGame(player, Creation::GetOrCreate(*Drawing::Get("fox_001")->GetFirstByNumbers()));
    player.PaintSome(40);
    // The hand comes after five quiet seconds, and taps the tray's gem over and over.
    app.Advance(7);
    MeasureRedrawnShare(state, app);
}
BENCHMARK(IdleBoardWithTheHand)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A second of a minimised game in the middle of a picture: the window then steps four frames a second and records
/// none. The time is the processor's, for that second.
void MinimisedSecond(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    Testing::Player player(app);
    OpenGame(player, Creation::GetOrCreate(*Drawing::Get("fox_001")->GetFirstByNumbers()));
    player.PaintSome(20);
    Engine::Runtime::Current().SetFocus(false);
    Engine::FrameRecorder::Current().SetPaused(true);
    constexpr int kMinimisedFramesASecond = 4;
    for (auto _ : state) {
        for (int frame = 0; frame < kMinimisedFramesASecond; ++frame)
            Engine::Runtime::Current().Step(1.f / kMinimisedFramesASecond);
    }
    Engine::FrameRecorder::Current().SetPaused(false);
}
BENCHMARK(MinimisedSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pelmar::Vorlin
