/*
 * Runs the collection screen: it is the data source of both the vertical list and the carousel
 * laid over it, and it opens the popups and grids that a tap leads to. An appearance normally runs
 * LoadDatas, which rebuilds the two data lists, and then AdaptLayout, which reloads both views and
 * may start the flight of new gems. The cards are built with the count from before the new gems,
 * and the end of the flight adds the rest. The pending flag and the index of the current card link
 * these steps, so their order matters.
 */
#include "app/screens/collection/MyGemsViewController.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/CalendarExtensions.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "app/screens/collection/MyGemsConfig.hpp"
#include "app/screens/collection/MyGemsGemCollectionView.hpp"
#include "app/screens/collection/MyGemsGemCountViewCell.hpp"
#include "app/screens/collection/MyGemsTitleView.hpp"
#include "app/screens/collection/MyGemsTitleViewCell.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryCollectionScrollingFollower.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "core/localisation/LocalizationManager.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "engine/culture/Culture.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/scrolling/PelmarNestedScrollRect.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kScrollToTopSeconds = 0.5f;
constexpr float kCenterCardSeconds = 0.5f;
constexpr float kTabletCardShare = 0.55f;
constexpr float kPhoneCardShare = 0.88f;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The keys of the special pack, which LoadDatas uses to keep those gems out of the main count.
std::set<std::string> SpecialGemIds() {
    std::set<std::string> ids;
    for (const Gems::GemInfos* gem : Gems::PackExtensions::Gems(Gems::PACK::vorlinSpecial)) ids.insert(gem->key);
    return ids;
}

GemShapeListData BuildGemShapeListData(const std::string& shape, const std::vector<const Gems::GemInfos*>& gems,
                                       const std::vector<UnlockedAsset>& unlocked,
                                       const std::vector<std::string>& newUnlocked) {
    std::vector<GemItemData> items;
    items.reserve(gems.size());
    // The number given to a gem is its place in the catalogue's group, counted from 1, whether or
    // not the gem is unlocked. A locked gem has no record and so gets an empty date.
    for (std::size_t position = 0; position < gems.size(); ++position) {
        const Gems::GemInfos& gem = *gems[position];
        const auto record = std::ranges::find(unlocked, gem.key, &UnlockedAsset::asset_id);
        const bool isUnlocked = record != unlocked.end();
        items.emplace_back(gem, static_cast<int>(position) + 1, isUnlocked, Contains(newUnlocked, gem.key),
                           isUnlocked ? std::string_view(record->date) : std::string_view());
    }
    return {shape, std::move(items)};
}

/// The shapes with more new gems first, then those with more unlocked gems, then by the shape's own name, not by its
/// translation.
bool CompareShapeListDatas(const GemShapeListData& a, const GemShapeListData& b) {
    // A shape with 2 new gems out of 3 unlocked comes before one with 9 unlocked and none new.
    // Each test returns only on a difference, so equal shapes compare false both ways, as the sort
    // requires.
    if (a.NewUnlockedCount() != b.NewUnlockedCount()) return a.NewUnlockedCount() > b.NewUnlockedCount();
    if (a.UnlockedCount() != b.UnlockedCount()) return a.UnlockedCount() > b.UnlockedCount();
    return Loc::LocalizationManager::CurrentCulture().Compare(a.Shape(), b.Shape()) < 0;
}

}  // namespace

// The main pack is grouped by shape once, here; the totals and the number of sections are derived
// from these groups.
MyGemsViewController::MyGemsViewController() : gemCategories_(Gems::PackExtensions::PerShape(Gems::PACK::vorlin)) {
    tabBarItemLabel = Loc::Localized("my.gems");
    tabBarItemSelectedSprite = Engine::Sprite::Load("gems_icon_on@3x");
    tabBarItemUnselectedSprite = Engine::Sprite::Load("gems_icon_off@3x");
}

void MyGemsViewController::TabBarOnClickAction() {
    AudioManagerExtensions::Play(AudioEventID::TickOff);
}

void MyGemsViewController::TabBarOnRefreshController() {
    // Stops a fling that is still running, so that it does not pull against the scroll to the top.
    gemCollectionView_->ScrollRect().SetVelocity({0, 0});
    gemCollectionView_->AnimateTo(UI::IndexPath::Zero(), UI::UICollectionView::TargetPosition::Front,
                                  kScrollToTopSeconds);
}

