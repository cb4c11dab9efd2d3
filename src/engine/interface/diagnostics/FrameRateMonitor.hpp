#pragma once

#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

class Label;

/// Shows the frame rate and the longest recent frame at the top of the screen, over everything and out of the way of
/// touches. It is shown and hidden by switching its object on and off.
class FrameRateMonitor final : public Component {
public:
    /// Starts switched off.
    static FrameRateMonitor& Build();
    /// The one at the root of the scene, on or off; or none.
    static FrameRateMonitor* Find();

private:
    void OnEnable() override { period_ = {}; }
    void OnUpdate() override;

    struct Period {
        int frames = 0;
        float seconds = 0;
        float longestFrameSeconds = 0;
    };

    Label* label_ = nullptr;
    Period period_;
};

}  // namespace Pelmar::Engine
