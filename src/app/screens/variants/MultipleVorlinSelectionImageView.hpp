#pragma once

#include "ui/theme/Make.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Vorlin {

/// A bare picture that can be moved about over the popup.
class MultipleVorlinSelectionImageView final : public UI::UIView {
public:
    static MultipleVorlinSelectionImageView& Build() {
        auto& view = BuildRoot<MultipleVorlinSelectionImageView>();
        view.animatedImage_ = &UI::Make::Photo(view, "AnimatedImage", UI::Frame::At(UI::Anchor::kCenter));
        return view;
    }

    void SetLayout() override {}
    Engine::RawImage& AnimatedImage() const { return *animatedImage_; }

private:
    Engine::RawImage* animatedImage_ = nullptr;
};

}  // namespace Pelmar::Vorlin
