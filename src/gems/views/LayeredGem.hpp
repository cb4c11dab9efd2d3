#pragma once

#include "engine/data/Random.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::Gems {

/// A gem drawn by three children, each with a `Drawable`: the shadow, the stone and the sparkle. The stone's colour is
/// not shown: its red tells the shader the gem's turn offset.
template <class Drawable>
class LayeredGem : public Gem {
public:
    void SetAlpha(float value) override {
        for (Drawable* drawable : {stone_, shadow_}) drawable->SetColor(drawable->GetColor().WithAlpha(value));
    }

    void AdaptShadowPosition() override {
        shadow_->GetTransform().SetLocalPosition(stone_->GetTransform().LocalPosition() + ShadowLocalOffset());
    }

protected:
    void ApplyToDrawables(Engine::MaterialPtr stoneMaterial) {
        stone_->SetMaterial(std::move(stoneMaterial));
        SetRendererAngleOffset(RandomVirtualRotation());
        shadow_->SetSprite(shadowSprite_);
        sparkle_->SetSprite(sparkleSprite_);
        sparkle_->SetMaterial(SharedSparkleMaterial());
        SetSparkleAlpha(0);
        TryEnableSparkle(enableSparkle_);
    }

    /// `position` is in the gem's own space.
    void FlashSparkle(Vec2 position, std::function<void()> callback) {
        sparkle_->GetTransform().SetLocalPosition(stone_->GetTransform().LocalPosition() + position);
        sparkle_->GetTransform().SetLocalAngle(static_cast<float>(Engine::Random::Range(0, 360)));
        SetSparkleAlpha(GetAlpha());
        // The sparkle is the target, so that whoever ends the gem's tweens does not leave it alight.
        Tweens::Fade(*sparkle_, 0, sparkleAnimationDuration).SetLink(*this).OnComplete(std::move(callback));
    }

    Drawable* shadow_ = nullptr;
    Drawable* stone_ = nullptr;
    Drawable* sparkle_ = nullptr;

private:
    void SetRendererAngleOffset(float offset) override { stone_->SetColor({offset, 0, 0, 1}); }
    float GetAlpha() const override { return stone_->GetColor().a; }
    void SetSparkleAlpha(float alpha) { sparkle_->SetColor(sparkleColor.WithAlpha(alpha)); }

    void TryEnableSparkle(bool enable) override {
        enableSparkle_ = enable && HasSparkle();
        sparkle_->SetEnabled(enableSparkle_);
    }

    void TryEnableShadow(bool enable) override {
        enableShadow_ = enable;
        shadow_->SetEnabled(enable);
    }

    std::array<Engine::SceneObject*, 3> GetGraphicComponents() const override {
        return {&stone_->Owner(), &shadow_->Owner(), &sparkle_->Owner()};
    }
};

}  // namespace Pelmar::Gems
