// The screen's life, its layout, its taps, and the popups that it shows and answers. The rows are in
// LibraryViewControllerRows.cpp and the links to the calendar in LibraryViewControllerLinks.cpp.

#include "app/screens/library/LibraryViewController.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/CalendarExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/LibraryBannerView.hpp"
#include "app/screens/birthdate/BirthdateSelectorViewController.hpp"
#include "app/screens/cells/VorlinViewCell.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibrairyConfig.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryHeaderView.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "app/screens/settings/SettingsViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/messaging/MessageBus.hpp"
#include "core/social/DeepLinkManager.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Random.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/runtime/Log.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/catalogue/Pack.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"
#include "ui/tabbar/TabBarViewController.hpp"

namespace Pelmar::Vorlin {

// The tab's label and icons are set here and not in ViewDidLoad, so that they are there before the
// view is loaded.
LibraryViewController::LibraryViewController() {
    tabBarItemLabel = Loc::Localized("library");
    tabBarItemSelectedSprite = Engine::Sprite::Load("library_icon_on@3x");
    tabBarItemUnselectedSprite = Engine::Sprite::Load("library_icon_off@3x");
    screenName_ = "Library";
}

void LibraryViewController::TabBarOnClickAction() {
    AudioManagerExtensions::Play(AudioEventID::TickOff);
}

void LibraryViewController::TabBarOnRefreshController() {
    constexpr float kScrollToTopSeconds = 0.5f;
    // The list is made in ViewDidLoad, and before that there is nothing to scroll.
    if (!gemCollectionView_) return;
    // A swipe that is still running would work against the animation to the top.
    gemCollectionView_->ScrollRect().SetVelocity({0, 0});
    // The clamp stops the list at its top.
    gemCollectionView_->AnimateTo(UI::IndexPath::Zero(), UI::UICollectionView::TargetPosition::End,
                                  kScrollToTopSeconds);
}

// The model comes first, because the list and the banners take this controller as their data
// source. The list is added before the header and the banners, which share the screen with it and
// stand over the top padding that SetLayout reserves for them.
void LibraryViewController::ViewDidLoad() {
    LoadModel();
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);

    gemCollectionView_ = &UI::UIFactory::Create<LibraryCollectionView>();
    gemCollectionView_->dataSource = this;
    gemCollectionView_->eventDelegate = this;
    AddSubView(*gemCollectionView_);

    headerView_ = &UI::UIFactory::Create<LibraryHeaderView>();
    headerView_->OnSettingsClick.Subscribe(*this, [this] { OnSettingsSelected(); });
    AddSubView(*headerView_);

    bannerView_ = &UI::UIFactory::Create<LibraryBannerView>();
    bannerView_->SetBannerCollectionDataSource(this);
    bannerView_->SetBannerCollectionEventDelegate(this);
    AddSubView(*bannerView_);

    RegisterNotifications();
}

void LibraryViewController::RegisterNotifications() {
    // Only a flag is raised, which ViewWillAppear uses up: ten changes made while another screen
    // is open cost one reload on the return to the library.
    MessageBus::Subscribe<CreationDidChangeMessage>(*this, [this](const auto&) { creationDidChange_ = true; });
    // Without a link manager the library works as usual and just hears no links.
    if (Social::DeepLinkManager* links = Social::DeepLinkManager::Instance()) {
        links->OnDeepLinkEvent.Subscribe(*this, [this](const auto& payload) { OnDeepLinkActivated(payload); });
    }
    // A plain message, which the start's log filter hides; with the filter lowered it shows that the library, the only
    // listener of links, now hears them.
    Log::Message("DeepLinkEvent REGISTER");
}

