#pragma once

#include <string_view>

#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {

/// Covers the whole screen, above every other layer, with a logo and a line of text.
class LoadingView final : public UIView {
public:
    static constexpr std::string_view TAG = "UILoadingView";

    static LoadingView& Build();

    /// Makes one and puts it on the main canvas.
    static LoadingView& AddView();
    static void RemoveViews();

    Engine::Label& TextComponent() const { return *textComponent_; }
    void AnimateShow(float duration);
    void AnimateHide(float duration);

private:
    void FadeTo(float alpha, float duration);

    Engine::Image* backgroundImage_ = nullptr;
    Engine::Image* logoImage_ = nullptr;
    Engine::Label* textComponent_ = nullptr;
};

}  // namespace Pelmar::UI