// The order in which the views are added sets what covers what: the list lies lowest, the carousel
// over it and the title over both. The sizes come last, because ComputeItemSizes reads the width
// of the list.
void MyGemsViewController::ViewDidLoad() {
    MainView().SetBackgroundColor(Facade::MainConfig().vorlinBackgroundColor);

    auto& list = UI::UIFactory::Create<MyGemsCollectionView>();
    list.dataSource = this;
    AddSubView(list);
    gemCollectionView_ = &list;

    auto& carousel = UI::UIFactory::Create<MyGemsSpecialGemCollectionView>();
    carousel.dataSource = this;
    carousel.eventDelegate = this;
    AddSubView(carousel);
    specialGemCollectionView_ = &carousel;
    carouselFollower_ = &carousel.Owner().AddComponent<LibraryCollectionScrollingFollower>();
    // The carousel lies over the list rather than in it: an upright drag on it moves the list.
    if (auto* nested = carousel.Owner().GetComponent<UI::PelmarNestedScrollRect>()) {
        nested->SetParentScroll(&list.ScrollRect());
    }

    auto& title = UI::UIFactory::Create<MyGemsTitleView>();
    AddSubView(title);
    titleView_ = &title;

    ComputeItemSizes();
    SetPermanentData();
}

// Sets widths only; the heights stay at the values given in the class. On a phone 400 wide with a
// margin of 10, a card is 352 - 20 = 332 wide; on a tablet 1000 wide it is 550.
void MyGemsViewController::ComputeItemSizes() {
    const float width = Extensions::Width(gemCollectionView_.Get());
    titleItemSize_.x = categoryItemSize_.x = recapItemSize_.x = width;
    specialGemCollectionSize_.x = DeviceUtility::IsTablet()
                                      ? width * kTabletCardShare
                                      : width * kPhoneCardShare - 2 * Facade::MyGemsConfig().defaultMarging;
}

void MyGemsViewController::SetPermanentData() {
    totalGemCount_ = 0;
    for (const auto& [shape, gems] : gemCategories_) totalGemCount_ += static_cast<int>(gems.size());
    // One section for each shape and a last one for the count: 12 shapes make 13 sections, and
    // IsCountSection is true for section 12.
    sectionCount_ = static_cast<int>(gemCategories_.size()) + 1;
}

void MyGemsViewController::ViewWillAppear() {
    // Skips the appearance that OnAnswer announces, between the closing of a popup and the opening
    // of a grid. Loading there would take new gems off the queue and prepare their flight just as
    // the grid covers the screen. The flag clears itself, so the next appearance loads as usual.
    if (std::exchange(ignoreViewWillAppearOnce_, false)) return;
    // The height starts at -1, so the first appearance does the layout; later ones repeat it only
    // when the menu's height has changed.
    if (sectionMenuHeight_ != Facade::MainConfig().SectionMenuHeight()) SetLayout();
    LoadDatas();
    AdaptLayout();
    // Set only after AdaptLayout, which uses it to tell the first appearance from later ones.
    isInitialized_ = true;
}

void MyGemsViewController::LoadDatas() {
    GemdexLevelManager& gemdex = GemdexLevelManager::Instance();
    gemdex.gemCountWaitingForRecap = 0;
    // The new gems are taken before NewIds is read, so that what NewIds holds is what has to wait
    // for a later level.
    const std::vector<std::string> newUnlocked = gemdex.DequeueNewIdsToNextLevel();
    const std::vector<std::string>& stillQueued = gemdex.NewIds();

    std::vector<UnlockedAsset> unlocked = VorlinDB::GetUnlockedGems();
    const std::set<std::string> specialGems = SpecialGemIds();
    // Gems still in the queue are hidden as if locked, and special gems do not count. With 30 gems
    // in the database, 2 of them special and 5 still queued, 23 remain.
    std::erase_if(unlocked, [&](const UnlockedAsset& asset) {
        return specialGems.contains(asset.asset_id) || Contains(stillQueued, asset.asset_id);
    });

    gemShapeListDatas_.clear();
    for (const auto& [shape, gems] : gemCategories_) {
        gemShapeListDatas_.push_back(BuildGemShapeListData(shape, gems, unlocked, newUnlocked));
    }
    // Stable, so shapes that compare equal keep the order of the groups.
    std::ranges::stable_sort(gemShapeListDatas_, CompareShapeListDatas);

    unlockGemCount_ = static_cast<int>(unlocked.size());
    newUnlockGemCount_ = static_cast<int>(newUnlocked.size());
    gaugeAnimationPending_ = newUnlockGemCount_ > 0;
    // The dequeued gems are already among the unlocked ones, so they are taken off again here:
    // with 23 unlocked and 3 new, the cards start at 20 and the end of the flight adds the 3.
    BuildCards(unlockGemCount_ - newUnlockGemCount_);
}

