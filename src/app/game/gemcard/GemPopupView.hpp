/*
 * Declares the view that joins the gem's card, the main button and the container around them. Its
 * owner sets the delegate, calls `SetData`, and fills the card through `GetGemCardView`.
 */
#pragma once

#include <functional>
#include <string>

#include "app/data/messages/IUIValidationDelegate.hpp"
#include "app/game/gemcard/GemPopupType.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Gems {
struct GemColors;
}

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Vorlin {

class GemCardView;

/// A gem's card over a button in the gem's colours.
class GemPopupView final : public UI::UIView {
public:
    static GemPopupView& Build();

    /// Set it before the data.
    Handle<IUIValidationDelegate> validationDelegate;
    // Runs on a tap on the button, after the logging. `SetData` overwrites it through
    // `SetLayoutFromData`.
    std::function<void()> OnMainButtonClick;

    GemCardView& GetGemCardView() const { return *gemCardView_; }
    Engine::LayoutRect& PopupContainer() const { return *popupContainer_; }

    void Init() override;
    void SetLayout() override;
    void SetData(GemPopupType type, const Gems::GemColors& colors);
    void SetLayoutFromData();

private:
    void OnButtonClicked();

    // Decides the button's text, the event that a tap logs, and whether there is a button at all.
    GemPopupType type_ = GemPopupType::Gemdex;
    // This pointer and the next two are null until `Build` sets them; the accessors dereference
    // them without a check.
    GemCardView* gemCardView_ = nullptr;
    Engine::LayoutRect* popupContainer_ = nullptr;
    UI::PelmarButton* button_ = nullptr;
    std::string playMyBirthStoneLocId_;
    std::string playWithThisGemLocId_;
    std::string collectYourGemLocId_;
};

}  // namespace Pelmar::Vorlin
