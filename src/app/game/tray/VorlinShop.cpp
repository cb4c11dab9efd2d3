/*
 * Builds the bar over the game, lays it out and slides its parts on and off the screen. The calls
 * go in order: Build makes the objects, Attach puts the tray into the band, and SetLayout
 * measures, places and hides. From then on the Toggle methods go through ToggleComponent, which
 * checks the wanted state against state_ and moves a part by height_ only on a change. Presses
 * travel the other way, from a button to whichever delegate is set at that moment.
 */
#include "app/game/tray/VorlinShop.hpp"

#include <string>
#include <utility>

#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/tray/ShakeableRect.hpp"
#include "app/game/tray/VorlinShopConfig.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/tweens/Tweens.hpp"
#include "painting/shop/Shop.hpp"
#include "painting/shop/ShopConfig.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/screens/ScreenCanvases.hpp"
#include "ui/theme/Make.hpp"
#include "ui/theme/Theme.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr Engine::SortingLayer kBarLayer = Engine::SortingLayer::VorlinUI;
/// The tray's items are drawn between the band and the buttons.
constexpr int kBandOrder = 0;
constexpr int kButtonsOrder = 100;
constexpr float kBarButtonHeight = 40;
constexpr float kDropShadowHeight = 14;

void SetLocalPositionY(Engine::Transform& transform, float y) {
    transform.SetLocalPosition({transform.LocalPosition().x, y});
}

Engine::SpriteRenderer& AddStrip(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                                 Color color = Color::White()) {
    auto& strip = parent.AddChild(std::move(name)).AddComponent<Engine::SpriteRenderer>();
    strip.SetSprite(Engine::Sprite::Load(sprite));
    strip.SetColor(color);
    strip.SetSorting({kBarLayer, kBandOrder});
    return strip;
}

Engine::LayoutRect& AddButtonCanvas(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& object = parent.AddRectChild(std::move(name));
    UI::ScreenCanvases::AddTouchableCanvas(object, kBarLayer, kButtonsOrder);
    return object.GetLayoutRect();
}

UI::PelmarButton& AddCapsule(Engine::LayoutRect& canvas, std::string name, Vec2 anchor, float width,
                             std::string_view icon, UI::IconOption side) {
    auto& button = UI::Make::Embed(canvas, UI::Frame::At(anchor, {width, kBarButtonHeight}), UI::PelmarButton::Build());
    button.Owner().SetName(std::move(name));
    button.SetIconSprite(Engine::Sprite::Load(icon));
    button.SetIconOption(side);
    // The script face has small letters for its line.
    button.RelativeHeightPadding = 0.14f;
    return button;
}

}  // namespace

VorlinShop& VorlinShop::Build() {
    using namespace UI;
    auto& root = Engine::SceneObject::Create("VorlinShop");
    auto& bar = root.AddComponent<VorlinShop>();

    auto& container = root.AddChild("Container");
    bar.container_ = &container.GetTransform();
    bar.dropShadow_ = &AddStrip(container, "DropShadow", "game/fade_down", Theme::kShadow);
    bar.background_ = &AddStrip(container, "Background", "game/band");
    bar.lining_ = &AddStrip(container, "Lining", "game/band_lining");
    bar.topShadow_ = &AddStrip(container, "TopShadow", "game/fade_down", Theme::kShadow.WithAlpha(0.16f));
    bar.botShadow_ = &AddStrip(container, "BottomShadow", "game/band_trim");

    // This canvas lies inside the container, so its buttons carry two offsets, the band's and
    // their own. One of them is in view only while both the band and the button are shown.
    bar.canvas_ = &AddButtonCanvas(container, "Canvas");
    bar.nextButton_ = &AddCapsule(*bar.canvas_, "Next", Anchor::kTopRight, 72, "icons/next", IconOption::Right);
    bar.counterButton_ = &AddCapsule(*bar.canvas_, "Counter", Anchor::kTopRight, 92, "game/target", IconOption::Left);
    bar.magicGemButton_ = &AddCapsule(*bar.canvas_, "MagicGem", Anchor::kTop, 200, "game/magic", IconOption::Left);
    bar.magicGemButton_->SetGradient(Theme::kMagicLight, Theme::kMagicDeep);
    bar.magicGemButton_->SetButtonAdaptation(ButtonAdaptation::TextWidth);
    // The face shakes, so that a shake and a slide never fight over one position.
    bar.magicGemShakeableRect_ = &bar.magicGemButton_->animatedLayoutRect->Owner().AddComponent<ShakeableRect>();

    bar.independantCanvas_ = &AddButtonCanvas(root, "IndependantCanvas");
    bar.backButton_ = &Make::Embed(bar.independantCanvas_, Frame::At(Anchor::kTopLeft, Vec2{kBarButtonHeight}),
                                   BetterButton::BuildRound("icons/back"));
    bar.backButton_->Owner().SetName("Back");
    bar.skipButton_ =
        &AddCapsule(*bar.independantCanvas_, "Skip", Anchor::kTopRight, 116, "icons/skip", IconOption::Right);
    bar.skipButton_->SetButtonAdaptation(ButtonAdaptation::TextWidth);
    return bar;
}

