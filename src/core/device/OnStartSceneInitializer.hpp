#pragma once

#include "engine/scene/Component.hpp"

namespace Pelmar::Utility {

/// Sits in the start scene, and scales its canvases and cameras so that one unit is one layout point.
class OnStartSceneInitializer final : public Engine::Component {
public:
    /// Fits the cameras that were found at the start to the screen's present height.
    static void UpdateOrthographicSize();

private:
    void OnStart() override;
    void OnDestroy() override;

    static void SetScaleFactorInScene();
};

}  // namespace Pelmar::Utility