// Works from the top down, then fits the list around the result. The order matters: the banners
// are placed from the header, the item widths are read from the placed list, and its top padding
// is measured from the placed banners. It can run again at any time after ViewDidLoad and ends
// with a full reload.
void LibraryViewController::SetLayout() {
    using namespace Extensions;
    if (!gemCollectionView_) return;
    // Kept so that ViewWillAppear can tell whether the height has changed since this layout.
    sectionMenuHeight_ = Facade::MainConfig().SectionMenuHeight();
    // With a least margin of 14, a safe area inset of 47 puts the header at 47, and no inset puts
    // it at 14.
    const float top = std::max(Facade::LibrairyConfig().TitleContainerMinMargin(), DeviceUtility::SafeAreaInset().top);

    // Also brings a header that has scrolled away back to its resting place, from which the
    // banners are placed and the follower takes its offset.
    SetTopMargin(headerView_, top);
    headerView_->SetLayout();
    SetUnder(bannerView_, headerView_, 0);
    bannerView_->SetLayout();
    SetFullScreen(gemCollectionView_);

    gemCollectionView_->ComputeItemSizes();
    bannerView_->ComputeBannerSize();
    // The padding is in whole points, so banners that end at 330.6 give a top of 330.
    gemCollectionView_->SetPadding({.left = 0,
                                    .right = 0,
                                    .top = static_cast<int>(std::floor(GetDistanceFromTopToObjectBottom(bannerView_))),
                                    .bottom = static_cast<int>(std::floor(sectionMenuHeight_))});

    // Comes after the measuring, because the header's follower notes the present place as the
    // resting one and at once moves the header by the list's current scroll.
    headerView_->SetScrollingTarget(gemCollectionView_->ScrollRect());
    bannerView_->SetScrollingTarget(gemCollectionView_->ScrollRect());
    Reload();
}

void LibraryViewController::Reload() {
    // Counted before the list is reloaded, so that the cells filled by the reload find the new
    // totals.
    CountTotals();
    gemCollectionView_->Reload();
    bannerView_->ReloadBannerCollection();
}

void LibraryViewController::ViewWillAppear() {
    // The tab strip grows with the first gem, and the list's end must stay clear of it.
    if (sectionMenuHeight_ != Facade::MainConfig().SectionMenuHeight()) {
        // SetLayout reloads everything, so a pending change is dealt with too and needs no second
        // reload at the next appearance.
        creationDidChange_ = false;
        SetLayout();
    } else if (std::exchange(creationDidChange_, false)) {
        Reload();
    }
    if (UI::TabBarViewController* tabBar = GetTabBarViewController()) {
        // The tab bar stays hidden until the first gem is unlocked.
        tabBar->MainView().Owner().SetActive(VorlinDB::GetUnlockedGemCount() != 0);
    }
}

// Shows at most one thing for each appearance, in order of priority: the link that launched the
// game, the recap of collected gems, then the gem of the day.
void LibraryViewController::ViewDidAppear() {
    UIViewController::ViewDidAppear();
    // The flag is set whatever the link gives, so the launch link is tried at the first appearance
    // alone. If it is not followed, the popups have their turn.
    if (!std::exchange(isInitialized_, true) && FollowLaunchLink()) return;
    // Used up here, so the popups are held back for a single appearance. OnAnswer sets it before
    // the grid of a birthstone opens.
    if (std::exchange(popupTemporaryDisabled_, false)) return;
    if (!TryPresentCollectGemRecap()) TryDisplayGemOfTheDay();
}

// Serves three kinds of collection: the list, where the section is the row, the strip inside a
// row, and, for what remains, the banners.
void LibraryViewController::DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    DeviceUtility::PlayHapticFeedback();
    if (IsList(collection)) {
        // With 12 rows of which the first 2 are not counted, sections 2 to 11 open a grid and the
        // others do nothing.
        if (indexPath.section < firstCountedRow_ || indexPath.section >= RowCount()) return;
        AudioManagerExtensions::Play(AudioEventID::TickOn);
        Present(Create<CategoryGridViewController>(model_.at(indexPath.section).category), true);
    } else if (const auto* strip = dynamic_cast<const LibraryVorlinCollectionView*>(&collection)) {
        OnPictureSelected(*strip, indexPath);
    } else if (indexPath.item >= 0 && indexPath.item < std::ssize(bannerDatas_)) {
        OnBannerClick(bannerDatas_[indexPath.item]);
    }
}