void VorlinShop::Attach(Gameplay::Vorlin::Shop& shop) {
    shop_ = &shop;
    // The bar must take the tray's parent before the tray moves. In the other order that parent
    // would already be container_, and the bar would be hung beneath its own child.
    GetTransform().SetParent(shop.GetTransform().Parent());
    shop.GetTransform().SetParent(container_);
}

void VorlinShop::SetLayout(const UI::UIView& viewport) {
    if (!Log::Assert(static_cast<bool>(shop_), "VorlinShop.Attach has not been called")) return;
    SetUpButtons();

    const auto& config = Gameplay::Vorlin::VorlinShopConfig::Instance();
    const float buttonsTop = DeviceUtility::SafeAreaInset().top + config.buttonsMargin.y;
    const float row = config.buttonsHeight + config.buttonsMargin.y;
    // PlaceBand sets innerHeight_, which PlaceButtons and height_ then read, so it goes first.
    // With an inset of 0, the margins of 20 from VorlinShopConfig::Build and a tray 100 high, the
    // buttons start at 20 and the lining at 70; innerHeight_ is 70 + 11.5 + 100 + 9 = 190.5, and
    // height_ is 190.5 + 20 + 50 = 260.5.
    PlaceBand(buttonsTop + row, Extensions::Width(viewport));
    PlaceButtons(buttonsTop, Extensions::Size(viewport));
    height_ = innerHeight_ + config.buttonsMargin.y + row;
    GetTransform().SetPosition({0, static_cast<float>(DeviceUtility::Height()) / 2});

    SaveState(backButton_->GetTransform(), true);
    // These parts still stand in their shown places but have no entry in state_, which IsShown
    // reads as hidden. ToggleComponent would therefore find nothing to do and leave them on the
    // screen. The unchecked call moves them up by height_, so that has to be set by now.
    UncheckedToggleComponent(*container_, false, false, {});
    for (const UI::PelmarButton* button : {nextButton_, magicGemButton_, counterButton_, skipButton_}) {
        UncheckedToggleComponent(button->GetTransform(), false, false, {});
    }
}

void VorlinShop::SetUpButtons() {
    SetLocalizedContent(*skipButton_, "skip.tutorial", FontStyle::ScriptShadow);
    SetLocalizedContent(*magicGemButton_, "magic.gem", FontStyle::ScriptShadow);
    SetLocalizedContent(*nextButton_, FontStyle::ScriptShadow);
    SetLocalizedContent(*counterButton_, FontStyle::ScriptShadow);

    backButton_->OnClick.Subscribe(*this, [this] {
        if (backButtonDelegate_) backButtonDelegate_->BackButtonPressed();
    });
    // The delegate is looked up at each press, not at subscription, so a mode can set or replace
    // it after the layout. Without one the press is ignored. The member pointer calls the virtual
    // method, so a mode's override is the one that runs.
    const auto forward = [this](UI::PelmarButton* button, void (IBasicButtonsDelegate::*pressed)()) {
        button->OnClick.Subscribe(*this, [this, pressed] {
            if (basicButtonsDelegate_) (*basicButtonsDelegate_.*pressed)();
        });
    };
    forward(nextButton_, &IBasicButtonsDelegate::NextButtonPressed);
    forward(magicGemButton_, &IBasicButtonsDelegate::MagicGemButtonPressed);
    forward(counterButton_, &IBasicButtonsDelegate::CounterButtonPressed);
    forward(skipButton_, &IBasicButtonsDelegate::SkipButtonPressed);
}

void VorlinShop::PlaceBand(float top, float width) {
    const auto& config = Gameplay::Vorlin::VorlinShopConfig::Instance();
    const float trayTop = top + config.topShadowHeight;
    const float trayBottom = trayTop + Gameplay::Vorlin::ShopConfig::Instance().height;
    innerHeight_ = trayBottom + config.bottomShadowHeight;

    // Takes depths below the bar's top, which grow downwards, and turns them into a height and a
    // centre with negative y. From 70 to 81.5 gives a strip 11.5 high at y = -75.75.
    const auto span = [width](Engine::SpriteRenderer* strip, float from, float to) {
        Extensions::SetSpriteSize(strip, {width, to - from});
        SetLocalPositionY(strip->GetTransform(), -(from + to) / 2);
    };
    span(background_, 0, innerHeight_);
    span(lining_, top, trayBottom);
    span(topShadow_, top, trayTop);
    span(botShadow_, trayBottom, innerHeight_);
    span(dropShadow_, innerHeight_, innerHeight_ + kDropShadowHeight);

    // A touch anywhere on the band lands on the tray.
    SetLocalPositionY(shop_->GetTransform(), -trayTop);
    // The collider's offset is relative to the tray, which sits at -trayTop, so trayTop is added
    // back to centre it on the band. With trayTop 81.5 and innerHeight_ 190.5 the offset is
    // -13.75, and -81.5 - 13.75 = -95.25 is half the band's height.
    shop_->Collider().size = {width, innerHeight_};
    shop_->Collider().offset = {0, trayTop - innerHeight_ / 2};
}

