#pragma once

#include <cstdint>

/// The frame's time, in seconds. It advances only in `Runtime::Step`, so a test controls it fully.
namespace Pelmar::Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this long in game time, so that a stall does not skip whole animations.
inline constexpr float kMaxDelta = 1.f / 3;

/// Game time: scaled, and capped at `kMaxDelta` a frame.
float Delta();
double Now();
/// Real time.
float RealDelta();
double RealNow();

float Scale();
void SetScale(float scale);

/// 0 before the first frame.
std::uint64_t FrameCount();
/// How far game time is between the last physics step and the next, from 0 to 1.
float PhysicsStepFraction();

}  // namespace Pelmar::Engine::Time
