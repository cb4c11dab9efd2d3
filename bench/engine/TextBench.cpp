/*
 * Measures the cost of text. Two benchmarks fill the scene with number labels: one times
 * everything up to the first frame, the other the later frames while the labels' shared root
 * turns. The third lays out letters and digits in four fonts with no scene objects at all.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/SceneObject.hpp"
#include "engine/text/labels/WorldLabel.hpp"
#include "engine/text/layout/TextLayout.hpp"
#include "support/HeadlessGame.hpp"

namespace Pelmar::Engine {
namespace {

/// A square of slot numbers, as wide as the screen.
SceneObject& AddSlotNumbers(std::int64_t count) {
    constexpr int kSteps = 30;
    // Rounded up, so that the square has room for every label: 1,000 gives 32 columns. The count
    // must be above zero, since the next line divides by the columns.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const float side = Screen::SizeInPoints().x / columns;
    SceneObject& root = SceneObject::Create("Numbers");
    for (int index = 0; index < count; ++index) {
        auto& label = root.AddChild("Number").AddComponent<WorldLabel>();
        label.SetText(std::to_string(index % kSteps + 1));
        label.SetFontSize(side / 2);
        // Remainder and quotient give column and row, and taking off half the columns centres the
        // square on the root. With 32 columns, label 33 is in column 1, row 1, and lands at (-15,
        // -15) sides.
        label.GetTransform().SetLocalPosition((Vec2(index % columns, index / columns) - columns / 2.f) * side);
    }
    return root;
}

void SlotNumbersUpToTheirFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so that each iteration has a first frame; the game's own start and
        // end are timed too.
        Testing::HeadlessGame game;
        AddSlotNumbers(state.range(0));
        game.Step();
    }
}
BENCHMARK(SlotNumbersUpToTheirFirstFrame)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// The second argument says whether the frame goes through the GPU.
void SlotNumbersTurning(benchmark::State& state) {
    Testing::HeadlessGame game;
    game.SetDrawing(state.range(1) != 0);
    Transform& root = AddSlotNumbers(state.range(0)).GetTransform();
    // Keeps the labels' first frame out of the timing.
    game.Step();
    for (auto _ : state) {
        root.SetLocalAngle(root.LocalAngle() + 1);
        game.Step();
    }
}
BENCHMARK(SlotNumbersTurning)->ArgsProduct({{1'000, 20'000}, {0, 1}})->Unit(benchmark::kMillisecond);

void LettersAndDigitsOfEveryFont(benchmark::State& state) {
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (auto _ : state) {
        const Runtime runtime;
        for (const char* font : {"Script", "LinealBold", "LinealMedium", "LinealRegular"}) {
            benchmark::DoNotOptimize(TextLayout({.text = text, .font = Font::Load(font)}).Quads().size());
        }
    }
}
BENCHMARK(LettersAndDigitsOfEveryFont)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pelmar::Engine
