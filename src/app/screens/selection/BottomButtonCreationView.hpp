#pragma once

#include <functional>

#include "ui/views/UIView.hpp"

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Vorlin {

/// The button at the foot of a selection popup that starts a free creation.
class BottomButtonCreationView final : public UI::UIView {
public:
    static BottomButtonCreationView& Build();

    std::function<void()> OnCreationButtonClick;

    void Init() override;
    void SetLayout() override;
    /// Counts from the next layout on.
    void SetMaxButtonWidth(float width) { maxButtonWidth_ = width; }

private:
    UI::PelmarButton* creationButton_ = nullptr;
    float maxButtonWidth_ = 0;
};

}  // namespace Pelmar::Vorlin
