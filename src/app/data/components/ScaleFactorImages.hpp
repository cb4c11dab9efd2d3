#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Sprite;
}

namespace Pelmar::Vorlin {

/// Gives its object's image the one of two sprites that suits the screen's density.
class ScaleFactorImageSelector final : public Engine::Component {
public:
    ScaleFactorImageSelector(std::shared_ptr<Engine::Sprite> sprite3x, std::shared_ptr<Engine::Sprite> sprite2x)
        : spriteOblong3x_(std::move(sprite3x)), spriteOblong2x_(std::move(sprite2x)) {}

    static float GetScaleFactor();
    void ClearTextures() { spriteOblong3x_ = spriteOblong2x_ = nullptr; }

private:
    void OnStart() override;

    std::shared_ptr<Engine::Sprite> spriteOblong3x_;
    std::shared_ptr<Engine::Sprite> spriteOblong2x_;
};

/// For a sliced image whose sprite has the screen's density and is measured in pixels: keeps its border's size in
/// points.
class SlicedImageScaleFactorController final : public Engine::Component {
    void OnStart() override;
};

}  // namespace Pelmar::Vorlin
