#pragma once

#include "gems/batches/GPUMovableSprites.hpp"

namespace Pelmar::Gems {

/// The base of the batch types that draw a cut's frames.
template <class T>
class GPUGemSprites : public GPUMovableSprites<T> {
public:
    using GPUSprite = typename GPUMovableSprites<T>::GPUSprite;

    static constexpr int kCapacity = 250;

    /// How far the gem is ahead of the shared turn, in turns.
    static void SetLightAngle(const GPUSprite& sprite, float angle) { T::SizeAlpha(sprite).w = angle; }

protected:
    explicit GPUGemSprites(const GPUSpriteBatch::Kind& kind) : GPUMovableSprites<T>(kind, kCapacity) {}

    void UploadSharpGems() { this->UploadSprites("_PRS_Gem", "_SizeAlpha_Gem"); }
};

/// Batches of gems that are never blurred.
class GPURendererGem final : public GPUGemSprites<GPURendererGem> {
public:
    [[nodiscard]] static GPUSprite CreateNewSprite(const Engine::TexturePtr& texArray,
                                                   const Engine::MaterialPtr& inMaterial, Vec2 size,
                                                   const Engine::Transform& spriteTransform, int sortingLayerIndex,
                                                   int sortingOrder) {
        return GetOrCreateRenderer({inMaterial, texArray, sortingLayerIndex, sortingOrder})
            .AddNewGPUSprite(size, PRSOf(spriteTransform));
    }

    explicit GPURendererGem(const Kind& kind) : GPUGemSprites(kind) {}

private:
    void RendererLateUpdate() override { UploadSharpGems(); }
};

}  // namespace Pelmar::Gems
