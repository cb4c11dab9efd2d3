#pragma once

#include <functional>
#include <vector>

#include "app/data/gemdex/GemdexSpecialData.hpp"
#include "engine/assets/Template.hpp"
#include "engine/tweens/Tween.hpp"
#include "ui/collection/UICollectionViewCell.hpp"

namespace Pelmar::Engine {
class Image;
class InterfaceParticles;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::UI {
class BetterButton;
class PelmarButton;
}  // namespace Pelmar::UI

namespace Pelmar::Components {
class PelmarGauge;
}

namespace Pelmar::Vorlin {

class IGemCardSelectionDelegate;
class NewGemIcon;

/// The card of one level's special gem: the level's gauge while it fills, a shaking gift once it is full, and then the
/// gem itself with a button to play with it. The last card teases the levels to come.
class MyGemsSpecialGemCollectionViewCell final : public UI::UICollectionViewCell {
public:
    using State = SpecialGemCardState;

    static MyGemsSpecialGemCollectionViewCell& Build();

    /// The collection screen; it hears the play button and the gift.
    IGemCardSelectionDelegate* selectionDelegate = nullptr;

    void Init() override;
    void SetLayout() override;

    void SetData(const GemdexSpecialData& sData);
    const GemdexSpecialData& Data() const { return data_; }
    void SetSelectionDelegate(IGemCardSelectionDelegate* delegate) { selectionDelegate = delegate; }
    void AdaptLayout();
    /// Stops the gift's shake and the gauge's bump.
    void CleanEffect();
    void ShakeGift();
    void OnClickVisualCallback() {}

    /// Flies one gem from each world point into the gauge, one after the other, and then calls `callback`; at once
    /// without points.
    void StartGaugeAnimation(const std::vector<Vec2>& gemPositions, std::function<void()> callback);
    Sequence PopGems(const std::vector<Vec2>& startingPositions, std::function<void()> callback);
    Sequence AnimateGemToGauge(Vec2 startingPosition);
    void OnGemAnimationEnd(NewGemIcon& icon);
    /// Ends the flights at once, without their callback, and takes their gems away.
    void StopGaugeAnimation();

    Components::PelmarGauge& Gauge() const { return *gauge_; }
    UI::BetterButton& GiftButton() const { return *giftButton_; }
    UI::PelmarButton& PlayButton() const { return *playButton_; }
    Engine::Label& Title() const { return *title_; }
    Engine::Label& SubTitle() const { return *subTitle_; }
    /// None until the card has shown a special gem.
    Gems::Gem* GemView() const { return gem_.Get(); }

private:
    void OnDisable() override { CleanEffect(); }
    void ShowGift(bool shown);

    GemdexSpecialData data_;
    Handle<Gems::Gem> gem_;
    Engine::Label* title_ = nullptr;
    Engine::Label* subTitle_ = nullptr;
    Engine::LayoutRect* embossTransform_ = nullptr;
    /// The soft disc behind the gift or the gem.
    Engine::Image* well_ = nullptr;
    UI::PelmarButton* playButton_ = nullptr;
    Components::PelmarGauge* gauge_ = nullptr;
    UI::BetterButton* giftButton_ = nullptr;
    Engine::Image* giftImage_ = nullptr;
    Engine::InterfaceParticles* giftParticle_ = nullptr;
    Engine::LayoutRect* centerContainer_ = nullptr;
    Engine::Template<NewGemIcon> newGemIconPrefab_;
    std::vector<Handle<NewGemIcon>> flyingIcons_;
};

}  // namespace Pelmar::Vorlin
