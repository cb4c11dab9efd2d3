#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// The collection's name, at the top of its screen.
class MyGemsTitleView final : public UI::UIView {
public:
    static MyGemsTitleView& Build();

    void Init() override;
    void SetLayout() override;

private:
    Engine::Label* title_ = nullptr;
};

}  // namespace Pelmar::Vorlin
