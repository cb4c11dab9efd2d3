#pragma once

#include <string>

#include "engine/culture/DateTime.hpp"
#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Engine {
class Label;
}

namespace Pelmar::UI {
class BetterButton;
}

namespace Pelmar::Vorlin {

/// The calendar's header: a back button and a title, over the month and the year that are in view.
class DateGridView final : public UI::UIView {
public:
    static DateGridView& Build();

    Engine::Event<> OnBack;
    const UI::BetterButton& BackButton() const { return *backButton_; }

    void Init() override;
    void SetLayout() override;
    void SetHeaderData(std::string title);
    void SetDateData(const Engine::DateTime& date);

private:
    void OnBackClickHandler();

    Engine::Label* titleLabel_ = nullptr;
    Engine::Label* yearLabel_ = nullptr;
    Engine::Label* monthLabel_ = nullptr;
    UI::BetterButton* backButton_ = nullptr;
    Engine::LayoutRect* headerBackground_ = nullptr;
    Engine::LayoutRect* bottomSeparatorBackground_ = nullptr;
};

}  // namespace Pelmar::Vorlin
