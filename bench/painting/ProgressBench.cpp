#include <benchmark/benchmark.h>

#include "engine/data/Strings.hpp"
#include "painting/PictureSizes.hpp"
#include "painting/model/ProgressText.hpp"
#include "support/Pictures.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// The saved text of a finished picture, every gem of it in the older edition's form or not.
class FinishedText {
public:
    FinishedText(const benchmark::State& state, bool olderForm)
        : creation(Testing::GridCreation(static_cast<int>(state.range(0)), kGemIdCount)) {
        RegisterTemplates();
        creation.PaintByNumbers([](int) { return true; });
        if (olderForm) {
            for (const auto& step : creation.GetColorModel()->GetSteps().steps) {
                const std::string shape = step.key.substr(0, step.key.find('-'));
                creation.progress = Engine::Strings::ReplaceAll(creation.progress, "," + shape, ",<SHAPE>");
            }
        }
    }

    Engine::Runtime runtime;
    Testing::MemoryCreation creation;
};

/// What the board puts back when the picture opens.
void ProgressRead(benchmark::State& state) {
    const FinishedText text(state, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProgressText::Read(text.creation.progress, *text.creation.GetDrawingModel()));
    }
}

/// How many gems of one step are saved: a game by numbers asks it of each step that it passes over as it opens, and
/// of each new step.
void ProgressCountGem(benchmark::State& state, bool olderForm) {
    const FinishedText text(state, olderForm);
    const std::string gem = text.creation.GetColorModel()->GetSteps().steps.front().key;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProgressText::CountGem(text.creation.progress, *text.creation.GetDrawingModel(), gem));
    }
}

BENCHMARK(ProgressRead)->Apply(PictureSizes);
BENCHMARK_CAPTURE(ProgressCountGem, current, false)->Apply(PictureSizes);
BENCHMARK_CAPTURE(ProgressCountGem, older, true)->Apply(PictureSizes);

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
