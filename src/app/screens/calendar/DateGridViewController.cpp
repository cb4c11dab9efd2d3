/*
 * Shows a list of pictures as a calendar, a day to a cell, and opens or unveils a day when it is
 * tapped. The constructor turns the entries into dated days with a status; the grid then pulls its
 * count, sizes and cells from this controller, which is its data source and delegate. The index of
 * an item is also the index in dateGridDataList_, and that shared index links cells, taps, reveals
 * and the first scroll. A tap reads the day's status and goes on to RevealAt, to LaunchCreation or
 * nowhere.
 */
#include "app/screens/calendar/DateGridViewController.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/data/components/RectExtensions.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/calendar/DateGridCollectionView.hpp"
#include "app/screens/calendar/DateGridView.hpp"
#include "app/screens/cells/VorlinViewCell.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/runtime/Log.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Vorlin {

using Status = DateGridData::AvaillabilityStatus;

// A day's date comes from its position alone: entry 0 is 25 March 2022 and entry 7 is 1 April
// 2022. An entry added or taken out in the middle would thus move the later pictures to other
// days.
std::vector<DateGridData> DateGridViewController::SetDataFrom(const std::vector<SemiCreation>& semiCreations) {
    // Fetched once, so that the loop looks the ids up in a set and does not ask the database for
    // the list again.
    const std::set<std::string> pictures = VorlinDB::AllDrawingIds();
    std::vector<DateGridData> days;
    days.reserve(semiCreations.size());
    Engine::DateTime date = KalderLaunchDate();
    for (const SemiCreation& entry : semiCreations) {
        Status status = Status::NO;
        if (pictures.contains(entry.drawingID)) {
            status = ComputeStatusFromDate(entry.drawingID, date);
        } else {
            Log::Warning("The content has no picture '{}' for the calendar's day {}", entry.drawingID,
                         date.ToString("yyyy-MM-dd"));
        }
        days.push_back({date, entry, status});
        // The fields of the wall clock, not a count of seconds, so that each day begins at midnight.
        date = date.AddDays(1);
    }
    return days;
}

Status DateGridViewController::ComputeStatusFromDate(const std::string& drawingId, const Engine::DateTime& date) {
    const Engine::DateTime today = Engine::Clock::Today();
    const Engine::DateTime day = date.Date();
    if (day < today) return Status::AVAILABLE;
    if (day > today) return Status::NO;
    // Only today reaches this line, so a past day is open whether its picture was unlocked or not.
    return VorlinDB::IsUnlockedAsset(drawingId) ? Status::AVAILABLE : Status::PENDING;
}

DateGridViewController::DateGridViewController(const std::vector<SemiCreation>& semiCreations, std::string title,
                                               const Engine::DateTime& focusDateTime)
    : title_(std::move(title)), dateGridDataList_(SetDataFrom(semiCreations)), focusDateTime_(focusDateTime) {}

void DateGridViewController::ViewDidLoad() {
    collectionView_ = &UI::UIFactory::Create<DateGridCollectionView>();
    collectionView_->dataSource = this;
    collectionView_->eventDelegate = this;
    AddSubView(*collectionView_);

    categoryGridHeaderView_ = &UI::UIFactory::Create<DateGridView>();
    categoryGridHeaderView_->OnBack.Subscribe(*this, [this] { Dismiss(true); });
    categoryGridHeaderView_->SetHeaderData(title_);
    AddSubView(*categoryGridHeaderView_);
}

void DateGridViewController::SetLayout() {
    const auto& config = Facade::MainConfig();
    MainView().SetBackgroundColor(config.vorlinBackgroundColor);
    MainView().SetBackgroundActive(true);
    const float bottom = config.GetMargins(typeid(*this)).bottom;

    // The header is laid out before the grid is set under it, and the grid has to have its width
    // before the cell size is computed. Reload comes last because the grid gets that size through
    // ItemSizeFor.
    Extensions::SetTopMargin(categoryGridHeaderView_, 0);
    categoryGridHeaderView_->SetLayout();
    Extensions::SetBottomMargin(collectionView_, bottom);
    Extensions::SetUnder(collectionView_, categoryGridHeaderView_, 0);
    ComputeItemSize();
    collectionView_->Reload();
}

void DateGridViewController::ComputeItemSize() {
    const float columns = DeviceUtility::IsTablet() ? 3 : 2;
    // Rounded down so that the cells of a row never add up to more than the width: 375 in 2
    // columns gives 187, not 187.5.
    itemSize_ = Vec2{std::floor(collectionView_->GetLayoutRect().Width() / columns)};
}

void DateGridViewController::ViewWillAppear() {
    // The exchange returns the old value, so the scroll runs on the first appearance, and a later
    // one does not pull the grid back to the focus.
    if (!std::exchange(isInitialized_, true)) {
        ScrollToFocus();
        MessageBus::Subscribe<CreationDidChangeMessage>(
            *this, [this](const CreationDidChangeMessage& message) { OnCreationMessageReceived(message); });
    }
    if (std::exchange(creationDidChange_, false)) collectionView_->Reload();
}

void DateGridViewController::ViewDidDisappear() {
    MessageBus::UnSubscribe<CreationDidChangeMessage>(*this);
}

void DateGridViewController::OnCreationMessageReceived(const CreationDidChangeMessage& /*message*/) {
    creationDidChange_ = true;
}

