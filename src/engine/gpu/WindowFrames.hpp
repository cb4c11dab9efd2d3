#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/gpu/Viewport.hpp"

namespace Pelmar::Engine {

/// The parts of the window that its last few frames changed. A back buffer that the window system says is some frames
/// old then needs only what changed since, copied from the kept picture, to show the next frame.
class WindowFrames {
public:
    /// As many frames back as a back buffer is ever worth bringing up to date from; older ones are drawn whole.
    static constexpr std::size_t kKeptFrames = 4;

    /// A frame of a window of that size; `changed` in its pixels, or none when all of it may have. Another size
    /// forgets the frames before.
    void Add(PixelSize window, std::optional<std::vector<Viewport>> changed);
    /// The last frame's parts; empty when it changed all of the window.
    std::span<const Viewport> Latest() const;
    /// All that a back buffer which holds the frame `age` frames before the last lacks of the last; none when that is
    /// all of it, or unknown, as at an age of 0.
    std::optional<std::vector<Viewport>> MissingFrom(int age) const;

private:
    /// The latest first.
    std::deque<std::optional<std::vector<Viewport>>> frames_;
    PixelSize window_;
};

}  // namespace Pelmar::Engine
