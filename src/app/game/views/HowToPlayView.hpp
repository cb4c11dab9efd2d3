#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
}

namespace Pelmar::Vorlin {

/// The button in the game's bottom right corner that opens the tips.
class HowToPlayView final : public UI::UIView {
public:
    class IBasicButtonsDelegate {
    public:
        virtual void TipsButtonPressed() = 0;

    protected:
        ~IBasicButtonsDelegate() = default;
    };

    static HowToPlayView& Build();

    void Init() override;
    void SetLayout() override;

    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }
    void SetBasicButtonsDelegate(Handle<IBasicButtonsDelegate> delegate) { basicButtonsDelegate_ = delegate; }
    Engine::Image& HowToPlayButton() const { return *howToPlayButton_; }

private:
    void OnPointerDown();

    Engine::Image* howToPlayButton_ = nullptr;
    Handle<IBasicButtonsDelegate> basicButtonsDelegate_;
};

}  // namespace Pelmar::Vorlin
