/*
 * Collects fed input into per-frame lists and keeps what is held across frames. Mouse buttons
 * travel through FeedTouch like fingers, with down_ deciding which moves and releases count.
 * EndFrame, subscribed to the end of the frame, clears events, keystrokes and the wheel, but
 * leaves held touches, the mouse position and the modifiers alone.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

Input& Input::Current() {
    return Runtime::Get<Input>();
}

Input::Input() {
    Runtime::On(Phase::EndOfFrame).Subscribe(*this, [this] { EndFrame(); });
    Runtime::Current().FocusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (!hasFocus) CancelTouches();
    });
}

void Input::FeedTouch(int id, TouchPhase phase, Vec2 position) {
    const Touch touch{id, phase, position};
    if (phase == TouchPhase::Began) {
        // Its release may have been lost on the way.
        FeedTouch(id, TouchPhase::Canceled, position);
        // If the id was still held, the call above has already removed it, so down_ holds each id
        // at most once.
        down_.push_back(touch);
        events_.push_back(touch);
        return;
    }

    const auto held = std::ranges::find(down_, id, &Touch::id);
    if (held == down_.end()) return;
    // A release at a new place is recorded as a move and then the end. A cancel ignores its
    // position and reports the last known one.
    if (phase != TouchPhase::Canceled && held->position != position) {
        *held = {id, TouchPhase::Moved, position};
        RecordMove(*held);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        events_.push_back({id, phase, held->position});
        down_.erase(held);
    }
}

void Input::FeedMouseButton(int button, bool down, Vec2 position) {
    // Moving first updates mousePosition_ and any other held button before the press or release is
    // recorded.
    FeedMouseMove(position);
    FeedTouch(button, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::FeedMouseMove(Vec2 position) {
    if (std::exchange(mousePosition_, position) == position) return;
    if (!IsDown(kLeftMouseButton)) RecordMove({kLeftMouseButton, TouchPhase::Hovered, position});
    for (const int button : {kLeftMouseButton, kRightMouseButton, kMiddleMouseButton}) {
        // FeedTouch drops the move for buttons that are up.
        FeedTouch(button, TouchPhase::Moved, position);
    }
}

void Input::FeedKey(Key key) {
    // Modifiers are copied now, so FeedModifiers must come before the key it applies to.
    keystrokes_.push_back({.kind = Keystroke::Kind::Key, .key = key, .modifiers = modifiers_});
}

void Input::FeedText(std::string text) {
    keystrokes_.push_back({.kind = Keystroke::Kind::Text, .text = std::move(text)});
}

void Input::FeedComposition(std::string text) {
    keystrokes_.push_back({.kind = Keystroke::Kind::Composition, .text = std::move(text)});
}

void Input::CancelTouches() {
    for (const Touch& touch : std::exchange(down_, {})) {
        events_.push_back({touch.id, TouchPhase::Canceled, touch.position});
    }
}

std::vector<Touch> Input::Touches() const {
    std::vector<Touch> fingers;
    std::ranges::copy_if(down_, std::back_inserter(fingers), &Touch::IsFinger);
    return fingers;
}

bool Input::IsDown(int id) const {
    return std::ranges::find(down_, id, &Touch::id) != down_.end();
}

bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(keystrokes_, [key](const Keystroke& stroke) {
        return stroke.kind == Keystroke::Kind::Key && stroke.key == key;
    });
}

void Input::RecordMove(const Touch& move) {
    for (auto earlier = events_.rbegin(); earlier != events_.rend(); ++earlier) {
        // A press, release or cancel of any id stops the search, so a move is never shifted across
        // it. Moves of 0, 1 and 0 again leave two events, the first overwritten.
        if (earlier->phase != TouchPhase::Moved && earlier->phase != TouchPhase::Hovered) break;
        if (earlier->id == move.id) {
            *earlier = move;
            return;
        }
    }
    events_.push_back(move);
}

void Input::EndFrame() {
    events_.clear();
    keystrokes_.clear();
    wheel_ = {0, 0};
}

}  // namespace Pelmar::Engine
