/*
 * Gives popups a common card, a shadow with a rounded panel over it, and a common source for their
 * width.
 */
#include "app/game/gemcard/PopupFrame.hpp"

#include <typeinfo>

#include "app/data/config/Facade.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin::PopupFrame {

void Decorate(Engine::LayoutRect& frame) {
    using namespace UI;
    constexpr float kShadowReach = 22;
    // The shadow is added before the panel, so that the panel covers its middle.
    Make::Shadow(frame, kShadowReach, Theme::kShadow.WithAlpha(0.3f));
    Make::Panel(frame, "Panel", Frame::Fill(), Theme::kCard, Theme::kPopupRadius).SetTakesTouches(true);
}

Engine::LayoutRect& AddTo(UI::UIView& view) {
    auto& frame = UI::Make::Group(view, "Container", UI::Frame::At(UI::Anchor::kCenter));
    Decorate(frame);
    return frame;
}

float WidthIn(UI::UIView& view) {
    // `typeid` on a reference yields the view's actual class, not `UIView`, so the settings can
    // tell popups apart.
    return Facade::MainConfig().PopupSize(typeid(view), view.GetLayoutRect().Size()).x;
}

}  // namespace Pelmar::Vorlin::PopupFrame