// Makes one card for each level but the last, whose place the coming-soon card takes: 6 levels
// give cards 0 to 4 and the coming-soon card at 5. There must be at least one level, or the
// current index would become -1.
void MyGemsViewController::BuildCards(int shownGemCount) {
    const std::vector<GemdexLevel>& levels = GemdexLevelManager::Instance().Levels();
    const int realLevels = static_cast<int>(levels.size()) - 1;
    gemSpecialListDatas_.clear();
    bool unlockingMade = false;
    for (int c = 0; c < realLevels; ++c) {
        GemdexSpecialData card(levels[c], shownGemCount, unlockingMade);
        if (card.State == SpecialGemCardState::Unlocking) {
            // Passed on to the cards that follow, which are thus told that an earlier level is
            // already being filled.
            unlockingMade = true;
            currentSpecialGemIndex_ = c;
        }
        gemSpecialListDatas_.push_back(std::move(card));
    }
    gemSpecialListDatas_.push_back(GemdexSpecialData::CreateComingSoonCard());
    // With no level left to fill, the current card is the coming-soon one, so the carousel still
    // has a card to centre.
    if (!unlockingMade) currentSpecialGemIndex_ = realLevels;
}

void MyGemsViewController::AdaptLayout() {
    // Cards and rows are about to be filled again under the flying gems, and the carousel centred again.
    FinishGaugeAnimation();
    // Killing the old centring runs its OnKill callback, which calls TryAnimateGauge. With the
    // flag lowered that call does nothing; otherwise it would use up the flight before the views
    // are reloaded. The flag is then put back for the new centring.
    const bool pending = std::exchange(gaugeAnimationPending_, false);
    Tweens::Kill(specialGemCollectionView_->ContentLayoutRect());
    gaugeAnimationPending_ = pending;
    gemCollectionView_->Reload();
    specialGemCollectionView_->Reload();
    if (!gaugeAnimationPending_) return;

    // On a later visit the list goes back to its first section and the rows forget their
    // scrolling, because the new gems lead their rows and should be in view when they take off.
    // This follows the reload, during which RowCellAt may have saved old positions. A first visit
    // has nothing to reset.
    if (isInitialized_) {
        scrollPositions_.clear();
        gemCollectionView_->ResetVisiblePositions();
        gemCollectionView_->AnimateTo(UI::IndexPath::Zero(), UI::UICollectionView::TargetPosition::End, 0);
    }
    // A swipe of the carousel cuts the centring short; the gems then fly if their card is still in view.
    specialGemCollectionView_
        ->AnimateTo({0, currentSpecialGemIndex_}, UI::UICollectionView::TargetPosition::Center, kCenterCardSeconds)
        .OnKill([this] { TryAnimateGauge(); });
    carouselFollower_->ForceScrollingTargetUpdate();
}

void MyGemsViewController::UIViewController_OnOrientationDidChange() {
    // Before the view is loaded there is nothing to size. Between loading and the first appearance
    // only the layout is done, as the data comes with ViewWillAppear. Turning the device never
    // calls LoadDatas, so it takes no new gems off the queue.
    if (!IsViewLoaded()) return;
    ComputeItemSizes();
    SetLayout();
    if (isInitialized_) AdaptLayout();
}

