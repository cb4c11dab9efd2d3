#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

/// Fingers have ids from 0, the lowest free one first; the mouse has one negative id for each button.
inline constexpr int kLeftMouseButton = -1;
inline constexpr int kRightMouseButton = -2;
inline constexpr int kMiddleMouseButton = -3;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Canceled,  ///< taken away, for instance with the focus: it must not count as a tap
    Hovered,   ///< the mouse moved while its left button was up
};

/// A finger or a mouse button. Positions are in screen pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};

    /// The left mouse button counts as a finger.
    bool IsFinger() const { return id >= kLeftMouseButton; }
};

/// The keys that mean something to the game. `Back` is Escape on a keyboard; the letters are for shortcuts.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

/// One thing done at the keyboard.
struct Keystroke {
    enum class Kind {
        Key,          ///< `key` went down or repeats
        Text,         ///< `text` was typed, which also ends any composition
        Composition,  ///< an input method proposes `text`, in place of its last proposal; empty when it gives up
    };

    Kind kind = Kind::Key;
    Key key = Key::Back;
    KeyModifiers modifiers;
    std::string text;  ///< UTF-8
};

/// What the player did since the last frame, whatever the platform. The window or a test feeds it between frames or in
/// `Phase::Input`; the later phases read it; the frame's lists are emptied at its end.
class Input final : public Object {
public:
    static Input& Current();

    Input();

    /// A move or an end of a finger that is not down is dropped.
    void FeedTouch(int id, TouchPhase phase, Vec2 position);
    void FeedMouseButton(int button, bool down, Vec2 position);
    void FeedMouseMove(Vec2 position);
    /// In notches, which may be fractions; y is positive away from the player, x to the right.
    void FeedWheel(Vec2 notches) { wheel_ += notches; }
    void FeedModifiers(KeyModifiers modifiers) { modifiers_ = modifiers; }
    void FeedKey(Key key);
    void FeedText(std::string text);
    void FeedComposition(std::string text);
    /// Cancels every finger and button that is down. Losing the focus does so too.
    void CancelTouches();

    /// This frame's changes of fingers and mouse buttons, in order, so a tap shorter than a frame is not lost. Of the
    /// moves that one of them makes between any two presses or releases, only the last is kept.
    const std::vector<Touch>& TouchEvents() const { return events_; }
    /// The fingers that are down now, oldest first. The left mouse button is one.
    std::vector<Touch> Touches() const;
    bool IsDown(int id) const;

    Vec2 MousePosition() const { return mousePosition_; }
    /// This frame's turn of the wheel, unless it has been taken.
    Vec2 Wheel() const { return wheel_; }
    /// A list that scrolls takes the wheel, so that it does not also become a pinch.
    void TakeWheel() { wheel_ = {0, 0}; }

    KeyModifiers Modifiers() const { return modifiers_; }
    /// This frame's keystrokes, in order.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }
    bool WasPressed(Key key) const;

private:
    void RecordMove(const Touch& move);
    void EndFrame();

    std::vector<Touch> events_;
    std::vector<Touch> down_;
    std::vector<Keystroke> keystrokes_;
    Vec2 mousePosition_{0, 0};
    Vec2 wheel_{0, 0};
    KeyModifiers modifiers_;
};

}  // namespace Pelmar::Engine
