#pragma once

#include <functional>

#include "app/data/messages/IUIValidationDelegate.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class Badge;
class PelmarButton;
}  // namespace Pelmar::UI

namespace Pelmar::Vorlin {

class NewGemIcon;

/// A casket of gems with their number on a badge, from which they fly away one by one.
class CollectedGemRecapPopupView final : public UI::UIView {
public:
    static CollectedGemRecapPopupView& Build();

    Handle<IUIValidationDelegate> selectionDelegate;

    Engine::LayoutRect& PopupContainer() const { return *popupContainer_; }

    void Init() override;
    void SetLayout() override;
    void SetGemCount(int collectedGemCount);
    void SetAnimationTarget(Vec2 badgeWorldPosition) { targetPoint_ = badgeWorldPosition; }
    /// The callbacks run when the last gem has left, and when the last has landed. Each landing is announced with a
    /// `CollectedGemCountMessage`.
    void AnimateWithCollectedGem(std::function<void()> onAllGemPoppedCallback, std::function<void()> endCallback);

private:
    Sequence BumpBadge();
    /// Sets one icon off from the badge.
    void PopGem();
    void OnGemAnimationCompleted(NewGemIcon& icon);

    Engine::LayoutRect* popupContainer_ = nullptr;
    UI::PelmarButton* mainButton_ = nullptr;
    Engine::LayoutRect* logo_ = nullptr;
    Engine::Label* gemCountText_ = nullptr;
    int gemCountFromLastRecap_ = 0;
    UI::Badge* badge_ = nullptr;
    Engine::Template<NewGemIcon> newGemIconPrefab_;
    Vec2 targetPoint_{0, 0};
    Engine::LayoutRect* badgeRect_ = nullptr;
    int remainingAnimationCount_ = 0;
    std::function<void()> endCallback_;
};

}  // namespace Pelmar::Vorlin
