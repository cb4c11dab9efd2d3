#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.hpp"

union SDL_Event;

namespace Pelmar::Engine {

class Window;

/// Turns the window's events into input, focus changes and quit requests at the start of each frame.
class EventPump final : public Object {
public:
    explicit EventPump(Window& window);

    /// Returns early when an event arrives.
    static void WaitForEvent(int milliseconds);

private:
    void Dispatch(const SDL_Event& event);
    void OnWindowEvent(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnFinger(const SDL_Event& event, TouchPhase phase);
    Vec2 MouseToScreen(int x, int y) const;

    Window& window_;
    Input& input_;
    /// The system's id of each finger that is down; the index is ours.
    std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace Pelmar::Engine