void LibraryViewController::DidScrollOverItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    // The list has this controller as its delegate too, and its items must not move the banners'
    // dots.
    if (dynamic_cast<const BannerCollectionView*>(&collection)) bannerView_->UpdateDot(indexPath.item);
}

void LibraryViewController::OnPictureSelected(const LibraryVorlinCollectionView& strip, UI::IndexPath indexPath) {
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);
    const auto* cell = dynamic_cast<const VorlinViewCell*>(strip.VisibleCellAt(indexPath));
    DrawingPtr drawing = Drawing::Get(strip.GetDrawing(indexPath));
    // Without a visible cell there is no rectangle or texture to start the transition from, and
    // without a drawing nothing to open.
    if (!cell || !drawing) return;
    SelectByNumbers(std::move(drawing), RectExtensions::GetWorldRect(cell->GetLayoutRect()), cell->PreviewTexture(),
                    true);
}

void LibraryViewController::SelectByNumbers(DrawingPtr drawing, const Rect& transitionRect,
                                            std::shared_ptr<Engine::Texture> transitionTexture, bool animated) {
    Present(
        Create<MultipleVorlinSelectionViewController>(std::move(drawing), transitionRect, std::move(transitionTexture)),
        animated);
}

void LibraryViewController::OnSettingsSelected() {
    DeviceUtility::PlayHapticFeedback();
    auto& settings = Create<SettingsViewController>();
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    Present(settings, true);
}

void LibraryViewController::OnBannerClick(const BannerData& data) {
    // Leaves before the sound and the event, so a tap on such a banner has no effect at all. The
    // case in the switch below only completes the list of types.
    if (data.BannerType == BannerType::NEW) return;
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);
    AnalyticsManager::LogEvent("click_banner", "clicked_banner_id", data.BannerID);
    switch (data.BannerType) {
        case BannerType::KALDER:
            return OnKalderBannerSelected();
        case BannerType::BIRTHSTONE:
            return OnBirthstoneBannerSelected();
        case BannerType::CATEGORY:
            // A category banner that carries no category is still heard and logged, but opens
            // nothing.
            if (data.VorlinCategory) OnCategoryBannerSelected(*data.VorlinCategory);
            return;
        case BannerType::NEW:
            return;
    }
}

void LibraryViewController::OnCategoryBannerSelected(const VorlinCategory& category) {
    // Again, over the click that every banner plays: the two make the louder click that a category banner has always
    // had.
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);
    Present(Create<CategoryGridViewController>(category), true);
}

void LibraryViewController::OnBirthstoneBannerSelected() {
    auto& picker = Create<BirthdateSelectorViewController>();
    // Set before the picker is shown, as its answer comes back through OnAnswer.
    picker.validationAwaiter = this;
    Present(picker, true);
}

// Lists the default colour models that use the gem, under a title made of the month and day of the
// gem's birthday.
void LibraryViewController::PresentGemCategoryGrid(const std::string& gemId) {
    const Gems::GemInfos& infos = Gems::GemDB::GetGemInfos(gemId);
    std::string title =
        CalendarExtensions::ToStringInActualOrGregorianCalendar(infos.birthday, Engine::Culture::kMonthDayPattern);
    Present(Create<CategoryGridViewController>(VorlinDB::GetDefaultsByNumbersWithGem(gemId), std::move(title)), true);
}

bool LibraryViewController::TryPresentCollectGemRecap() {
    // A reference, so that the exchange below empties the manager's own count and the same gems
    // are not announced twice.
    int& waiting = GemdexLevelManager::Instance().gemCountWaitingForRecap;
    if (waiting <= 0) return false;
    Present(Create<CollectedGemRecapPopupViewController>(std::exchange(waiting, 0)), true);
    return true;
}

