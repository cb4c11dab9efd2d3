/*
 * Remembers, newest first, which parts each recent frame changed, so that a back buffer's age can
 * be turned into the list of parts it lacks.
 */
#include "engine/gpu/WindowFrames.hpp"

#include <algorithm>
#include <utility>

namespace Pelmar::Engine {

void WindowFrames::Add(PixelSize window, std::optional<std::vector<Viewport>> changed) {
    if (window != window_) frames_.clear();
    window_ = window;
    if (frames_.size() == kKeptFrames) frames_.pop_back();
    frames_.push_front(std::move(changed));
}

std::span<const Viewport> WindowFrames::Latest() const {
    if (frames_.empty() || !frames_.front()) return {};
    return *frames_.front();
}

std::optional<std::vector<Viewport>> WindowFrames::MissingFrom(int age) const {
    if (age < 1 || static_cast<std::size_t>(age) > frames_.size()) return std::nullopt;
    std::vector<Viewport> missing;
    // Index 0 is the frame just added, so an age of 1 gives its parts alone, and 3 joins frames 0,
    // 1 and 2.
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(age); ++frame) {
        if (!frames_[frame]) return std::nullopt;
        missing.insert(missing.end(), frames_[frame]->begin(), frames_[frame]->end());
    }
    return missing;
}

}  // namespace Pelmar::Engine