void VorlinShop::PlaceButtons(float top, Vec2 viewport) {
    const Vec2 margin = Gameplay::Vorlin::VorlinShopConfig::Instance().buttonsMargin;
    for (Engine::LayoutRect* canvas : {canvas_, independantCanvas_}) {
        canvas->Pin(UI::Anchor::kTop, {0, 0}, viewport);
    }
    backButton_->GetLayoutRect().SetAnchoredPosition({margin.x, -top});
    magicGemButton_->GetLayoutRect().SetAnchoredPosition({0, -top});
    // Skip and Next take the same corner on different canvases, so they would overlap if a mode
    // showed both along with the band.
    skipButton_->GetLayoutRect().SetAnchoredPosition({-margin.x, -top});
    nextButton_->GetLayoutRect().SetAnchoredPosition({-margin.x, -top});
    counterButton_->GetLayoutRect().SetAnchoredPosition({-margin.x, -(innerHeight_ + margin.y)});
}

void VorlinShop::SetCounter(int value) {
    counterButton_->SetText(std::to_string(value));
}

void VorlinShop::ToggleShop(bool show, bool animate, ToggleCallback callback) {
    ToggleComponent(*container_, show, animate, [this, show, animate, callback = std::move(callback)](bool changed) {
        if (show && animate && changed) shop_->ShakeAll(Gameplay::Vorlin::Shop::ShakeDirection::Top);
        if (callback) callback(changed);
    });
}

void VorlinShop::ToggleBack(bool show, bool animate, ToggleCallback callback) {
    ToggleComponent(backButton_->GetTransform(), show, animate, std::move(callback));
}

void VorlinShop::ToggleNext(bool show, bool animate, ToggleCallback callback) {
    ToggleComponent(nextButton_->GetTransform(), show, animate, std::move(callback));
}

void VorlinShop::ToggleCounter(bool show, bool animate, ToggleCallback callback) {
    ToggleComponent(counterButton_->GetTransform(), show, animate, std::move(callback));
}

void VorlinShop::ToggleSkip(bool show, bool animate, ToggleCallback callback) {
    ToggleComponent(skipButton_->GetTransform(), show, animate, std::move(callback));
}

void VorlinShop::ToggleMagicGem(bool show, bool animate, ToggleCallback callback) {
    // Any shaking ends before the slide, for a show as well as a hide. The callback starts it
    // again on every show, even when the button was already there and changed is false, so a
    // repeated show begins again with the strong shakes.
    magicGemShakeableRect_->StopShaking();
    ToggleComponent(magicGemButton_->GetTransform(), show, animate,
                    [this, show, callback = std::move(callback)](bool changed) {
                        if (show) magicGemShakeableRect_->Shake();
                        if (callback) callback(changed);
                    });
}

bool VorlinShop::IsShown(const Engine::Transform& part) const {
    const auto found = state_.find(&part);
    return found != state_.end() && found->second;
}

void VorlinShop::ToggleComponent(Engine::Transform& part, bool show, bool animate, ToggleCallback callback) {
    // A part already in the wanted state, or on its way there, gets its callback at once, before
    // this call returns.
    if (IsShown(part) != show) {
        UncheckedToggleComponent(part, show, animate, std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void VorlinShop::UncheckedToggleComponent(Engine::Transform& part, bool show, bool animate, ToggleCallback callback) {
    // The state is recorded before the movement, so a call made during the slide is compared with
    // where the part is going.
    SaveState(part, show);
    const std::string id = "VorlinGameplay_Toggle_" + part.Owner().Name();
    // The target below is relative to the part's present position, so a slide still running has to
    // reach its end first. Started from halfway, the next one would leave the part off its place
    // for good. The id carries the part's name, which keeps the slides of different parts apart.
    Tweens::JumpToEnd({part, id});

    // Up is positive: with height_ at 260.5 the container rests at 0 when shown and at 260.5 when
    // hidden.
    const float target = part.LocalPosition().y + (show ? -height_ : height_);
    const auto arrive = [callback = std::move(callback)] {
        if (callback) callback(true);
    };
    if (animate) {
        const auto& config = Gameplay::Vorlin::VorlinShopConfig::Instance();
        Tweens::LocalMoveY(part, target, config.toggleDuration)
            .SetEase(config.toggleEase)
            .SetId(id)
            .SetLink(*this)
            .OnComplete(arrive);
    } else {
        SetLocalPositionY(part, target);
        arrive();
    }
}

}  // namespace Pelmar::Vorlin
