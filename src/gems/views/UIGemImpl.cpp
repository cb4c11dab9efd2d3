/*
 * Draws a gem with three child images, sized through their layout rectangles. `CreateHierarchy`
 * sets the pointers that the other functions and `LayeredGem` use, so it has to come first.
 */
#include "gems/views/UIGemImpl.hpp"

#include <algorithm>

#include "engine/runtime/Log.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Gems {

UIGemImpl& UIGemImpl::Instantiate(std::string_view gemID, Engine::Transform* parentTransform) {
    auto& gem = CreateGemObject(gemID, parentTransform, true).AddComponent<UIGemImpl>();
    gem.Init(gemID);
    return gem;
}

void UIGemImpl::SetSortingLayer(std::string_view /*layerName*/) {
    Log::Error("This must be rewritten for UI implementation, if needed");
}

void UIGemImpl::CreateHierarchy() {
    // The children are added in the order in which a scene gem stacks its own, and no sorting
    // order is set on them.
    shadow_ = &Owner().AddRectChild("UIshadow").AddComponent<Engine::Image>();
    stone_ = &Owner().AddRectChild("UIgem").AddComponent<Engine::Image>();
    sparkle_ = &Owner().AddRectChild("UIsparkle").AddComponent<Engine::Image>();
    shadow_->SetTakesTouches(false);
    sparkle_->SetTakesTouches(false);
}

void UIGemImpl::ApplyGemDataToRenderers() {
    ApplyToDrawables(GemDB::GetGemMaterial(ID(), true));
}

void UIGemImpl::AdaptLayout() {
    // The gem's own rectangle takes the full size, while the stone inside keeps its proportions.
    GetLayoutRect().SetSize(Size());
    stone_->GetLayoutRect().SetSize(gemInfos_->size * ParentRatio());
    shadow_->GetLayoutRect().SetSize(shadowSprite_->Size() * ParentRatio());
    sparkle_->GetLayoutRect().SetSize(sparkleSprite_->Size() * ParentRatio());
}

void UIGemImpl::StartBlinkingSparkleRenderer(Vec2 position, std::function<void()> callback) {
    // For a size of 148 by 148 and a stone of 74 by 37 the fits are 2 and 4; the smaller one
    // doubles the position.
    const Vec2 fit = Size() / gemInfos_->size;
    FlashSparkle(position * std::min(fit.x, fit.y), std::move(callback));
}

}  // namespace Pelmar::Gems
