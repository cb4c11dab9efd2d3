#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "support/Player.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The most that the process has held in memory since the count was last started again, in megabytes.
double PeakResidentMegabytes() {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// Lets the peak count from now, so that the benchmarks run before this one do not weigh on it.
void RestartPeakCount() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// A player's long afternoon, drawn as in a window so that every texture is made: forty different shipped pictures
/// opened and left, then the gem collection scrolled to its end. "peak_rss_mb" is the process's peak resident memory
/// over all of it, from the launch on.
void ManyGamesThenCollection(benchmark::State& state) {
    constexpr int kPictures = 40;
    constexpr int kFlings = 30;
    for (auto _ : state) {
        RestartPeakCount();
        Testing::HeadlessApp app;
        app.SetDrawing(true);
        app.Launch();
        Testing::Player player(app);
        int opened = 0;
        for (const DrawingPtr& drawing : VorlinDB::AllDrawings()) {
            const ByNumbersPtr byNumbers = drawing->GetFirstByNumbers();
            if (!byNumbers) continue;
            auto& game = UI::UIViewController::Create<GameViewController>(Creation::GetOrCreate(*byNumbers),
                                                                          GameMode::ByNumbers);
            Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->Present(game, true);
            player.WaitForGame();
            player.GoBack();
            if (++opened == kPictures) break;
        }
        Testing::HeadlessApp::FindScreen<VorlinTabBarViewController>()->SetSelectedIndex(
            VorlinTabBarViewController::kGemsTab);
        app.Settle();
        for (int fling = 0; fling < kFlings; ++fling) {
            app.Fling({0, -250}, {0, 250});
            app.Advance(0.5f);
        }
        state.counters["pictures"] = opened;
        state.counters["peak_rss_mb"] = PeakResidentMegabytes();
        app.Quit();
    }
}
BENCHMARK(ManyGamesThenCollection)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Pelmar::Vorlin
