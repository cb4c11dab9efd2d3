/*
 * Drives one run of the engine at a time in fixed steps of a sixtieth of a second. BeginRun builds
 * the run's state and Kill drops it, while the data folder, screen settings, start function and
 * last clock time sit outside it and carry over to the next run. Gestures turn world points into
 * screen points, feed them to the engine's input and step the frames in which the game sees them.
 * Stepping needs a run, so none of this works between Quit and Restart.
 */
#include "support/HeadlessGame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gpu/Gpu.hpp"
#include "engine/images/ImageCodec.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/storage/Files.hpp"

namespace Pelmar::Testing {
namespace {

// Three frames.
constexpr float kTapSeconds = 0.05f;
/// Long enough for every measure of a finger's speed to have died down.
constexpr float kRestSeconds = 0.4f;

Vec2 OnScreen(Vec2 worldPoint) {
    return Engine::Camera::Main().WorldToScreen(worldPoint);
}

}  // namespace

HeadlessGame::HeadlessGame(const Engine::ScreenSettings& screen) : screen_(screen) {
    BeginRun();
}

HeadlessGame::~HeadlessGame() {
    Quit();
}

void HeadlessGame::BeginRun() {
    // A restart has emptied `run_` by now; otherwise the new runtime would be built while the old
    // one still lived.
    run_ = std::make_unique<RunState>();
    dataFolder_.UseAsDataFolder();
    // Needs the new run, as the fakes belong to it. The first run has no earlier time to take
    // over.
    if (endOfLastRun_) Fakes().clock.now = *endOfLastRun_;
    Engine::Screen::Configure(screen_);
    Engine::FrameRecorder::Current();
    Engine::Camera::Main();
}

void HeadlessGame::Start(std::function<void()> start) {
    start_ = std::move(start);
    start_();
}

void HeadlessGame::Quit() {
    // Does nothing once the run has ended, so the destructor can follow a test's own Quit or Kill.
    if (run_) run_->runtime.Quit();
    Kill();
}

void HeadlessGame::Kill() {
    // Read before the reset, which destroys the fake clock.
    if (run_) endOfLastRun_ = Fakes().clock.now;
    run_.reset();
}

void HeadlessGame::Restart() {
    Quit();
    BeginRun();
    if (start_) start_();
}

void HeadlessGame::Restart(const Engine::ScreenSettings& screen) {
    // Set first, because BeginRun configures the screen from it.
    screen_ = screen;
    Restart();
}

void HeadlessGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        run_->runtime.Step(kFrameSeconds);
        if (drawing_ && run_->drawnRevision != Engine::FrameRecorder::Current().Revision()) Redraw();
    }
}

