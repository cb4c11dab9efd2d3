#pragma once

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
class RectMask;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

/// The frame of the tips: a title band with a close button on a phone, a rounded card without one on a tablet.
class TipsPopupView final : public UI::UIView {
public:
    static TipsPopupView& Build();

    Engine::Event<> OnCloseButtonClicked;

    Engine::LayoutRect& PopupContainer() const { return *popupContainer_; }
    /// The line under the title.
    Engine::LayoutRect& Border() const { return *border_; }

    void Init() override;
    void SetLayout() override;

private:
    Engine::LayoutRect* popupContainer_ = nullptr;
    Engine::RectMask* roundedMask_ = nullptr;
    Engine::LayoutRect* titleContainer_ = nullptr;
    Engine::LayoutRect* border_ = nullptr;
    Engine::Label* title_ = nullptr;
    UI::BetterButton* popupCloseButton_ = nullptr;
};

}  // namespace Pelmar::Vorlin
