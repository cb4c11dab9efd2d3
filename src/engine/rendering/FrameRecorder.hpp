#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/DrawListComparer.hpp"
#include "engine/images/Bitmap.hpp"
#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

/// Records the main camera's picture in each frame's draw phase, without touching the GPU. Whoever shows the frames
/// draws one only when the revision has changed, so a still screen costs no drawing, and then only what changed.
class FrameRecorder final : public Object {
public:
    /// Recording starts with the first call.
    static FrameRecorder& Current();
    FrameRecorder();

    /// While paused, as for a minimised window, the last frame stays.
    void SetPaused(bool paused) { paused_ = paused; }
    /// Records the scene as it stands now.
    void Record();

    const DrawList& Frame() const { return frame_; }
    /// The size of the screen when the frame was recorded.
    PixelSize FrameSize() const { return frameSize_; }
    /// Goes up whenever a frame differs from the one before.
    std::uint64_t Revision() const { return revision_; }
    /// Where the frame may differ from the one of that revision: nowhere when it is this one, and everywhere unless it
    /// is the one before or when there is none.
    ChangedParts ChangedSince(std::optional<std::uint64_t> revision) const;

private:
    DrawList frame_;
    DrawList next_;
    PixelSize frameSize_;
    std::uint64_t revision_ = 0;
    DrawListComparer comparer_;
    /// From the revision before.
    ChangedParts changed_ = ChangedParts::Everything();
    bool paused_ = false;
};

}  // namespace Pelmar::Engine
