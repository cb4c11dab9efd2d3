/*
 * Declares the gem for plain scene objects: `LayeredGem` does the shared work on the three
 * renderers, and the overrides here add sorting layers, sizes and materials.
 */
#pragma once

#include "engine/rendering/SpriteRenderer.hpp"
#include "gems/views/LayeredGem.hpp"

namespace Pelmar::Gems {

/// A gem drawn by three sprite renderers in the scene.
class SceneGemImpl final : public LayeredGem<Engine::SpriteRenderer> {
public:
    static SceneGemImpl& Instantiate(std::string_view gemID, Engine::Transform* parentTransform);

    void SortRenderersByGemData();
    void SetSortingLayer(std::string_view layerName) override;
    // Scales the sparkle's transform, whereas `AdaptLayout` sets its renderer's size, so neither
    // setting overwrites the other.
    void SetScreenScaleInSparkleRenderer(float scale) override { sparkle_->GetTransform().SetLocalScale(scale); }

private:
    void CreateHierarchy() override;
    void ApplyGemDataToRenderers() override;
    void AdaptLayout() override;
    void StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback) override;
};

}  // namespace Pelmar::Gems
