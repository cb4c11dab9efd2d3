#pragma once

#include "gems/batches/GPURendererBasic.hpp"
#include "gems/batches/GPURendererGemBlur.hpp"
#include "gems/batches/GPURendererSparkle.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::Gems {

/// A gem drawn as three sprites of the shared batches, for where there are thousands. It shows only inside a
/// `SpriteMask` whose range holds its sorting layer.
class GPUGemImpl final : public Gem {
public:
    // From a pool of their own, each on a cache line: the pass over every gem then reads three lines of each (those of
    // the vtable pointer and of `Gem`'s two blocks of what it reads each frame, which the sprites below continue) from
    // memory where the gems made together lie together.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    /// It starts on the layer "GAME_GEM"; with `blur`, the stone itself starts on "GAME_UI_FRONT".
    static GPUGemImpl& Instantiate(std::string_view gemID, Engine::Transform* parentTransform, bool blur);

    /// Takes effect when the gem next moves to another layer.
    void SetBlurFlagForNextLayerChange(bool enable) { wantBlur_ = enable; }
    /// The batches already lie in order.
    void SortRenderersByGemData() {}

    void SetAlpha(float value) override;
    void SetSortingLayer(std::string_view layerName) override;
    void AdaptShadowPosition() override { currentShadowLocalOffset_ = ShadowLocalOffset(); }
    void SetScreenScaleInSparkleRenderer(float /*scale*/) override {}

    const GPURendererGemBlur::GPUSprite& GemSprite() const { return gpuSpriteGemBlur_; }
    const GPURendererBasic::GPUSprite& ShadowSprite() const { return gpuSpriteShadow_; }
    /// Not initialised for a gem that has no sparkles.
    const GPURendererSparkle::GPUSprite& SparkleSprite() const { return gpuSpriteSparkle_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DestroySprites(); }

    void CreateHierarchy() override {}
    void ApplyGemDataToRenderers() override;
    void AdaptLayout() override;
    void SetRendererAngleOffset(float offset) override { GPURendererGemBlur::SetLightAngle(gpuSpriteGemBlur_, offset); }
    float GetAlpha() const override { return GPURendererGemBlur::GetAlpha(gpuSpriteGemBlur_); }
    void TryEnableSparkle(bool enable) override { enableSparkle_ = enable && HasSparkle(); }
    void TryEnableShadow(bool enable) override;
    std::array<Engine::SceneObject*, 3> GetGraphicComponents() const override { return {}; }
    void TryBlinkSparkle() override;
    void StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback) override;
    void UpdateGem() override;

    Engine::MaterialPtr StoneMaterial() const;
    void PlaceSparkle(const Engine::Transform& transform, Vec4 gemPRS);
    void DestroySprites();

    GPURendererGemBlur::GPUSprite gpuSpriteGemBlur_;
    GPURendererBasic::GPUSprite gpuSpriteShadow_;
    Vec2 currentShadowLocalOffset_{0, 0};
    GPURendererSparkle::GPUSprite gpuSpriteSparkle_;
    Vec2 currentSparkleLocalOffset_{0, 0};
    float currentSparkleLocalAngle_ = 0;
    bool wantBlur_ = false;
};

}  // namespace Pelmar::Gems
