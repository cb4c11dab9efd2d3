#pragma once

#include <memory>
#include <string_view>

#include "app/data/fonts/FontStyle.hpp"
#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
class Texture;
}  // namespace Pelmar::Engine

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Vorlin {

/// A message and an "ok" button on a patterned card, which is as high as the message needs.
class InfoPopupView final : public UI::UIView {
public:
    static InfoPopupView& Build();

    Engine::Event<> OnButtonClicked;

    const Engine::Image& Pattern() const { return *pattern_; }

    void Init() override;
    void SetLayout() override;
    /// A backslash and an "n" break the line.
    void SetMessage(std::string_view value);
    void SetFontAssets(FontStyle messageFontStyle, FontStyle buttonFontStyle);
    void SetColor(Color color, Color buttonTopColor, Color buttonBottomColor);
    /// Tints the pattern.
    void SetBackgroundColor(Color backgroundColor);
    /// Shows a part of `texture` that has the card's shape; does nothing without one.
    void SetPattern(std::shared_ptr<Engine::Texture> texture);

private:
    void CutPattern();

    Engine::LayoutRect* container_ = nullptr;
    Engine::Image* pattern_ = nullptr;
    Engine::Label* message_ = nullptr;
    UI::PelmarButton* btnValidate_ = nullptr;
    std::shared_ptr<Engine::Texture> patternTexture_;
};

}  // namespace Pelmar::Vorlin
