#pragma once

#include <string>

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Image;
class Label;
}  // namespace Pelmar::Engine
namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

class VorlinCategory;

/// The header of the category grid: a back button, a title and a progress counter.
class CategoryGridView final : public UI::UIView {
public:
    static CategoryGridView& Build();

    Engine::Event<> OnBack;
    const UI::BetterButton& BackButton() const { return *backBtn_; }

    void Init() override;
    void SetLayout() override;

    /// An active banner shows its colour and no counter.
    void SetHeaderData(const VorlinCategory& category, int completed, int total);
    /// Without a counter.
    void SetHeaderData(std::string title);

private:
    void SetColor(Color color);

    Engine::Label* label_ = nullptr;
    Engine::Label* counter_ = nullptr;
    UI::BetterButton* backBtn_ = nullptr;
    Engine::Image* backIcon_ = nullptr;
    Engine::Image* flourish_ = nullptr;
    Engine::LayoutRect* headerBackground_ = nullptr;
    Engine::LayoutRect* bottomSeparatorBackground_ = nullptr;
};

}  // namespace Pelmar::Vorlin
