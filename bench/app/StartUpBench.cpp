#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/data/records/Drawing.hpp"
#include "support/BigContent.hpp"
#include "support/HeadlessApp.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The work from the start of a run to its first screen, without the window and the waits between frames.
void FirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        Testing::HeadlessApp app;
        app.Launch(Testing::Tutorial::NotPlayed);
    }
}
BENCHMARK(FirstLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same, once the tutorial has been played, on a new data folder: the content is installed, and the library opens.
void LaunchToLibrary(benchmark::State& state) {
    for (auto _ : state) {
        Testing::HeadlessApp app;
        app.Launch(Testing::Tutorial::Played);
    }
}
BENCHMARK(LaunchToLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void LaunchAfterYearsOfPlay(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    Testing::BigContent::AddPicturesAndCreations();
    for (auto _ : state) app.Relaunch();
}
BENCHMARK(LaunchAfterYearsOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the library asks for its rows, and a grid for its header.
void ListQueriesAfterYearsOfPlay(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    Testing::BigContent::AddPicturesAndCreations();
    for (auto _ : state) {
        const std::vector<DrawingPtr> available = VorlinDB::AllAvailableDrawingsWithout({});
        for (const VorlinCategory& category : VorlinDB::Categories()) {
            benchmark::DoNotOptimize(VorlinDB::NumByNumbersAvailableForCategory(category));
            benchmark::DoNotOptimize(VorlinDB::CompletedByNumbersCount(category.id));
        }
        benchmark::DoNotOptimize(VorlinDB::CountCompletedByNumbersFor(VorlinDB::GetCategoryDrawings("category0")));
    }
}
BENCHMARK(ListQueriesAfterYearsOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pelmar::Vorlin
