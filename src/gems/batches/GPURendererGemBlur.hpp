#pragma once

#include <vector>

#include "gems/batches/GPURendererGem.hpp"

namespace Pelmar::Gems {

/// Batches of gems that may be blurred along their motion. Whether a batch blurs is settled by the sprite that makes
/// it, so blurred and sharp gems must differ in material.
class GPURendererGemBlur final : public GPUGemSprites<GPURendererGemBlur> {
public:
    [[nodiscard]] static GPUSprite CreateNewSprite(const Engine::TexturePtr& texArray,
                                                   const Engine::MaterialPtr& inMaterial, Vec2 size,
                                                   const Engine::Transform& spriteTransform, bool useBlur,
                                                   int sortingLayerIndex, int sortingOrder);

    /// The sprite's handle in a batch of the new layer and order, on `overrideMaterial` if there is one. Within the
    /// same layer and order nothing changes, not even the blur.
    [[nodiscard]] static GPUSprite ChangeSpriteSortingLayer(const GPUSprite& sprite, int newSortingLayerIndex,
                                                            int newSortingOrder, bool useBlur,
                                                            const Engine::MaterialPtr& overrideMaterial = nullptr);

    /// Where the next upload measures the gem's motion from; keeps a jump from drawing a streak.
    static void TempSetBlurPreviousPosition(const GPUSprite& sprite, Vec2 pos);

    /// The time, in seconds, whose motion a gem is smeared over.
    static float GetGlobalBlurDuration();
    static void SetGlobalBlurDuration(float duration);
    /// The standard deviation, in samples, of the weights along the smear.
    static float GetGlobalBlurWeight();
    static void SetGlobalBlurWeight(float weight);

    GPURendererGemBlur(const Kind& kind, bool useBlur);

    bool IsUsingBlur() const { return isUsingBlur_; }

private:
    void RendererLateUpdate() override;
    void SetBlurAlphaArray();

    bool isUsingBlur_;
    /// Both are empty without blur.
    std::vector<Vec4> dataBlur_;
    std::vector<Vec2> previousPos_;
};

}  // namespace Pelmar::Gems
