/*
 * Runs the three main screens behind the tab strip, and feeds it the count of new gems. It also
 * queues the save's notices and shows them one at a time: the end of one calls ShowSaveNotices
 * again, which takes the next from the queue.
 */
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"

#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/screens/collection/MyGemsViewController.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/tabbar/SaveNoticeBanner.hpp"
#include "app/screens/tabbar/SaveNoticeView.hpp"
#include "app/screens/tabbar/VorlinTabBarView.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/messaging/MessageBus.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::Vorlin {

VorlinTabBarViewController::VorlinTabBarViewController()
    : UI::TabBarViewController(&UI::UIFactory::Create<VorlinTabBarView>()) {}

void VorlinTabBarViewController::Init() {
    MainView();
    // The order gives the tabs their indices: the library has to come first for kLibraryTab and
    // the gallery third for kGalleryTab.
    AddController(Create<LibraryViewController>());
    AddController(Create<MyGemsViewController>());
    AddController(Create<MyGalleryViewController>());
    SetSelectedIndex(kLibraryTab, true);
    // Last, since it sets a badge on a tab that has to be there.
    RegisterNotifications();
}

Vec2 VorlinTabBarViewController::GetBadgePosition(int index) const {
    // The cast holds because the constructor hands the base class a VorlinTabBarView.
    return static_cast<const VorlinTabBarView&>(*tabBarView_).GetBadgePosition(index);
}

void VorlinTabBarViewController::OnIndexSelected(int index, bool alreadySelected) {
    UI::TabBarViewController::OnIndexSelected(index, alreadySelected);
    DeviceUtility::PlayHapticFeedback();
    // A tap on the tab that is already open asks its screen to refresh.
    if (alreadySelected) controllers_.at(index)->TabBarOnRefreshController();
}

void VorlinTabBarViewController::RegisterNotifications() {
    // The count at the start; later messages carry a whole count that replaces it, not a
    // difference to add.
    SetBadgeOn(kGemsTab, static_cast<int>(GemdexLevelManager::Instance().NewIds().size()));
    MessageBus::Subscribe<CollectedGemCountMessage>(
        *this, [this](const CollectedGemCountMessage& message) { SetBadgeOn(kGemsTab, message.collectedGemCount); });
    MessageBus::Subscribe<SaveNoticeMessage>(*this, [this](const SaveNoticeMessage&) { ShowSaveNotices(); });
    // The start may have repaired the save.
    ShowSaveNotices();
}

void VorlinTabBarViewController::ShowSaveNotices() {
    // Taken even while the band is down, so new notices wait behind those already queued.
    for (std::string& notice : SaveNotices::Take()) saveNotices_.push_back(std::move(notice));
    // The queue is checked first, so that no band is built until there is a notice for it.
    if (saveNotices_.empty() || NoticeBanner().IsShowing()) return;
    const std::string notice = std::move(saveNotices_.front());
    saveNotices_.pop_front();
    NoticeBanner().Show(notice, Guard(*this, [this] { ShowSaveNotices(); }));
}

SaveNoticeView& VorlinTabBarViewController::NoticeBanner() {
    if (!noticeBanner_) noticeBanner_ = &CreateSaveNoticeBanner();
    return *noticeBanner_;
}

}  // namespace Pelmar::Vorlin
