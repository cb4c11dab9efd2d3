#pragma once

#include "engine/gestures/GestureRecognizer.hpp"

// The five kinds of recogniser.
namespace Pelmar::Engine {

/// One finger goes down and lifts without moving. Reports only `Ended` or `Failed`.
class TapGesture final : public GestureRecognizer {
public:
    TapGesture() : GestureRecognizer(1, 1) {}

private:
    void OnFingersChanged() override;
    void OnMoved() override;
    void OnLifted() override { Enter(GestureState::Ended); }
};

/// One finger rests for `kSeconds`; after that it may move.
class LongPressGesture final : public GestureRecognizer {
public:
    static constexpr double kSeconds = 0.6;

    LongPressGesture() : GestureRecognizer(1, 1) {}

private:
    void OnFingersChanged() override;
    void OnMoved() override;
    void OnHeld() override;
};

/// Fingers move together. `Began` is reported with the focus where they went down, so that it finds what the player
/// aimed at however fast the drag, and so with no `Delta`: its direction is `Distance`. An `Executing` follows at once
/// with the whole way so far.
class PanGesture final : public GestureRecognizer {
public:
    PanGesture() : GestureRecognizer(1, 1) {}

private:
    void OnMoved() override;
};

/// Two fingers move apart or together.
class ScaleGesture final : public GestureRecognizer {
public:
    ScaleGesture() : GestureRecognizer(2, 2) {}

    /// The fingers' distance now, over their distance at the last update.
    float ScaleMultiplier() const { return multiplier_; }

private:
    void OnFingersChanged() override;
    void OnMoved() override;
    float Span() const;

    float span_ = 0;
    float multiplier_ = 1;
};

/// Two fingers turn about each other.
class RotateGesture final : public GestureRecognizer {
public:
    static constexpr float kThresholdDegrees = 4;

    RotateGesture() : GestureRecognizer(2, 2) {}

    /// Anticlockwise, since the last update.
    float RotationDegreesDelta() const { return turn_; }

private:
    void OnFingersChanged() override;
    void OnMoved() override;
    float Bearing() const;

    float bearing_ = 0;
    float turn_ = 0;
};

}  // namespace Pelmar::Engine
