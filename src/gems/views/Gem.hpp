#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"
#include "gems/catalogue/GemInfos.hpp"

namespace Pelmar::Gems {

/// One drawn gem: a stone that catches the light as it turns, with a sparkle and a shadow. This is what the three ways
/// of drawing share (`GPUGemImpl`, `SceneGemImpl` and `UIGemImpl`); `GemManager` turns every enabled gem.
class Gem : public Engine::Component {
public:
    /// A gem whose longer side has this length draws its sprites at their own sizes.
    static constexpr float kReferenceSize = 74;
    /// Within the gem's sorting layer.
    static constexpr int kShadowOrder = 40, kGemOrder = 50, kSparkleOrder = 60;

    /// A gem of 100 by 100 at the origin of `parentTransform`: made of images under a layout rectangle, and batched
    /// anywhere else. Throws, leaving nothing behind, for an id that the catalogue lacks or before its bundle is
    /// loaded.
    static Gem& Instantiate(std::string_view gemID, Engine::Transform* parentTransform);

    /// Shows another gem.
    void SetGemData(std::string_view gemID);
    const std::string& ID() const { return gemInfos_->key; }
    const GemInfos& GetGemInfos() const { return *gemInfos_; }
    /// The flat shape of its cut, with a longer side of 1.
    Engine::MeshPtr Mesh() const;

    /// In local units. The stone keeps its proportions, and its longer side takes the longer of the two.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void SetWorldSize(Vec2 size);
    /// The scale at which the sprites are drawn.
    float ParentRatio() const { return (size_.x > size_.y ? size_.x : size_.y) / kReferenceSize; }

    /// Of the stone and its shadow.
    float Alpha() const { return GetAlpha(); }
    virtual void SetAlpha(float value);
    bool EnableShadow() const { return enableShadow_; }
    void SetEnableShadow(bool enable) { TryEnableShadow(enable); }
    /// Stays off for a gem that has no sparkles.
    bool EnableSparkle() const { return enableSparkle_; }
    void SetEnableSparkle(bool enable) { TryEnableSparkle(enable); }
    bool HasSparkle() const { return gemInfos_->sparklesInfos.HasSparkle(); }

    virtual void SetSortingLayer(std::string_view layerName);
    /// Keeps the shadow falling the same way on the screen; call it after turning the gem.
    virtual void AdaptShadowPosition();
    virtual void SetScreenScaleInSparkleRenderer(float scale);
    /// The objects that draw the stone, the shadow and the sparkle; none for a batched gem.
    std::array<Engine::SceneObject*, 3> GraphicComponents() const { return GetGraphicComponents(); }

    /// How far this gem is ahead of the shared turn, from 0 to 1. It starts at random.
    float RandomVirtualRotation() const { return randomVirtualRotation_; }
    void AddAngleOffset(float degrees);
    /// Makes this gem turn in step with `other`.
    void CopyAspectFrom(const Gem& other);

    /// The frame that it shows, from 0 up to 16.
    float FrameIndex() const { return frameIndex_; }
    /// Follows the shared turn, given in frames, and sparkles if that is due.
    void UpdateFrameIndex(float rotationAsFrameIndex);
    std::optional<Vec2> TryGetSparklePosAt(float frameIndex) const {
        return gemInfos_->sparklesInfos.IsSparkleOnFrame(frameIndex);
    }

    /// The additive material of the sparkles of scene and interface gems.
    static const Engine::MaterialPtr& SharedSparkleMaterial();

protected:
    /// The object for a new gem, once its art is known to be there.
    static Engine::SceneObject& CreateGemObject(std::string_view gemID, Engine::Transform* parent, bool withLayoutRect);
    void Init(std::string_view gemID);

    /// Where the shadow lies in the gem's own space, as the gem is now turned.
    Vec2 ShadowLocalOffset() const;

    void OnEnable() override;
    void OnDisable() override;

    // What a way of drawing provides. Here each throws, except `TryBlinkSparkle` and `UpdateGem`.
    virtual void CreateHierarchy();
    virtual void ApplyGemDataToRenderers();
    virtual void AdaptLayout();
    virtual Rect GetBounds() const;
    virtual void SetRendererAngleOffset(float offset);
    virtual float GetAlpha() const;
    virtual void TryEnableSparkle(bool enable);
    virtual void TryEnableShadow(bool enable);
    virtual std::array<Engine::SceneObject*, 3> GetGraphicComponents() const;
    /// Starts a sparkle when one is due on this frame and none is running.
    virtual void TryBlinkSparkle();
    /// `position` is at the reference size; `callback` runs when the sparkle is over.
    virtual void StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback);
    /// Once a frame.
    virtual void UpdateGem() {}

    /// `GetTransform()`, kept for the pass over every gem: an object keeps its transform for life.
    const Engine::Transform& OwnTransform() const { return *transform_; }

    // The members lie in an order that keeps what the pass over every gem reads together: the info and the transform
    // share the first line with the vtable pointer, and from the size on the third line starts, where a batched gem's
    // sprites follow. The cold ones fill the second line.
    const GemInfos* gemInfos_ = nullptr;

private:
    friend class GemManager;

    static constexpr std::size_t kNotRegistered = ~std::size_t{0};

    void LoadGemData(std::string_view gemID);

    /// Set as soon as the gem is enabled or made.
    Engine::Transform* transform_ = nullptr;

protected:
    Engine::SpritePtr shadowSprite_;
    Engine::SpritePtr sparkleSprite_;

private:
    /// Its place in the manager's list.
    std::size_t registration_ = kNotRegistered;
    bool isSparkleBlinking_ = false;

public:
    /// The sparkle of a scene or interface gem: its colour, and the seconds that it takes to fade out. A batched gem's
    /// sparkle fades in its batch.
    Color sparkleColor = Color::White();
    float sparkleAnimationDuration = 0.5f;

private:
    Vec2 size_{100, 100};
    float frameIndex_ = 0;
    float randomVirtualRotation_ = 0;

protected:
    bool enableSparkle_ = true;
    bool enableShadow_ = true;
};

namespace GemTweenExtensions {

/// The tween's target is the gem.
Tween Fade(Gem& gem, float alpha, float duration);

}  // namespace GemTweenExtensions
}  // namespace Pelmar::Gems
