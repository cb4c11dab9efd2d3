// The links that open the daily calendar, at the launch or while the game runs, and the calendar's banner.

#include <string_view>
#include <utility>

#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/records/SemiCreation.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/calendar/DateGridViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "core/social/DeepLinkManager.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/culture/Unicode.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/tabbar/TabBarViewController.hpp"

namespace Pelmar::Vorlin {
namespace {

/// The first segment of a link to the calendar, as in "vorlin://kalderdala/02-04-2022".
constexpr std::string_view kCalendarKeyword = "kalderdala";
constexpr std::string_view kCalendarDatePattern = "dd-MM-yyyy";
constexpr int kCalendarDays = 100;
constexpr std::string_view kCalendarTitle = "Vorlin Kalder";
constexpr int kLibraryTab = 0;

}  // namespace

bool LibraryViewController::FollowLaunchLink() {
    Log::Message("DeepLinkEvent check if Initialized");
    const Social::DeepLinkManager* links = Social::DeepLinkManager::Instance();
    if (!links || links->Url() == Social::DeepLinkManager::kDefaultUrl) return false;
    Log::Message("DeepLinkEvent self Activated on library initialized");
    OnDeepLinkActivated(links->PayLoad().value_or(Social::DeepLinkManager::Segments{}));
    return true;
}

void LibraryViewController::OnDeepLinkActivated(const std::vector<std::string>& payload) {
    Log::Message("DeepLinkEvent Activated in library");
    if (payload.empty()) return;
    Log::Message("DeepLinkEvent Analysis started with id: {}", payload[0]);
    if (payload[0] != kCalendarKeyword) return;

    const std::string_view dateText = payload.size() > 1 ? std::string_view(payload[1]) : std::string_view();
    Log::Message("DeepLinkEvent Analysis started with date: {}", dateText);
    const std::optional<Engine::DateTime> date = Engine::DateTime::ParseExact(dateText, kCalendarDatePattern);
    if (!date) {
        Log::Warning("A link to the calendar needs a day written {}, and '{}' is none; it is ignored",
                     kCalendarDatePattern, Engine::Unicode::Excerpt(dateText));
        return;
    }
    if (IsGameInProgress()) {
        Log::Warning("DeepLinkManager not interpreted because a game is in progress");
        return;
    }

    popupTemporaryDisabled_ = true;
    InstantlyDissmissAllPresentingController(Guard(*this, [this, day = *date] { PresentDateGridView(day); }));
}

bool LibraryViewController::IsGameInProgress() {
    const UI::TabBarViewController* tabBar = GetTabBarViewController();
    UIViewController* screen = tabBar && tabBar->ActiveController() ? tabBar->ActiveController() : this;
    for (; screen; screen = screen->PresentedViewController()) {
        if (dynamic_cast<const GameViewController*>(screen)) return true;
    }
    return false;
}

void LibraryViewController::InstantlyDissmissAllPresentingController(const Callback& callback) {
    UI::TabBarViewController* tabBar = GetTabBarViewController();
    UIViewController* tab = tabBar && tabBar->ActiveController() ? tabBar->ActiveController() : this;
    // A dismissal from a tab removes the whole chain above it at once; the bound only guards against a screen that
    // presents another as it goes.
    constexpr int kMostDismissals = 8;
    // Any tab that comes into view on the way would show the recap, only for it to be swept away at once.
    int& waitingForRecap = GemdexLevelManager::Instance().gemCountWaitingForRecap;
    const int waiting = std::exchange(waitingForRecap, 0);
    for (int dismissal = 0; dismissal < kMostDismissals && tab->PresentedViewController(); ++dismissal) {
        tab->Dismiss(false);
    }
    if (tab != this && tabBar) tabBar->SetSelectedIndex(kLibraryTab);
    waitingForRecap += waiting;
    if (callback) callback();
}

void LibraryViewController::OnKalderBannerSelected() {
    PresentDateGridView(Engine::Clock::Today());
}

void LibraryViewController::PresentDateGridView(const Engine::DateTime& focusDateTime) {
    Present(
        Create<DateGridViewController>(FakeSemiCreations(kCalendarDays), std::string(kCalendarTitle), focusDateTime),
        false);
}

}  // namespace Pelmar::Vorlin
