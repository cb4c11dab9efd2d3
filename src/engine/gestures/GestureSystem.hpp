#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/gestures/GestureRecognizer.hpp"
#include "engine/gestures/MouseFingers.hpp"
#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {

struct Touch;

/// Hands each frame's touches to the recognisers, whatever the interface does with the same touches. With a mouse, the
/// left button is a finger, the wheel pinches about the pointer, Shift + wheel rotates, and a right or middle drag is
/// a pan with two fingers.
class GestureSystem final : public Object {
public:
    static GestureSystem& Current();

    GestureSystem();

    /// The caller keeps owning the recogniser. Adding it twice changes nothing; removing it resets it.
    void Add(GestureRecognizer& recognizer);
    void Remove(GestureRecognizer& recognizer);
    /// Resets every recogniser; they stay added.
    void Reset();

    /// The global switch. Switching off resets.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// A touch that begins at a screen point for which `withheld` is true, such as on a button, reaches no recogniser.
    void WithholdTouchesWhere(std::function<bool(Vec2)> withheld) { withheld_ = std::move(withheld); }

private:
    friend class GestureRecognizer;

    /// False when a rival of `winner` is under way; otherwise the rivals that are watching fail.
    bool Claim(const GestureRecognizer& winner);

    void Update();
    void ReadFinger(const Touch& touch);
    void ReadSideButton(const Touch& touch);
    void ReadWheel();
    bool Accepts(Vec2 screenPoint) const;
    bool PressMouseFingers(Vec2 screenPoint);
    void LiftMouseFingers(bool canceled);

    void Move(std::span<const GestureTouch> moved);
    void FlushMoves();
    void ForEachRecognizer(const std::function<void(GestureRecognizer&)>& call);

    std::vector<Handle<GestureRecognizer>> recognizers_;
    std::function<bool(Vec2)> withheld_;
    bool enabled_ = true;
    std::vector<GestureTouch> fingers_;
    std::optional<MouseFingers> mouseFingers_;
    std::optional<int> draggingButton_;
};

}  // namespace Pelmar::Engine
