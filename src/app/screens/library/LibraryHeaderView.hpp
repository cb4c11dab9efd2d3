#pragma once

#include "engine/runtime/Event.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::UI {
class BetterButton;
class PelmarScrollRect;
}  // namespace Pelmar::UI

namespace Pelmar::Vorlin {

class LibraryCollectionScrollingFollower;

/// The top of the library: the game's name and the settings button. It scrolls away with the list.
class LibraryHeaderView final : public UI::UIView {
public:
    static LibraryHeaderView& Build();

    Engine::Event<> OnSettingsClick;

    void Init() override;
    void SetLayout() override;
    void SetScrollingTarget(UI::PelmarScrollRect& target);

private:
    UI::BetterButton* settingsButton_ = nullptr;
    LibraryCollectionScrollingFollower* scrollFollower_ = nullptr;
};

}  // namespace Pelmar::Vorlin
