#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The small gem, with its trail of sparkles, that flies to a badge or a gauge.
class NewGemIcon final : public Engine::Component {
public:
    static NewGemIcon& Build();

    Engine::Image* icon = nullptr;
    /// On this component's own object.
    Engine::InterfaceParticles* ps = nullptr;

    void Show();
    void Hide();
    /// The gem goes at once, and the object with the last sparkle. `callback` is never called.
    void StopAndDestroy(const std::function<void()>& callback = {});
};

}  // namespace Pelmar::Vorlin