// Works from the top down, since each step measures the one before: the carousel is placed under
// the title, and the list's padding is taken from the carousel's bottom edge.
void MyGemsViewController::SetLayout() {
    using namespace Extensions;
    const auto& main = Facade::MainConfig();
    const auto& config = Facade::MyGemsConfig();

    SetTopMargin(titleView_.Get(), 0);
    SetHeight(titleView_.Get(), DeviceUtility::SafeAreaInset().top + main.titleContainerHeight);
    titleView_->SetLayout();

    sectionMenuHeight_ = main.SectionMenuHeight();
    SetBottomMargin(gemCollectionView_.Get(), sectionMenuHeight_);
    // The list itself starts at the very top, so that its content can scroll under the title and
    // the carousel; the padding set below keeps its first section clear of both.
    SetTopMargin(gemCollectionView_.Get(), 0);

    MyGemsSpecialGemCollectionView& carousel = *specialGemCollectionView_;
    SetHeight(&carousel, specialGemCollectionSize_.y);
    SetUnder(&carousel, titleView_.Get(), config.specialGemsCollectionMargin);
    const int margin = static_cast<int>(config.defaultMarging);
    carousel.SetPadding({.left = margin, .right = margin, .top = 0, .bottom = 0});
    carousel.SetLineSpacing(static_cast<float>(margin));

    // Padding is a whole number, so the sum is rounded down: a carousel that ends at 250.4 with a
    // margin of 20 gives 270.
    const int top = static_cast<int>(std::floor(GetDistanceFromTopToObjectBottom(&carousel) + config.gemdexMargin));
    gemCollectionView_->SetPadding({.left = 0, .right = 0, .top = top, .bottom = 0});
    carouselFollower_->SetScrollingTarget(gemCollectionView_->ScrollRect());
    UIViewController::SetLayout();
}

int MyGemsViewController::NumberOfSections(UI::UICollectionView& collection) {
    // Nothing shows before the first appearance has loaded the gems.
    if (&collection == gemCollectionView_.Get()) return gemShapeListDatas_.empty() ? 0 : sectionCount_;
    return 1;
}

int MyGemsViewController::NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) {
    // A shape's section holds its title as item 0 and its row of gems as item 1; the count section
    // holds a single cell.
    if (&collection == gemCollectionView_.Get()) return IsCountSection(sectionIndex) ? 1 : 2;
    if (&collection == specialGemCollectionView_.Get()) return static_cast<int>(gemSpecialListDatas_.size());
    return 0;
}

Vec2 MyGemsViewController::ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    if (&collection == gemCollectionView_.Get()) {
        // Item 1 exists only in a shape's section, so it can be tested before the section is.
        if (indexPath.item == 1) return categoryItemSize_;
        return IsCountSection(indexPath.section) ? recapItemSize_ : titleItemSize_;
    }
    if (&collection == specialGemCollectionView_.Get()) return specialGemCollectionSize_;
    return {0, 0};
}

UI::UICollectionViewCell& MyGemsViewController::CellForItemAt(UI::UICollectionView& collection,
                                                              UI::IndexPath indexPath) {
    if (&collection == specialGemCollectionView_.Get()) {
        auto& card = collection.DequeueCell<MyGemsSpecialGemCollectionViewCell>(indexPath);
        card.selectionDelegate = this;
        card.SetData(gemSpecialListDatas_.at(indexPath.item));
        return card;
    }
    // Has to come before the lookup below: the count section lies one past the last shape, and
    // at() would throw for it.
    if (IsCountSection(indexPath.section)) {
        auto& cell = collection.DequeueCell<MyGemsGemCountViewCell>(indexPath);
        cell.SetValues(unlockGemCount_, totalGemCount_);
        return cell;
    }
    const GemShapeListData& shape = gemShapeListDatas_.at(indexPath.section);
    if (indexPath.item == 1) return RowCellAt(indexPath);
    auto& cell = collection.DequeueCell<MyGemsTitleViewCell>(indexPath);
    cell.SetData(shape, indexPath.section);
    return cell;
}

UI::UICollectionViewCell& MyGemsViewController::RowCellAt(UI::IndexPath indexPath) {
    auto& cell = gemCollectionView_->DequeueCell<MyGemsCategoryCollectionViewCell>(indexPath);
    // A reused cell still carries the shape it showed last, so that shape's position is saved
    // before SetData replaces it. If the cell leaves shape A at 0.4 to show shape B, A is stored
    // with 0.4 and B gets its own saved value, or 0 if it has none. A fresh cell has no category
    // and saves nothing.
    if (!cell.Category().empty()) scrollPositions_[cell.Category()] = cell.GetScrollPos();
    const GemShapeListData& shape = gemShapeListDatas_.at(indexPath.section);
    cell.SetData(shape);
    // Sends taps on the row's gems to DidSelectItemAt here.
    cell.Collection().eventDelegate = this;
    const auto saved = scrollPositions_.find(shape.Shape());
    cell.SetScrollPos(saved == scrollPositions_.end() ? 0 : saved->second);
    return cell;
}

