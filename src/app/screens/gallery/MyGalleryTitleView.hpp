#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The gallery's name, at the top of its screen.
class MyGalleryTitleView final : public UI::UIView {
public:
    static MyGalleryTitleView& Build();

    void Init() override;
    void SetLayout() override;

private:
    Engine::Label* title_ = nullptr;
};

}  // namespace Pelmar::Vorlin
