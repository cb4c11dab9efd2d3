#pragma once

#include "engine/scene/Component.hpp"

namespace Pelmar::Vorlin {

/// The start object: when the scene starts, it prepares what the whole game shares and opens the loading screen.
class Main final : public Engine::Component {
public:
    /// Lets the screen follow the device; otherwise it is held in portrait, or else as it is now.
    static void AllowRotationIf(bool allow, bool forcePortrait);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Pelmar::Vorlin
