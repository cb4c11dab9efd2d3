/*
 * Times the frames of one painting stroke on a half-finished board. Each batch builds a Scribble,
 * which opens the board and puts the finger down, then moves the finger and steps the game for 60
 * frames; its destructor lifts the finger and takes the board away. Only the step and the redraw
 * enter the manual time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "SecondsOf.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "painting/PictureSizes.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "painting/session/GameManager.hpp"
#include "support/Pictures.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// A game by numbers with half of its steps done, and a finger that scribbles up the board from the bottom.
class Scribble {
public:
    static constexpr int kFrames = 60;

    Scribble(Testing::HeadlessGame& game, int slotCount) : game_(game) {
        constexpr int kStepsDone = kGemIdCount / 2;
        const auto creation = std::make_shared<Testing::MemoryCreation>(Testing::GridCreation(slotCount, kGemIdCount));
        // With 12 gem ids, 6 are done: slot 17 has remainder 5 and is painted, slot 18 has
        // remainder 6 and stays open.
        creation->PaintByNumbers([](int slot) { return slot % kGemIdCount < kStepsDone; });

        viewport_.GetTransform().SetParent(&UI::ScreenCanvases::Main().GetTransform());
        viewport_.SetBackgroundActive(false);
        game_.Step();
        manager_ = std::make_unique<GameManager>(creation);
        manager_->Boot(viewport_);
        manager_->Board().SetBackgroundPaper(Engine::Sprite::LoadTile(BoardView::kPaperSprite));
        manager_->CreateDefaultShop();
        manager_->Start(std::make_unique<ByNumbersMode>());
        game_.Advance(1);
        game_.Redraw();

        // Counted before the touch, so that GemsLanded leaves out the gems already there.
        gemsAtStart_ = manager_->Board().Pairs().size();
        // By the rule above, slot 6 is the first open one, and the stroke begins there.
        start_ = finger_ = manager_->Board().GetSlotById(kStepsDone).GetTransform().Position();
        game_.TouchDown(finger_);
        game_.Step();
    }

    ~Scribble() {
        // Undoes the constructor in reverse: first the finger, then the manager, then the viewport
        // it was booted in. The game outlives this, as the next stroke uses it again.
        game_.TouchUp(finger_);
        manager_->Leave();
        manager_->Destroy();
        viewport_.Owner().Destroy();
        game_.Step();
    }

    /// Some 1,200 points a second.
    void MoveFinger() {
        constexpr float kFramesPerCrossing = 12, kWidth = 240, kRisePerFrame = 4;
        const auto frame = static_cast<float>(++frame_);
        // A wave between 0 and 1: frame 6 gives 0.5, frame 12 gives 1, frame 18 gives 0.5 and
        // frame 24 is back at 0.
        const float across = 1 - std::abs(Wrap(frame / kFramesPerCrossing, 2) - 1);
        finger_ = start_ + Vec2(across * kWidth, frame * kRisePerFrame);
        game_.TouchMove(finger_);
    }

    std::size_t GemsLanded() const { return manager_->Board().Pairs().size() - gemsAtStart_; }

private:
    Testing::HeadlessGame& game_;
    // Created as the members are initialised, so the game must exist before a Scribble does.
    UI::UIView& viewport_ = UI::UIFactory::Create<UI::UIView>();
    std::unique_ptr<GameManager> manager_;
    std::size_t gemsAtStart_ = 0;
    Vec2 start_{0, 0};
    Vec2 finger_{0, 0};
    int frame_ = 0;
};

/// A whole frame of the stroke, until the GPU has finished. "logic_ms" is the part without the GL calls, and "landed"
/// the gems that one stroke has laid by its end.
void BoardStroke(benchmark::State& state) {
    Testing::HeadlessGame game;
    Testing::LoadPaintingAssets(game);
    double logicSeconds = 0;
    // One batch stands for 60 iterations, so a frame counts as one. The manual times set within it
    // add up.
    while (state.KeepRunningBatch(Scribble::kFrames)) {
        Scribble scribble(game, static_cast<int>(state.range(0)));
        for (int frame = 0; frame < Scribble::kFrames; ++frame) {
            scribble.MoveFinger();
            const double logic = Testing::SecondsOf([&] { game.Step(); });
            state.SetIterationTime(logic + Testing::SecondsOf([&] { game.Redraw(); }));
            logicSeconds += logic;
        }
        // A stroke that misses the open slots would look fast, so it is reported as an error.
        if (scribble.GemsLanded() == 0) state.SkipWithError("The stroke painted nothing");
        state.counters["landed"] = static_cast<double>(scribble.GemsLanded());
    }
    state.counters["logic_ms"] = {1000 * logicSeconds, benchmark::Counter::kAvgIterations};
}

// Three whole strokes; the number must stay a multiple of kFrames, or the last batch would run
// past it.
BENCHMARK(BoardStroke)->Apply(PictureSizes)->UseManualTime()->Iterations(3 * Scribble::kFrames);

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
