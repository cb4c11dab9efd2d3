#pragma once

#include <string_view>

#include "engine/runtime/Log.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Vorlin {

/// Logs the named moments of its object's animations.
class AnimationEvent final : public Engine::Component {
public:
    void InvokeEvent(std::string_view animationName) const { Log::Message("InvokeEvent: {}", animationName); }
};

}  // namespace Pelmar::Vorlin
