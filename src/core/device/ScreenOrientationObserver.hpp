#pragma once

#include "core/device/DeviceUtility.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Utility {

/// Watches the main canvas, and reports when the screen passes between portrait and landscape.
class ScreenOrientationObserver final : public Engine::Component {
public:
    /// Made on first use, which should come after the main canvas has been made.
    static ScreenOrientationObserver& Instance();
    static ScreenOrientationObserver& CreateInstance();

    /// Reports the present orientation, changed or not.
    void ForceOrientationChange();

    /// The scene's cameras have been resized by the time a listener is called.
    Engine::Event<DeviceUtility::DeviceOrientation> OnOrientationDidChanged;

private:
    void OnRectResized() override;

    DeviceUtility::DeviceOrientation orientation_ = DeviceUtility::Orientation();
};

}  // namespace Pelmar::Utility
