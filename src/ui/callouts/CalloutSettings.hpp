#pragma once

namespace Pelmar::Components {

enum class AnimationType { Fade, Scaling };

/// The tuning of one kind of call-out, in points and seconds.
struct CalloutSettings {
    /// A tied call-out breaks free after this long.
    float maxLifeTime = 3;
    /// The upward force.
    float BaseUpSpeed = 20;
    float BalloonMass = 0.1f;
    /// Multiplies the upward force of a call-out that is released early.
    float UpSpeedQuickReleaseMultiplier = 2;
    float springLenght = 20;
    AnimationType Animation = AnimationType::Fade;
    float ApparitionDuration = 0.3f;

    // For the code that creates call-outs; the call-out itself reads none of these.
    float UpSpeedGravityMultiplier = 9.81f;
    float BallonMaxRotation = 40;
    float LimitSpeed = 150;
    float AnimationDuration = 2.3f;
    bool IsPersistent = false;
    bool IsInQueue = true;
    float SpeedReleaseThreshold = 2000;
};

}  // namespace Pelmar::Components
