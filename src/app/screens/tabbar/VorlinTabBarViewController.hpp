#pragma once

#include <deque>
#include <string>

#include "app/game/recap/IGemBadgeHolder.hpp"
#include "engine/runtime/Handle.hpp"
#include "ui/tabbar/TabBarViewController.hpp"

namespace Pelmar::Vorlin {

class SaveNoticeView;

/// The root screen once the game has started: the library, the gem collection and the gallery over a strip of three
/// tabs. The collection's tab counts the gems that the player has not seen yet, and the save's notices come down over
/// whatever screen is shown, one after another.
class VorlinTabBarViewController final : public UI::TabBarViewController, public IGemBadgeHolder {
public:
    static constexpr int kLibraryTab = 0;
    using IGemBadgeHolder::kGemsTab;
    static constexpr int kGalleryTab = 2;

    VorlinTabBarViewController();

    Vec2 GetBadgePosition(int index) const override;

private:
    /// Builds the three screens and shows the library, which may present a popup at once.
    void Init() override;
    void OnIndexSelected(int index, bool alreadySelected) override;
    void RegisterNotifications();
    /// Unless one is showing already, whose end shows the next.
    void ShowSaveNotices();
    SaveNoticeView& NoticeBanner();

    std::deque<std::string> saveNotices_;
    Handle<SaveNoticeView> noticeBanner_;
};

}  // namespace Pelmar::Vorlin
