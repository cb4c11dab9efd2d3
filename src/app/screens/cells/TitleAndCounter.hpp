#pragma once

#include <string_view>

namespace Pelmar::Engine {
class Label;
class LayoutRect;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class UIView;
}

namespace Pelmar::Vorlin {

/// The last row of the library and of the collection: a title on the left, a count on the right, and a line that
/// runs between them.
struct TitleAndCounter {
    static TitleAndCounter AddTo(UI::UIView& row);

    void Localize(std::string_view titleKey) const;
    /// Fits the two texts to what they say, and stretches the line between them.
    void SetLayout(const UI::UIView& row) const;

    Engine::Label* title = nullptr;
    Engine::LayoutRect* line = nullptr;
    Engine::Label* counter = nullptr;
};

}  // namespace Pelmar::Vorlin
