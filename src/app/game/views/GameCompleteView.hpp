#pragma once

#include <array>
#include <functional>

#include "engine/tweens/Tween.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
}
namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

struct GameCompleteViewConfig;

/// The five buttons around a finished picture. They wait just outside the screen, and slide in and out together.
class GameCompleteView final : public UI::UIView {
public:
    using Callback = std::function<void()>;

    class IBasicButtonsDelegate {
    public:
        virtual void ConfigSpecificButtonPressed() = 0;
        virtual void ValidateButtonPressed() = 0;
        virtual void SwitchColorButtonPressed() = 0;
        virtual void RecordButtonPressed() = 0;
        virtual void ShareButtonPressed() = 0;

    protected:
        ~IBasicButtonsDelegate() = default;
    };

    class IActionsDelegate {
    public:
        virtual void ShowCompleteView(std::function<void()> callback) = 0;
        virtual void HideCompleteView(std::function<void()> callback) = 0;
        virtual void ToggleCompleteView(std::function<void()> callback) = 0;

    protected:
        ~IActionsDelegate() = default;
    };

    static GameCompleteView& Build();

    void Init() override;
    /// Also hides the buttons.
    void SetLayout() override;
    void SetConfig(const GameCompleteViewConfig& config);
    void SetBasicButtonsDelegate(Handle<IBasicButtonsDelegate> delegate) { basicButtonsDelegate_ = delegate; }

    /// While a slide runs these do nothing, and do not call back.
    void Show(bool animate, Callback callback = {}) { Slide(true, animate, std::move(callback)); }
    void Hide(bool animate, Callback callback = {}) { Slide(false, animate, std::move(callback)); }
    void Toggle(bool animate, Callback callback = {});
    /// Ends a running slide now, so that the next call is heard.
    void FinishSlide() { slide_.Complete(); }
    bool IsVisible() const { return isVisible_; }

    /// Recolours the icons that follow the theme.
    Sequence SetColor(Color color);

    UI::BetterButton& BtnConfigSpecific() const { return *btnConfigSpecific_; }
    UI::BetterButton& BtnValidate() const { return *btnValidate_; }
    UI::BetterButton& BtnSwitchColor() const { return *btnSwitchColor_; }
    UI::BetterButton& BtnRecord() const { return *btnRecord_; }
    UI::BetterButton& BtnShare() const { return *btnShare_; }

private:
    /// A button's two places along the axis on which it slides.
    struct Track {
        UI::BetterButton* button = nullptr;
        float Vec2::*axis = &Vec2::x;
        float visiblePosition = 0;
        float hiddenPosition = 0;
    };

    void Slide(bool show, bool animate, Callback callback);

    UI::BetterButton* btnConfigSpecific_ = nullptr;
    UI::BetterButton* btnValidate_ = nullptr;
    UI::BetterButton* btnSwitchColor_ = nullptr;
    UI::BetterButton* btnRecord_ = nullptr;
    UI::BetterButton* btnShare_ = nullptr;
    Engine::Image* configSpecificIcon_ = nullptr;
    Engine::Image* switchColorIcon_ = nullptr;
    Engine::Image* shareIcon_ = nullptr;
    std::array<Track, 5> tracks_;
    Tween slide_;
    bool isVisibilityChanging_ = false;
    bool isVisible_ = false;
    Handle<IBasicButtonsDelegate> basicButtonsDelegate_;
};

}  // namespace Pelmar::Vorlin