void DateGridViewController::ScrollToFocus() {
    constexpr float kScrollSeconds = 0.5f;
    // A focus given with its time of day still names its day.
    const Engine::DateTime focusDay = focusDateTime_.Date();
    // The days are held at midnight, so equality is enough. A focus of 27 March 2022 finds item 2;
    // one outside the calendar finds nothing, and the grid is not scrolled.
    const auto focus = std::ranges::find(dateGridDataList_, focusDay, &DateGridData::Date);
    if (focus == dateGridDataList_.end()) return;
    collectionView_->AnimateTo({0, static_cast<int>(focus - dateGridDataList_.begin())},
                               UI::UICollectionView::TargetPosition::Front, kScrollSeconds);
}

int DateGridViewController::NumberOfItemsInSection(UI::UICollectionView& /*collection*/, int /*sectionIndex*/) {
    return static_cast<int>(dateGridDataList_.size());
}

UI::UICollectionViewCell& DateGridViewController::CellForItemAt(UI::UICollectionView& collection,
                                                                UI::IndexPath indexPath) {
    auto& cell = collection.DequeueCell<VorlinViewCell>(indexPath);
    const DateGridData& day = dateGridDataList_.at(indexPath.item);
    const Color pink = Facade::MainConfig().vorlinPinkColor;
    switch (day.Status) {
        case Status::AVAILABLE:
            // The very creation that a tap opens, which need not be the picture's latest.
            cell.DisplayCreation(day.SemiCreation.id, day.SemiCreation.drawingID, 0);
            break;
        case Status::PENDING:
            cell.SetIndex(day.Date.Day(), pink, true);
            break;
        case Status::NO:
            cell.SetIndex(day.Date.Day(), pink, false);
            break;
    }
    // The header takes the date of the cell supplied last: once the grid asks for item 7, 1 April
    // 2022, it says April, even with days of March still in view.
    categoryGridHeaderView_->SetDateData(day.Date);
    return cell;
}

VorlinViewCell* DateGridViewController::CellAt(UI::IndexPath indexPath) const {
    return collectionView_ ? static_cast<VorlinViewCell*>(collectionView_->VisibleCellAt(indexPath)) : nullptr;
}

void DateGridViewController::DidSelectItemAt(UI::UICollectionView& /*collection*/, UI::IndexPath indexPath) {
    DeviceUtility::PlayHapticFeedback();
    // RevealAt has already made the day AVAILABLE, so without this test a second tap during the
    // animation would open the game.
    if (indexPath == currentlyAnimatedIndexPath_) return;
    AudioManagerExtensions::Play(AudioEventID::ClickVorlin);

    const DateGridData& day = dateGridDataList_.at(indexPath.item);
    switch (day.Status) {
        case Status::PENDING:
            return RevealAt(indexPath);
        case Status::AVAILABLE:
            if (const VorlinViewCell* cell = CellAt(indexPath)) {
                LaunchCreation(day.SemiCreation, RectExtensions::GetWorldRect(cell->GetLayoutRect()),
                               cell->PreviewTexture());
            }
            return;
        case Status::NO:
            return;
    }
}

void DateGridViewController::RevealAt(UI::IndexPath indexPath) {
    DateGridData& day = dateGridDataList_.at(indexPath.item);
    const DrawingPtr picture = Drawing::Get(day.SemiCreation.drawingID);
    if (!picture) return Log::Warning("The content has lost the calendar's picture '{}'", day.SemiCreation.drawingID);

    // The unlock is what lasts: ComputeStatusFromDate reads it when a calendar is next made. The
    // status in the list is changed as well, since it is not computed again here.
    DrawingExtensions::Unlock(*picture);
    day.Status = Status::AVAILABLE;
    if (VorlinViewCell* cell = CellAt(indexPath)) {
        currentlyAnimatedIndexPath_ = indexPath;
        cell->RevealVorlin(picture->id, Facade::MainConfig().categoryGridRevealDuration,
                           Guard(*this, [this] { currentlyAnimatedIndexPath_ = UI::IndexPath::Undefined(); }));
    }
    MessageBus::Send(VorlinUnveilMessage(picture->category, picture->id));
}

void DateGridViewController::LaunchCreation(const SemiCreation& semiCreation, const Rect& rectForTransition,
                                            std::shared_ptr<Engine::Texture> textureForTransition) {
    // Three cases: a creation with content is opened, one without is left alone with a warning,
    // and a missing one is made now, provided that the content has the picture.
    CreationPtr creation = semiCreation.TryGetCreation();
    if (creation && !creation->HasContent()) {
        // Its row stays, in case a later content brings the picture back.
        return Log::Warning("The content has lost the picture of creation '{}'", creation->id);
    }
    if (!creation) {
        if (!Drawing::Get(semiCreation.drawingID)) {
            return Log::Warning("The content has lost the calendar's picture '{}'", semiCreation.drawingID);
        }
        // Made under the entry's own id, the same one that CellForItemAt passes to the cell.
        creation = Creation::CreateNewFreeCreation(semiCreation.drawingID, semiCreation.id);
    }
    Present(Create<GameViewController>(std::move(creation), GameMode::Free, rectForTransition,
                                       std::move(textureForTransition)),
            true);
}

}  // namespace Pelmar::Vorlin
