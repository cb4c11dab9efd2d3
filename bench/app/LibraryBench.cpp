#include <benchmark/benchmark.h>

#include "app/screens/library/LibraryViewController.hpp"
#include "support/BigContent.hpp"
#include "support/HeadlessApp.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The library's view with its rows, banners and first cells, over years of content and of play.
void BuildLibraryAfterYearsOfPlay(benchmark::State& state) {
    Testing::HeadlessApp app;
    Testing::BigContent::Launch(app);
    for (auto _ : state) {
        auto& library = UI::UIViewController::Create<LibraryViewController>();
        library.MainView();
        state.PauseTiming();
        library.Dismiss(false);
        app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildLibraryAfterYearsOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Pelmar::Vorlin
