#pragma once

#include <functional>
#include <map>

#include "engine/math/Vector.hpp"
#include "engine/runtime/Handle.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class LayoutRect;
class SpriteRenderer;
}  // namespace Pelmar::Engine
namespace Pelmar::UI {
class BetterButton;
class PelmarButton;
class UIView;
}  // namespace Pelmar::UI

namespace Pelmar::Gameplay::Vorlin {
class Shop;
}

namespace Pelmar::Vorlin {

class ShakeableRect;

/// The bar at the top of the game screen: a band that holds the tray, and the game's buttons around it. Each part
/// slides up out of the screen or down into it by itself, and the modes decide which show.
class VorlinShop final : public Engine::Component {
public:
    class IBackButtonDelegate {
    public:
        virtual void BackButtonPressed() = 0;

    protected:
        ~IBackButtonDelegate() = default;
    };

    /// A mode overrides the buttons that it shows.
    class IBasicButtonsDelegate {
    public:
        virtual void NextButtonPressed() {}
        virtual void MagicGemButtonPressed() {}
        virtual void CounterButtonPressed() {}
        virtual void SkipButtonPressed() {}

    protected:
        ~IBasicButtonsDelegate() = default;
    };

    /// `changed` is false when the part was in that state already. A newer slide of the part drops the callback.
    using ToggleCallback = std::function<void(bool changed)>;

    static VorlinShop& Build();

    /// Takes the tray's place in the scene, and the tray into the band.
    void Attach(Gameplay::Vorlin::Shop& shop);
    /// Once, after `Attach`, across the top of the game's viewport. Only the back button shows at first.
    void SetLayout(const UI::UIView& viewport);

    Gameplay::Vorlin::Shop& GetShop() const { return *shop_; }
    UI::BetterButton& BackButton() const { return *backButton_; }
    UI::PelmarButton& NextButton() const { return *nextButton_; }
    UI::PelmarButton& MagicGemButton() const { return *magicGemButton_; }
    UI::PelmarButton& CounterButton() const { return *counterButton_; }
    UI::PelmarButton& SkipButton() const { return *skipButton_; }

    /// From the top of the screen to the end of the band, in points.
    float InnerHeight() const { return innerHeight_; }
    /// With the counter's row: how far the parts slide.
    float Height() const { return height_; }

    void SetBackButtonDelegate(Handle<IBackButtonDelegate> delegate) { backButtonDelegate_ = delegate; }
    void SetBasicButtonsDelegate(Handle<IBasicButtonsDelegate> delegate) { basicButtonsDelegate_ = delegate; }
    void SetCounter(int value);

    /// The gems shake when the band has slid in.
    void ToggleShop(bool show, bool animate, ToggleCallback callback = {});
    void ToggleBack(bool show, bool animate, ToggleCallback callback = {});
    void ToggleNext(bool show, bool animate, ToggleCallback callback = {});
    void ToggleCounter(bool show, bool animate, ToggleCallback callback = {});
    void ToggleSkip(bool show, bool animate, ToggleCallback callback = {});
    /// The button shakes for as long as it shows.
    void ToggleMagicGem(bool show, bool animate, ToggleCallback callback = {});
    /// A part that slides counts as having arrived.
    bool IsShown(const Engine::Transform& part) const;
    bool IsShopShown() const { return IsShown(*container_); }

private:
    void ToggleComponent(Engine::Transform& part, bool show, bool animate, ToggleCallback callback);
    void UncheckedToggleComponent(Engine::Transform& part, bool show, bool animate, ToggleCallback callback);
    void SaveState(const Engine::Transform& part, bool show) { state_[&part] = show; }
    void SetUpButtons();
    void PlaceBand(float top, float width);
    void PlaceButtons(float top, Vec2 viewport);

    std::map<const Engine::Transform*, bool> state_;
    Handle<Gameplay::Vorlin::Shop> shop_;
    Engine::Transform* container_ = nullptr;
    Engine::SpriteRenderer* background_ = nullptr;
    /// The lining on which the gems lie, between the two shadows.
    Engine::SpriteRenderer* lining_ = nullptr;
    Engine::SpriteRenderer* topShadow_ = nullptr;
    Engine::SpriteRenderer* botShadow_ = nullptr;
    Engine::SpriteRenderer* dropShadow_ = nullptr;
    /// Of the buttons that slide with the band.
    Engine::LayoutRect* canvas_ = nullptr;
    UI::PelmarButton* nextButton_ = nullptr;
    UI::PelmarButton* magicGemButton_ = nullptr;
    ShakeableRect* magicGemShakeableRect_ = nullptr;
    UI::PelmarButton* counterButton_ = nullptr;
    /// Of those that stay when it leaves.
    Engine::LayoutRect* independantCanvas_ = nullptr;
    UI::BetterButton* backButton_ = nullptr;
    UI::PelmarButton* skipButton_ = nullptr;

    Handle<IBackButtonDelegate> backButtonDelegate_;
    Handle<IBasicButtonsDelegate> basicButtonsDelegate_;
    float innerHeight_ = 0;
    float height_ = 0;
};

}  // namespace Pelmar::Vorlin
