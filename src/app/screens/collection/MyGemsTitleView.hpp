#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::Vorlin {

/// The collection's name, at the top of its screen, over what scrolls away.
class MyGemsTitleView final : public UI::UIView {
public:
    static MyGemsTitleView& Build();

    void Init() override;
    void SetLayout() override;

private:
    Engine::Label* title_ = nullptr;
    /// Under the title, and fading out below it, so that what scrolls away does not cross the title.
    Engine::Image* paper_ = nullptr;
    Engine::Image* fade_ = nullptr;
};

}  // namespace Pelmar::Vorlin
