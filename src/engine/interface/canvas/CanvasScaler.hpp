#pragma once

#include "engine/interface/canvas/Canvas.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

/// Says how many pixels one unit of the screen canvas beside it covers. Without a scaler, a unit is a point.
class CanvasScaler final : public Component {
public:
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float pixelsPerUnit) {
        scaleFactor_ = pixelsPerUnit;
        if (Canvas* canvas = Owner().GetComponent<Canvas>()) canvas->FitToScreen();
    }

private:
    float scaleFactor_ = Screen::Scale();
};

}  // namespace Pelmar::Engine
