#pragma once

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::Vorlin {

/// What shows while the game starts: its name, a rosette of gems that turns slowly, and a motto.
class LoadingView final : public UI::UIView {
public:
    static LoadingView& Build();

    void SetLayout() override;

private:
    void OnUpdate() override;

    Engine::LayoutRect* vorlinTitle_ = nullptr;
    Engine::LayoutRect* gemsRect_ = nullptr;
    Engine::LayoutRect* shadowRect_ = nullptr;
    Engine::Label* drawingsText_ = nullptr;
};

}  // namespace Pelmar::Vorlin
