/*
 * Keeps the last distinct frame under a revision number. Each recording fills a spare list, which
 * takes the kept one's place only when the two differ.
 */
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
    const PixelSize size = std::exchange(frameSize_, Screen::Size());
    if (next_ != frame_) {
        // Parts can be compared only between frames of one size, so a rotation counts as a change
        // everywhere.
        changed_ = size == frameSize_ ? comparer_.Compare(frame_, next_) : ChangedParts::Everything();
        std::swap(frame_, next_);
        ++revision_;
    }
    // Lets go of the textures that only the older frame used.
    next_.ClearCommands();
}

ChangedParts FrameRecorder::ChangedSince(std::optional<std::uint64_t> revision) const {
    if (revision == revision_) return {};
    // Only one step back is remembered: at revision 7, a caller at 6 gets changed_, and one at 5
    // gets everything.
    if (revision && *revision + 1 == revision_) return changed_;
    return ChangedParts::Everything();
}

}  // namespace Pelmar::Engine
