#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Vorlin {

/// Draws the eye to the magic gem's button: five strong shakes, and then weak ones until it is stopped or switched off.
class ShakeableRect final : public Engine::Component {
public:
    static constexpr std::string_view kTweenId = "magic-gem-shake";

    void Shake();
    void MoveToSlowShaking();
    /// Leaves the object at rest.
    void StopShaking();

private:
    Sequence Repeat(float strength, float pause, int loops);
};

}  // namespace Pelmar::Vorlin
