/*
 * Draws a gem with three child sprite renderers and supplies the parts that depend on that kind of
 * drawable: sorting, sizes and materials. `CreateHierarchy` has to run before the rest, because
 * the other functions use the three pointers that it sets. Colours, the shadow's place and the
 * sparkle's fade come from `LayeredGem`.
 */
#include "gems/views/SceneGemImpl.hpp"

#include "engine/runtime/Runtime.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {
namespace {

/// A sprite renderer draws nothing without a sprite, although the gem's material brings its own texture.
struct PlaceholderQuad {
    // Two by two pixels are enough, since `AdaptLayout` sets the size at which the stone is drawn.
    Engine::SpritePtr sprite = Engine::Sprite::Create(Engine::Texture::Create(Engine::Bitmap(2, 2)));
};

}  // namespace

SceneGemImpl& SceneGemImpl::Instantiate(std::string_view gemID, Engine::Transform* parentTransform) {
    auto& gem = CreateGemObject(gemID, parentTransform, false).AddComponent<SceneGemImpl>();
    gem.Init(gemID);
    return gem;
}

void SceneGemImpl::SortRenderersByGemData() {
    shadow_->SetSortingOrder(kShadowOrder);
    stone_->SetSortingOrder(kGemOrder);
    sparkle_->SetSortingOrder(kSparkleOrder);
}

void SceneGemImpl::SetSortingLayer(std::string_view layerName) {
    // This changes the layer alone; the orders from `SortRenderersByGemData` keep the three
    // stacked within it.
    for (auto* renderer : Owner().FindAllInChildren<Engine::SpriteRenderer>(Engine::Search::All))
        renderer->SetSortingLayerName(layerName);
}

void SceneGemImpl::CreateHierarchy() {
    shadow_ = &Owner().AddChild("shadow").AddComponent<Engine::SpriteRenderer>();
    stone_ = &Owner().AddChild("gem").AddComponent<Engine::SpriteRenderer>();
    sparkle_ = &Owner().AddChild("sparkle").AddComponent<Engine::SpriteRenderer>();
    stone_->SetSprite(Engine::Runtime::Get<PlaceholderQuad>().sprite);
}

void SceneGemImpl::ApplyGemDataToRenderers() {
    ApplyToDrawables(GemDB::GetGemMaterial(ID(), false));
    SortRenderersByGemData();
}

void SceneGemImpl::AdaptLayout() {
    // With a longer side of 148 the ratio is 148 / 74 = 2, so a shadow sprite of 80 by 80 is drawn
    // at 160 by 160.
    stone_->SetSize(gemInfos_->size * ParentRatio());
    shadow_->SetSize(shadowSprite_->Size() * ParentRatio());
    sparkle_->SetSize(sparkleSprite_->Size() * ParentRatio());
}

void SceneGemImpl::StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback) {
    FlashSparkle(position * ParentRatio(), std::move(callback));
}

}  // namespace Pelmar::Gems
