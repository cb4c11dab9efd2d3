#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tweens/Tween.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

class LoadingRing;
class Oblong;

enum class IconOption { None, Left, Right };
enum class ButtonAdaptation { None, TextWidth, TextSize };

/// The styled button: a gradient capsule with a fitted label, an optional icon, a click sound, and a ring that stands
/// in for the label while an action runs. It lays itself out once after the frame's updates when something changed.
class PelmarButton : public BetterButton {
public:
    /// Pink, with no icon.
    static PelmarButton& Build();

    bool SoundPlayer = true;
    std::string OnClickAudioID = "Oblong";
    /// Fractions of the height: the label's inset at top and bottom, the icon's inset, and the gap between the two.
    float RelativeHeightPadding = 0.185f;
    float ExternIconPaddingRatio = 0.1f;
    float InternIconPaddingRatio = 0.25f;
    /// Multiplies the icon's distance to the edge.
    float ExternIconMarginModifier = 1;

    LoadingRing& LoadingRingComponent() const { return *loadingRing_; }
    Engine::Label& TextComponent() const { return *label_; }
    Engine::Image& IconComponent() const { return *icon_; }
    Oblong& OblongComponent() const { return *oblong_; }

    IconOption GetIconOption() const { return iconOption_; }
    void SetIconOption(IconOption option);
    void SetIcon(Engine::Image* image) { icon_ = image; }
    void SetIconSprite(std::shared_ptr<Engine::Sprite> sprite);

    const std::string& Text() const;
    void SetText(std::string text);
    Color TextColor() const;
    void SetTextColor(Color color);

    Color TopColor() const;
    void SetTopColor(Color color);
    Color BottomColor() const;
    void SetBottomColor(Color color);
    Color GetColor() const { return BottomColor(); }
    void SetColor(Color color) { SetGradient(color, color); }
    void SetGradient(Color topColor, Color bottomColor);

    ButtonAdaptation GetButtonAdaptation() const { return buttonAdaptation_; }
    void SetButtonAdaptation(ButtonAdaptation adaptation);
    /// These two count when the size follows the text.
    Vec2 ButtonMaxSize() const { return buttonMaxSize_; }
    void SetButtonMaxSize(Vec2 size);
    float PreferredFontSize() const { return preferredFontSize_; }
    void SetPreferredFontSize(float size);

    void ForceLayoutRebuild(bool immediate);
    virtual void UpdateLayout();

    /// Until the ring has stopped, every tap is a cancelled click.
    void StartLoading();
    /// The ring grows full at least once; then the label returns and `callback` runs.
    void StopLoading(std::function<void()> callback = {});
    Sequence ShowLoaderAnimation();
    Sequence HideLoaderAnimation();
    void DisplayLoader(bool display);

    void PlaySound() const;
    void TriggerClick() override;
    void AnimatePressButton() override;
    void AnimateReleaseButton() override;

protected:
    void OnCreate() override;
    void OnRectResized() override { graphicsOutdated_ = true; }
    void OnAfterUpdate() override;
    void Init() override;

private:
    struct Sizes {
        float sideMargin;
        float labelHeight;
        float iconMargin;
        float iconGap;
        float iconSize;
        float ringHeight;
    };

    Sizes GetSizes(float height) const;
    void AdaptButtonSizeToText();
    void PlaceIcon(const Sizes& sizes);
    void PlaceLabel(const Sizes& sizes);
    void OnClickCallback() const;
    void AnimateLook(Vec2 scale, Color color, float duration);
    Sequence NewLoaderSequence();

    bool graphicsOutdated_ = true;
    LoadingRing* loadingRing_ = nullptr;
    Engine::Label* label_ = nullptr;
    Engine::Image* icon_ = nullptr;
    Oblong* oblong_ = nullptr;
    IconOption iconOption_ = IconOption::None;
    ButtonAdaptation buttonAdaptation_ = ButtonAdaptation::None;
    Vec2 buttonMaxSize_{300, 50};
    float preferredFontSize_ = 30;
};

}  // namespace Pelmar::UI
