#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "SecondsOf.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "engine/tasks/Workers.hpp"
#include "support/BigContent.hpp"
#include "support/HeadlessApp.hpp"
#include "ui/screens/UIViewController.hpp"

namespace Pelmar::Vorlin {
namespace {

/// A player of years: 2,000 pictures and 1,000 creations.
struct YearsOfPlay {
    YearsOfPlay() {
        Testing::BigContent::Launch(app);
        // Decoding waits for no frame, as on a device.
        Engine::Workers::SetSettleEachFrame(false);
    }
    ~YearsOfPlay() { Engine::Workers::SetSettleEachFrame(true); }

    UI::UIViewController& Root() {
        UI::UIViewController& top = *Testing::HeadlessApp::FindScreen<UI::UIViewController>();
        auto& root = UI::UIViewController::Create<UI::UIViewController>();
        top.Present(root, false);
        app.Step();
        return root;
    }

    Testing::HeadlessApp app;
};

/// From the tap to the first frame of the grid of the largest category: its queries, its cells and their layout.
void OpenGridOf500Pictures(benchmark::State& state) {
    YearsOfPlay play;
    UI::UIViewController& root = play.Root();
    const VorlinCategory category = *VorlinDB::GetDrawingCategory("category0");
    for (auto _ : state) {
        CategoryGridViewController* grid = nullptr;
        state.SetIterationTime(Testing::SecondsOf([&] {
            grid = &UI::UIViewController::Create<CategoryGridViewController>(category);
            root.Present(*grid, false);
            play.app.Step();
        }));
        grid->Dismiss(false);
        play.app.Step();
        Engine::Workers::Settle();
    }
}
BENCHMARK(OpenGridOf500Pictures)->Unit(benchmark::kMillisecond)->UseManualTime();

/// The frames of fast flings up the grid and down again, without the GL calls: "max_ms" is the slowest frame and
/// "over_4ms" counts the frames above that budget. The previews are decoded by the workers.
void FlingGridOf500Pictures(benchmark::State& state) {
    constexpr int kFramesPerFling = 90;
    constexpr float kFlingSeconds = 0.05f;
    constexpr int kFlingFrames = 3;
    YearsOfPlay play;
    UI::UIViewController& root = play.Root();
    auto& grid = UI::UIViewController::Create<CategoryGridViewController>(*VorlinDB::GetDrawingCategory("category0"));
    root.Present(grid, false);
    play.app.Advance(1);
    const Rect list = Testing::HeadlessApp::Get<CategoryGridCollectionView>().GetLayoutRect().WorldBounds();
    const Vec2 low{0, list.Min().y + 60}, high{0, list.Max().y - 60};

    constexpr double kFrameBudgetSeconds = 0.004;
    double slowest = 0;
    int overBudget = 0;
    int fling = 0;
    auto& content = Testing::HeadlessApp::Get<CategoryGridCollectionView>().ContentLayoutRect();
    double travelled = 0;
    while (state.KeepRunningBatch(kFramesPerFling)) {
        // Up the grid and down again, each release at full speed; the drag's frames count too.
        const bool down = fling++ % 2 == 0;
        const float start = content.AnchoredPosition().y;
        double batch = Testing::SecondsOf([&] { play.app.Fling(down ? low : high, down ? high : low, kFlingSeconds); });
        for (int frame = kFlingFrames; frame < kFramesPerFling; ++frame) {
            const double seconds = Testing::SecondsOf([&] { play.app.Step(); });
            batch += seconds;
            slowest = std::max(slowest, seconds);
            overBudget += seconds > kFrameBudgetSeconds ? 1 : 0;
        }
        state.SetIterationTime(batch);
        travelled += std::abs(content.AnchoredPosition().y - start);
    }
    state.counters["points_per_fling"] = travelled / fling;
    state.counters["max_ms"] = slowest * 1000;
    state.counters["over_4ms"] = overBudget;
}
BENCHMARK(FlingGridOf500Pictures)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace Pelmar::Vorlin
