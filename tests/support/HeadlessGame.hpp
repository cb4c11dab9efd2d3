#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/DrawList.hpp"
#include "engine/input/Input.hpp"
#include "engine/rendering/Screen.hpp"
#include "support/FakeServices.hpp"
#include "support/TemporaryFolder.hpp"

namespace Pelmar::Testing {

/// The real engine without a display: a phone at two pixels a point, an empty data folder, fake services, and frames
/// that pass without sleeping. It needs no test framework, so benchmarks use it too.
///
/// Every position is a world point: points from the middle of the screen, y up, as `Transform::Position` gives them.
class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit HeadlessGame(const Engine::ScreenSettings& screen = {});
    /// Quits.
    virtual ~HeadlessGame();

    /// Those of the current run.
    FakeServices& Fakes() { return run_->fakes; }
    const TemporaryFolder& DataFolder() const { return dataFolder_; }

    /// Calls `start` now and after every restart.
    void Start(std::function<void()> start);
    /// Both end the run; `Kill` skips the quit hooks. The data folder and the clock stay.
    void Quit();
    void Kill();
    /// Quits, unless the run has ended, and begins another.
    void Restart();
    void Restart(const Engine::ScreenSettings& screen);

    /// Every frame is recorded, but only with drawing on does a changed one go through the GPU. At first it is off.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    void Step(int frames = 1);
    void Advance(float seconds);
    /// False when the condition still does not hold after that long.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// These three only queue the touch for the next frame.
    void TouchDown(Vec2 position, int finger = 0);
    void TouchMove(Vec2 position, int finger = 0);
    void TouchUp(Vec2 position, int finger = 0);

    /// Each of the rest steps through its frames, up to the one that sees the release.
    void Tap(Vec2 position);
    void Hold(Vec2 position, float seconds);
    /// The finger rests before it lifts, so nothing glides on.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// The finger lifts at full speed.
    void Fling(Vec2 from, Vec2 to, float seconds = 0.1f);
    /// Two fingers either side of `center` go from one distance apart to another while they turn anticlockwise.
    void Pinch(Vec2 center, float fromDistance, float toDistance, float degrees = 0, float seconds = 0.3f);
    void TurnWheel(Vec2 position, float notches);
    void Press(Engine::Key key, Engine::KeyModifiers modifiers = {});
    void Type(std::string text);

    /// The scene as it stands, laid out and recorded, with no time passing.
    const Engine::DrawList& RecordFrame();
    /// The same, drawn; also when drawing is off.
    const Engine::Bitmap& Screenshot();
    Color32 PixelAt(Vec2 position);
    /// As a PNG file.
    void SaveScreenshot(const std::string& path);
    /// Draws the last frame again, changed or not, and waits for the GPU.
    void Redraw();

private:
    struct RunState {
        Engine::Runtime runtime;
        FakeServices fakes;
        std::uint64_t drawnRevision = 0;
        std::uint64_t screenshotRevision = 0;
        Engine::Bitmap screenshot;
    };

    void BeginRun();
    /// Calls `move` with a share from above 0 to 1 before each frame.
    void StepThrough(float seconds, const std::function<void(float)>& move);

    TemporaryFolder dataFolder_;
    Engine::ScreenSettings screen_;
    std::function<void()> start_;
    std::optional<Engine::DateTime> endOfLastRun_;
    bool drawing_ = false;
    std::unique_ptr<RunState> run_;
};

}  // namespace Pelmar::Testing
