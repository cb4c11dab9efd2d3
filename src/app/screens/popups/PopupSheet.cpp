/*
 * Gives a screen one container that covers a phone and becomes a centred, rounded card on a
 * tablet. AddTo builds both looks at once, and SetLayout switches the shadow and the mask and
 * picks the size, so it must run again whenever the view's size changes.
 */
#include "app/screens/popups/PopupSheet.hpp"

#include "app/data/config/Facade.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Vorlin {

PopupSheet& PopupSheet::AddTo(UI::UIView& view, Color color) {
    using namespace UI;
    auto& sheet = Make::Group(view, "PopupContainer", Frame::At(Anchor::kCenter)).Owner().AddComponent<PopupSheet>();
    sheet.view_ = &view;
    sheet.shadow_ = &Make::Shadow(sheet, 28);
    auto& content = Make::Group(sheet, "Content", Frame::Fill());
    sheet.roundedMask_ = &content.Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius);
    Make::Block(content, "Background", Frame::Fill(), color).SetTakesTouches(true);
    return sheet;
}

Engine::LayoutRect& PopupSheet::Content() const {
    return roundedMask_->GetLayoutRect();
}

MainConfig::Margins PopupSheet::SetLayout() {
    const MainConfig& config = Facade::MainConfig();
    const bool isPopup = DeviceUtility::IsTablet();
    const Vec2 viewSize = view_->GetLayoutRect().Size();
    shadow_->SetEnabled(isPopup);
    roundedMask_->SetEnabled(isPopup);
    // `typeid(*view_)` yields the view's actual class, not UIView, so each screen can have its own
    // popup size and margins.
    GetLayoutRect().SetSize(isPopup ? config.PopupSize(typeid(*view_), viewSize) : viewSize);
    return isPopup ? MainConfig::Margins{} : config.GetMargins(typeid(*view_));
}

}  // namespace Pelmar::Vorlin
