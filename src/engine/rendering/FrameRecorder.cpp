#include "engine/rendering/FrameRecorder.hpp"

#include <utility>

#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

FrameRecorder& FrameRecorder::Current() {
    return Runtime::Get<FrameRecorder>();
}

FrameRecorder::FrameRecorder() : frameSize_(Screen::Size()) {
    frame_.background = Color::White();
    Runtime::On(Phase::Draw).Subscribe(*this, [this] {
        if (!paused_) Record();
    });
}

void FrameRecorder::Record() {
    Camera::Main().Record(next_);
    frameSize_ = Screen::Size();
    if (next_ != frame_) {
        std::swap(frame_, next_);
        ++revision_;
    }
    // Lets go of the textures that only the older frame used.
    next_.ClearCommands();
}

}  // namespace Pelmar::Engine