bool LibraryViewController::TryDisplayGemOfTheDay() {
    // The daily gem is for players who already own at least one.
    if (VorlinDB::GetUnlockedGemCount() <= 0) return false;
    const Engine::DateTime today = Engine::Clock::Today();
    // A popup shown on the 5th blocks the rest of the 5th, and the 4th as well if the device's
    // clock is set back.
    if (PlayerProps::LastDailyGemUnlockingDate() >= today) return false;
    GemPopupViewController* popup = TryGetRandomGemPopup();
    if (!popup) return false;
    Present(*popup, true);
    // Noted when the popup is shown and not when the gem is accepted, so a refusal also uses up
    // the day. A day on which no locked gem is left is not noted.
    PlayerProps::SetLastDailyGemUnlockingDate(today);
    return true;
}

GemPopupViewController* LibraryViewController::TryGetRandomGemPopup() {
    std::vector<const Gems::GemInfos*> locked = Gems::PackExtensions::Gems(Gems::PACK::vorlin);
    const std::vector<std::string> unlockedIds = VorlinDB::GetUnlockedGemIds();
    // The views point into unlockedIds, which therefore has to outlive the set.
    const std::set<std::string_view> unlocked(unlockedIds.begin(), unlockedIds.end());
    std::erase_if(locked, [&](const Gems::GemInfos* gem) { return unlocked.contains(gem->key); });
    if (locked.empty()) return nullptr;

    // The upper bound is excluded: with 3 locked gems the index is 0, 1 or 2. The list can't be
    // empty here.
    const std::string& gemId = locked[Engine::Random::Range(0, static_cast<int>(locked.size()))]->key;
    auto& popup = Create<GemPopupViewController>(GemPopupType::Daily, gemId, true, false);
    popup.validationAwaiter = this;
    return &popup;
}

// The callback comes last, once the gem is unlocked and its count sent, and may be empty.
void LibraryViewController::UnlockPresentedGem(const std::string& gemId, const Callback& callback) {
    const int count = GemdexLevelManager::Instance().UnlockedGems({gemId}, false);
    MessageBus::Send(CollectedGemCountMessage(count));
    if (callback) callback();
}

// Tells the answering screens apart by their type and ignores those it doesn't know. A game is
// closed whatever its answer, while a gem is unlocked only if the popup is validated.
void LibraryViewController::OnAnswer(UIViewController& answeringController, bool isValidated) {
    if (dynamic_cast<GameViewController*>(&answeringController)) return answeringController.Dismiss(true);

    if (auto* gemPopup = dynamic_cast<GemPopupViewController*>(&answeringController)) {
        if (!isValidated) return gemPopup->Dismiss(true);
        // The callback holds a handle and not the bare pointer, so that it can test whether the
        // popup still exists when it runs.
        Handle<UIViewController> popup = gemPopup;
        return UnlockPresentedGem(gemPopup->GemId(), [popup] {
            if (popup) popup->Dismiss(true);
        });
    }

    auto* picker = dynamic_cast<BirthdateSelectorViewController*>(&answeringController);
    if (!picker || !isValidated) return;
    // Set before the picker closes, because the library then appears again, and ViewDidAppear
    // would put a recap or a daily gem in the way of the grid.
    popupTemporaryDisabled_ = true;
    const Gems::GemInfos* gem = picker->BirthdateGemInfos();
    // The gem's id is copied now, so the callback needs nothing from the picker once it is
    // dismissed. A date without a gem gives an empty id, and the picker then closes without
    // opening a grid.
    picker->Dismiss(true, Guard(*this, [this, gemId = gem ? gem->key : std::string()] {
                        if (!gemId.empty()) PresentGemCategoryGrid(gemId);
                    }));
}

}  // namespace Pelmar::Vorlin
