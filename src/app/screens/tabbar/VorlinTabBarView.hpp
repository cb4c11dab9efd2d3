#pragma once

#include "ui/tabbar/TabBarView.hpp"

namespace Pelmar::Vorlin {

/// The game's tab strip: in the game's fonts, and clear of the bottom of the screen.
class VorlinTabBarView final : public UI::TabBarView {
public:
    static VorlinTabBarView& Build();

    void Init() override;
    void SetLayout() override;
    UI::TabBarItem& AddItem(const std::string& label, std::shared_ptr<Engine::Sprite> selected,
                            std::shared_ptr<Engine::Sprite> unSelected) override;

    /// In world space.
    Vec2 GetBadgePosition(int index) const;
};

}  // namespace Pelmar::Vorlin
