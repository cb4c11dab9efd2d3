#pragma once

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// Lets the graphics that the canvas beside it draws take touches.
class HitTester final : public Component {
public:
    /// The object of the front-most graphic that takes touches at this screen point, over all canvases; or none, also
    /// for a point outside the screen.
    static SceneObject* ObjectAt(Vec2 screenPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmar::Engine
