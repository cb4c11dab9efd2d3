/*
 * Shows flashes that light up at full alpha and fade to nothing without further calls. A sprite is
 * made once, invisible, and can be lit again and again; the late update lowers the alphas and then
 * uploads them.
 */
#include "gems/batches/GPURendererSparkle.hpp"

#include <algorithm>

#include "engine/graphics/Texture.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Gems {

GPURendererSparkle::GPUSprite GPURendererSparkle::CreateNewSprite(const Engine::Sprite& sprite,
                                                                  const Engine::MaterialPtr& inMaterial,
                                                                  int sortingLayerIndex, int sortingOrder) {
    const Engine::TexturePtr& texture = sprite.GetTexture();
    // The whole texture's size, not the sprite's rectangle; the gem sets the size that it draws at each layout.
    const Vec2 size =
        Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} / sprite.PixelsPerUnit();
    // Position and rotation are placeholders until the first blink; the scale of 1 stays, as
    // blinking does not set it.
    return GetOrCreateRenderer({inMaterial, texture, sortingLayerIndex, sortingOrder})
        .AddNewGPUSprite(size, {0, 0, 0, 1}, 0);
}

void GPURendererSparkle::StartBlinking(const GPUSprite& sprite, float angleDeg, Vec2 worldPosition) {
    SetPosition(sprite, worldPosition);
    SetRotation(sprite, angleDeg * kRadiansPerDegree);
    SetAlpha(sprite, 1);
}

void GPURendererSparkle::RendererLateUpdate() {
    // At 2 per second a full flash lasts half a second, about 30 frames at 60 per second.
    const float fade = kFadeSpeed * Engine::Time::Delta();
    for (Vec4& sizeAlpha : dataSizeAlphas_) {
        if (sizeAlpha.x == 0) continue;
        // Clamping to exactly 0 lets the test above skip finished flashes, so a batch with none
        // burning does not ask for a comparison.
        sizeAlpha.x = std::max(sizeAlpha.x - fade, 0.f);
        sizeAlphasWritten_ = true;
    }
    UploadSprites("_PRS_Sparkle", "_SizeAlpha_Sparkle");
}

}  // namespace Pelmar::Gems
