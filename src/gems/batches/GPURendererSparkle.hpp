#pragma once

#include "engine/graphics/Sprite.hpp"
#include "gems/batches/GPUMovableSprites.hpp"

namespace Pelmar::Gems {

/// Batches of flashes that fade by themselves.
class GPURendererSparkle final : public GPUMovableSprites<GPURendererSparkle> {
public:
    static constexpr int kCapacityForSparkle = 500;
    static constexpr float kMinAlphaValue = 1.f / 255;
    /// The alpha lost in a second.
    static constexpr float kFadeSpeed = 2;

    /// It is invisible until it blinks.
    [[nodiscard]] static GPUSprite CreateNewSprite(const Engine::Sprite& sprite, const Engine::MaterialPtr& inMaterial,
                                                   int sortingLayerIndex, int sortingOrder);

    static void StartBlinking(const GPUSprite& sprite, float angleDeg, Vec2 worldPosition);
    static bool IsBlinking(const GPUSprite& sprite) { return GetAlpha(sprite) > kMinAlphaValue; }

    explicit GPURendererSparkle(const Kind& kind) : GPUMovableSprites(kind, kCapacityForSparkle) {}

private:
    void RendererLateUpdate() override;
};

}  // namespace Pelmar::Gems
