#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "support/HeadlessApp.hpp"
#include "support/TestContent.hpp"

namespace Pelmar::Vorlin {
namespace {

/// Four categories of 500 pictures, every other one with a creation of 1,000 gems.
void AddYearsOfContentAndPlay() {
    constexpr int kPictures = 2000;
    constexpr int kCategories = 4;
    constexpr int kGemsPerCreation = 1000;
    namespace Content = Testing::TestContent;

    const std::vector<std::string> entries(kGemsPerCreation, "0,poire-001");
    Content::Database().BeginTransaction();
    VorlinDB::Instance().saveDB.BeginTransaction();
    for (int number = 0; number < kPictures; ++number) {
        const std::string id = "picture" + std::to_string(number);
        const std::string category = "category" + std::to_string(number % kCategories);
        Content::AddCategory({.id = category});
        Content::AddDrawing(id, category);
        Content::AddColorModel(id + "_a", id);
        if (number % 2 == 0) Creation::GetOrCreate(*VorlinDB::GetByNumbers(id + "_a"))->Save(entries, kGemsPerCreation);
    }
    VorlinDB::Instance().saveDB.Commit();
    Content::Database().Commit();
}

/// The work from the start of a run to its first screen, without the window and the waits between frames.
void FirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        Testing::HeadlessApp app;
        app.Launch(Testing::Tutorial::NotPlayed);
    }
}
BENCHMARK(FirstLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

void LaunchAfterYearsOfPlay(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    AddYearsOfContentAndPlay();
    for (auto _ : state) app.Relaunch();
}
BENCHMARK(LaunchAfterYearsOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the library asks for its rows, and a grid for its header.
void ListQueriesAfterYearsOfPlay(benchmark::State& state) {
    Testing::HeadlessApp app;
    app.Launch();
    AddYearsOfContentAndPlay();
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