void HeadlessGame::Advance(float seconds) {
    // Rounds to whole frames: 0.3 seconds are 18, and less than half a frame is none.
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool HeadlessGame::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no time.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void HeadlessGame::StepThrough(float seconds, const std::function<void(float)>& move) {
    // At least one frame, so `move` always gets to share 1. For 0.1 seconds the shares run 1/6,
    // 2/6 and so on up to 1.
    const int frames = std::max(RoundToInt(seconds / kFrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / frames);
        Step();
    }
}

void HeadlessGame::TouchDown(Vec2 position, int finger) {
    Engine::Input::Current().FeedTouch(finger, Engine::TouchPhase::Began, OnScreen(position));
}

void HeadlessGame::TouchMove(Vec2 position, int finger) {
    Engine::Input::Current().FeedTouch(finger, Engine::TouchPhase::Moved, OnScreen(position));
}

void HeadlessGame::TouchUp(Vec2 position, int finger) {
    Engine::Input::Current().FeedTouch(finger, Engine::TouchPhase::Ended, OnScreen(position));
}

void HeadlessGame::Tap(Vec2 position) {
    Hold(position, kTapSeconds);
}

void HeadlessGame::Hold(Vec2 position, float seconds) {
    TouchDown(position);
    Advance(seconds);
    TouchUp(position);
    Step();
}

void HeadlessGame::Drag(Vec2 from, Vec2 to, float seconds) {
    TouchDown(from);
    // The press gets a frame of its own before the first move.
    Step();
    StepThrough(seconds, [&](float share) { TouchMove(Lerp(from, to, share)); });
    // 24 frames without a move.
    Advance(kRestSeconds);
    TouchUp(to);
    Step();
}

void HeadlessGame::Fling(Vec2 from, Vec2 to, float seconds) {
    TouchDown(from);
    Step();
    StepThrough(seconds, [&](float share) { TouchMove(Lerp(from, to, share)); });
    // No rest here, so the release directly follows the last move's frame.
    TouchUp(to);
    Step();
}

void HeadlessGame::Pinch(Vec2 center, float fromDistance, float toDistance, float degrees, float seconds) {
    const auto reach = [&](float share) {
        // From the centre to one finger; the other is its mirror image. Going from 100 to 200 with
        // 90 degrees, half-way it is 75 long and turned by 45.
        return Rotated({Lerp(fromDistance, toDistance, share) / 2, 0}, degrees * share);
    };
    TouchDown(center - reach(0), 0);
    TouchDown(center + reach(0), 1);
    Step();
    StepThrough(seconds, [&](float share) {
        TouchMove(center - reach(share), 0);
        TouchMove(center + reach(share), 1);
    });
    TouchUp(center - reach(1), 0);
    TouchUp(center + reach(1), 1);
    Step();
}

void HeadlessGame::TurnWheel(Vec2 position, float notches) {
    Engine::Input::Current().FeedMouseMove(OnScreen(position));
    Engine::Input::Current().FeedWheel({0, notches});
    Step();
}

void HeadlessGame::Press(Engine::Key key, Engine::KeyModifiers modifiers) {
    Engine::Input& input = Engine::Input::Current();
    input.FeedModifiers(modifiers);
    input.FeedKey(key);
    // Cleared again, so that later presses do not inherit them.
    input.FeedModifiers({});
    Step();
}

void HeadlessGame::Type(std::string text) {
    Engine::Input::Current().FeedText(std::move(text));
    Step();
}

const Engine::DrawList& HeadlessGame::RecordFrame() {
    // No step runs here, so layout is raised by hand before recording; otherwise changes since the
    // last frame would be recorded unplaced.
    Engine::Runtime::On(Engine::Phase::Layout).Raise();
    Engine::FrameRecorder::Current().Record();
    return Engine::FrameRecorder::Current().Frame();
}

const Engine::Bitmap& HeadlessGame::Screenshot() {
    RecordFrame();
    const std::uint64_t revision = Engine::FrameRecorder::Current().Revision();
    // Stores the new revision and compares the old one, so an unchanged scene reuses the bitmap.
    // The returned reference lasts no longer than the run.
    if (std::exchange(run_->screenshotRevision, revision) != revision) {
        run_->screenshot = Engine::Screen::Capture()->ReadPixels();
    }
    return run_->screenshot;
}

Color32 HeadlessGame::PixelAt(Vec2 position) {
    const Vec2 pixel = OnScreen(position);
    // Floor, not a bare cast, which would pull -0.5 to pixel 0.
    return Screenshot().At(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

void HeadlessGame::SaveScreenshot(const std::string& path) {
    Engine::Files::Write(path, Engine::ImageCodec::EncodePng(Screenshot())).OrThrow();
}

void HeadlessGame::Redraw() {
    const Engine::FrameRecorder& recorder = Engine::FrameRecorder::Current();
    // Noted so that Step does not draw the same revision again.
    run_->drawnRevision = recorder.Revision();
    Engine::Gpu::Current().DrawAndFinish(recorder.Frame(), recorder.FrameSize());
}

}  // namespace Pelmar::Testing