void MyGemsViewController::DidSelectItemAt(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    DeviceUtility::PlayHapticFeedback();
    // Each shape's row is a collection of its own, so rows are recognised by type, while the
    // carousel is recognised by address.
    if (const auto* row = dynamic_cast<const MyGemsGemCollectionView*>(&collection)) {
        const GemItemData& item = row->GetData(indexPath);
        PresentGemPopup(GemPopupType::Gemdex, *item.gemInfos, item.isUnlocked);
        return;
    }
    if (&collection != specialGemCollectionView_.Get()) return;
    const GemdexSpecialData& card = gemSpecialListDatas_.at(indexPath.item);
    // A card in another state, such as the one being filled, opens nothing when tapped.
    if (card.State == SpecialGemCardState::Visible) {
        OnSpecialGemSelected(card.GemId);
    } else if (card.State == SpecialGemCardState::Unlockable) {
        OnGiftClicked(card.GemId);
    }
}

void MyGemsViewController::PresentGemPopup(GemPopupType type, const Gems::GemInfos& gemInfos, bool isUnlocked) {
    auto& popup = Create<GemPopupViewController>(type, gemInfos.key, isUnlocked, false);
    // Brings the popup's answer back to OnAnswer.
    popup.validationAwaiter = this;
    Present(popup, true);
}

void MyGemsViewController::OnAnswer(UIViewController& answeringController, bool isValidated) {
    auto* popup = dynamic_cast<GemPopupViewController*>(&answeringController);
    if (!popup || !isValidated) return;
    // Raised before the dismissal starts, since closing the popup makes this screen appear again.
    ignoreViewWillAppearOnce_ = true;
    // Taken now: the popup is gone once its dismissal ends.
    popup->Dismiss(true, [this, gemId = popup->GemId()] { PresentGemCategoryGrid(gemId); });
}

void MyGemsViewController::PresentGemCategoryGrid(const std::string& gemId) {
    using Utility::StringUtilityExtensions::CapitalizeFirstLetter;
    const Gems::GemInfos& gem = Gems::GemDB::GetGemInfos(gemId);
    CategoryGridViewController* grid = nullptr;
    // A gem of the main pack lists the pictures found for it under its birthday, written as month
    // and day. Another gem is titled with its name and lists the drawings of its level; without a
    // level the grid opens with no such list set.
    if (gem.InPack(Gems::PACK::vorlin)) {
        const std::string title = CapitalizeFirstLetter(
            CalendarExtensions::ToStringInActualOrGregorianCalendar(gem.birthday, Engine::Culture::kMonthDayPattern));
        grid = &Create<CategoryGridViewController>(VorlinDB::GetGemByNumbers(gemId), title);
    } else {
        grid = &Create<CategoryGridViewController>(CapitalizeFirstLetter(Loc::Localized(gem.name)));
        if (const GemdexLevel* level = GemdexLevelManager::Instance().GetLevelByGem(gemId)) {
            grid->SetFreeCreationDrawingIds(level->vorlin);
        }
    }
    Present(*grid, true);
}

void MyGemsViewController::OnGiftClicked(const std::string& gemID) {
    if (gemID.empty()) return;
    // The unlock is stored first, so that the state worked out below and the popup come after it.
    VorlinDB::UnlockGem(gemID);
    const auto card = std::ranges::find(gemSpecialListDatas_, gemID, &GemdexSpecialData::GemId);
    if (card != gemSpecialListDatas_.end()) {
        card->State = GemdexSpecialData::ComputeState(card->GaugeCount, card->GaugeMaxCount, gemID, false);
        // Reloads this one card and leaves the rest of the carousel as it is.
        specialGemCollectionView_->ReloadAt({0, static_cast<int>(card - gemSpecialListDatas_.begin())});
    }
    // The popup opens even when no card in the list carries this gem.
    OnSpecialGemSelected(gemID);
}

void MyGemsViewController::OnSpecialGemSelected(const std::string& gemID) {
    // True is passed without a lookup: within this class the call comes either for a card in the
    // Visible state or right after UnlockGem.
    PresentGemPopup(GemPopupType::SpecialGem, Gems::GemDB::GetGemInfos(gemID), true);
}

}  // namespace Pelmar::Vorlin
