#pragma once

#include "app/data/config/MainConfig.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Image;
class RectMask;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class UIView;
}

namespace Pelmar::Vorlin {

/// The container of a screen that fills a phone, and is a rounded popup in the middle of a tablet. Touches on it do
/// not reach the backdrop.
class PopupSheet final : public Engine::Component {
public:
    /// For the template of `view`.
    static PopupSheet& AddTo(UI::UIView& view, Color color = UI::Theme::kPaper);

    /// The parent of the screen's parts.
    Engine::LayoutRect& Content() const;
    /// Sizes the sheet for its view, and gives the margins that its content must keep.
    MainConfig::Margins SetLayout();

private:
    UI::UIView* view_ = nullptr;
    Engine::Image* shadow_ = nullptr;
    Engine::RectMask* roundedMask_ = nullptr;
};

}  // namespace Pelmar::Vorlin
