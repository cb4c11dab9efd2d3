#pragma once

#include "engine/scene/LayoutRect.hpp"
#include "ui/views/UIView.hpp"

/// What the app's popups share: the card in the middle of their view.
namespace Pelmar::Vorlin::PopupFrame {

/// Gives `frame` the look of a popup's card. It keeps taps from the backdrop.
void Decorate(Engine::LayoutRect& frame);
/// A decorated frame in the middle of a template.
Engine::LayoutRect& AddTo(UI::UIView& view);
/// As the main settings give it for the view's class and size.
float WidthIn(UI::UIView& view);

}  // namespace Pelmar::Vorlin::PopupFrame
