/*
 * Keeps one button at the bottom of its view and forwards the taps to a callback. Build makes the
 * button, Init wires it, and SetLayout sizes it from the configuration and the width limit set by
 * the owner.
 */
#include "app/screens/selection/BottomButtonCreationView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/selection/VorlinSelectionConfig.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

BottomButtonCreationView& BottomButtonCreationView::Build() {
    using namespace UI;
    constexpr float kTextPadding = 0.16f;
    auto& view = BuildRoot<BottomButtonCreationView>();
    view.Owner().AddComponent<Engine::CanvasGroup>();
    view.creationButton_ = &Make::Embed(view, Frame::At(Anchor::kBottom), PelmarButton::Build());
    view.creationButton_->SetButtonAdaptation(ButtonAdaptation::TextWidth);
    view.creationButton_->RelativeHeightPadding = kTextPadding;
    view.creationButton_->SetTextColor(Theme::kDeepPink);
    return view;
}

void BottomButtonCreationView::Init() {
    creationButton_->SetColor(Color::White());
    creationButton_->OnClick.Subscribe(*this, [this] {
        // The callback is looked up at each tap, so it may be set or replaced after Init. While it
        // is empty a tap does nothing; calling an empty std::function would throw.
        if (OnCreationButtonClick) OnCreationButtonClick();
    });
    UIView::Init();
}

void BottomButtonCreationView::SetLayout() {
    const auto& config = Facade::VorlinSelectionConfig();
    const float bottom = Facade::MainConfig().GetMargins(typeid(*this)).bottom;
    Extensions::SetBottomMargin(creationButton_, bottom + config.CreationButtonVerticalSpacing());
    Extensions::SetHeight(creationButton_, config.CreationButtonHeight());
    // The button follows its text's width, and this is the limit. The width starts at 0, so
    // SetMaxButtonWidth must come before the layout.
    creationButton_->SetButtonMaxSize({maxButtonWidth_, config.CreationButtonHeight()});
    SetLocalizedContent(*creationButton_, "create.your.vorlin", FontStyle::ScriptThinOutline);
}

}  // namespace Pelmar::Vorlin
