// The library's model, the rows of its list and the pages of its carousel.

#include <algorithm>
#include <map>
#include <set>

#include "app/data/config/Facade.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/GemsUnlockedMessage.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/banners/Banner.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/LibraryBannerView.hpp"
#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionTotalViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Vorlin {
namespace {

// LoadModel puts this category's row first, and LoadBanners skips it even when it is an active
// banner.
constexpr std::string_view kNewCategoryId = "new";
/// The gem index's category, which is never a row.
constexpr std::string_view kGemdexCategoryId = "gemdex";
constexpr std::string_view kBirthstoneBannerId = "birthgem";
// A row's section holds its title at item 0 and its strip of pictures at item 1.
constexpr int kItemsInRow = 2;
constexpr int kTitleItem = 0;

}  // namespace

// Rebuilds the rows and banners from the database. CountTotals reads model_, rowOfPicture_ and
// firstCountedRow_, all set here, so it has to run again afterwards for the numbers to match the
// rows.
void LibraryViewController::LoadModel() {
    model_.clear();
    bannerDatas_.clear();
    firstCountedRow_ = 0;

    std::vector<VorlinCategory> categories = VorlinDB::Categories();
    const auto isNew = [](const VorlinCategory& category) { return category.id == kNewCategoryId; };
    const auto newCategory = std::ranges::find_if(categories, isNew);
    // Copied now, because the erase below can invalidate the iterator and the split into banners
    // and rows moves the categories out of the vector.
    const std::optional<VorlinCategory> newRow =
        newCategory == categories.end() ? std::nullopt : std::optional(*newCategory);
    const auto gemdex = std::ranges::find(categories, kGemdexCategoryId, &VorlinCategory::id);
    if (gemdex != categories.end()) categories.erase(gemdex);

    std::vector<VorlinCategory> banners;
    std::vector<VorlinCategory> rows;
    for (VorlinCategory& category : categories) {
        (category.IsActiveBanner() ? banners : rows).push_back(std::move(category));
    }
    LoadBanners(banners);

    // The gem index has no row, but its newest pictures are news like any other.
    std::vector<std::string> excluded;
    // A category shown as a banner gives no pictures to the list, neither among the newest nor in
    // a row of its own.
    for (const VorlinCategory& banner : banners) excluded.push_back(banner.id);
    const std::vector<DrawingPtr> available = VorlinDB::AllAvailableDrawingsWithout(excluded);
    rowOfPicture_.clear();
    for (const DrawingPtr& drawing : available) rowOfPicture_.emplace(drawing->id, drawing->category);

    // Takes the front of the available pictures, so it relies on the database returning the newest
    // first. The count is clamped at both ends: with 4 pictures, a setting of 10 gives 4 and a
    // setting of -1 gives 0. The span points into available, which must outlive it.
    const auto newest = std::span(available).first(
        std::min(available.size(), static_cast<std::size_t>(std::max(Facade::MainConfig().newVorlinCount, 0))));
    if (newRow) {
        model_.emplace_back(*newRow, newest);
        firstCountedRow_ = 1;
    }
    // Runs even when there is no "new" category and so no row for these pictures.
    Drawing::UpdateNewDrawings(newest);

    std::map<std::string, std::vector<DrawingPtr>, std::less<>> byCategory;
    for (const DrawingPtr& drawing : available) byCategory[drawing->category].push_back(drawing);
    // Rows keep the order of the categories, and the pictures in a row keep the order of
    // available. A category without available pictures gets no row, which also drops "new" here
    // unless a picture names it as its own category.
    for (VorlinCategory& category : rows) {
        const auto pictures = byCategory.find(category.id);
        if (pictures == byCategory.end()) continue;
        model_.emplace_back(std::move(category), pictures->second);
    }
}

// Category banners come first and the birthstone banner last, whether it is added now or after the
// first gem.
void LibraryViewController::LoadBanners(const std::vector<VorlinCategory>& banners) {
    for (const VorlinCategory& banner : banners) {
        if (banner.id != kNewCategoryId) AddBanner(BannerType::CATEGORY, banner.id, banner.GetColor(), banner);
    }
    const Color birthstoneColor = Facade::MainConfig().vorlinPinkColor;
    // Returning here means that no subscription is made once the player has a gem.
    if (VorlinDB::GetUnlockedGemCount() > 0) return AddBanner(BannerType::BIRTHSTONE, {}, birthstoneColor);

    // The birthstone finder waits for the player's first gem. An unlocking may also bring none.
    MessageBus::Subscribe<GemsUnlockedMessage>(*this, [this, birthstoneColor](const GemsUnlockedMessage&) {
        if (VorlinDB::GetUnlockedGemCount() <= 0) return;
        MessageBus::UnSubscribe<GemsUnlockedMessage>(*this);
        AddBanner(BannerType::BIRTHSTONE, {}, birthstoneColor);
        // The carousel takes its page count from bannerDatas_, so a view that already exists must
        // reload to show the new page.
        if (bannerView_) bannerView_->ReloadBannerCollection();
    });
}

// Appends the data without refreshing the carousel. For a birthstone banner the id passed in is
// replaced by the fixed one.
void LibraryViewController::AddBanner(BannerType type, std::string id, Color color,
                                      std::optional<VorlinCategory> category) {
    if (type == BannerType::BIRTHSTONE) id = kBirthstoneBannerId;
    bannerDatas_.push_back({.BannerType = type,
                            .VorlinCategory = std::move(category),
                            .BannerID = std::move(id),
                            .OnClick = [this](const BannerData& data) { OnBannerClick(data); },
                            .BannerColor = color});
}

void LibraryViewController::CountTotals() {
    // Counted at every reload, so that a picture finished since shows in its row and in the total at once.
    completedByCategory_.clear();
    const std::set<std::string> pictures = VorlinDB::AllDrawingIds();
    const std::set<std::string> colorModels = VorlinDB::AllByNumbersIds();
    for (const CreationIds& creation : VorlinDB::CreationsIdsWithType(CreationStatus::COMPLETED)) {
        // A creation counts only if the content still has both its picture and its colour model.
        if (!pictures.contains(creation.vorlin) || !colorModels.contains(creation.id)) {
            // The insertion succeeds just the first time for an id, so later recounts do not
            // repeat the warning.
            if (lostCreations_.insert(creation.id).second) {
                Log::Warning("The content has lost the picture or the colour model of creation '{}'", creation.id);
            }
            continue;
        }
        // Completions go to the picture's own category, not to "new". A picture in a banner's
        // category has no entry here and is left out without a warning.
        if (const auto row = rowOfPicture_.find(creation.vorlin); row != rowOfPicture_.end()) {
            ++completedByCategory_[row->second];
        }
    }

    totalByNumbers_ = 0;
    totalCompletedByNumbers_ = 0;
    // Skips the row of new pictures, which other rows hold too. With 3 colour models in that row
    // and 10 and 5 in the next two, the total is 15, not 18. Gem index completions stay out
    // because that category has no row.
    for (int row = firstCountedRow_; row < RowCount(); ++row) {
        totalCompletedByNumbers_ += GetCompletedByNumbersInfo(model_[row].category);
        totalByNumbers_ += model_[row].numAvailableByNumbers;
    }
}

int LibraryViewController::GetCompletedByNumbersInfo(const VorlinCategory& category) const {
    const auto completed = completedByCategory_.find(category.id);
    return completed == completedByCategory_.end() ? 0 : completed->second;
}

bool LibraryViewController::IsList(const UI::UICollectionView& collection) const {
    return &collection == gemCollectionView_.Get();
}

// The list has one section for each row and a last one for the total: 3 rows give sections 0 to 2,
// and section 3 is the total. With no rows, the total stands alone.
int LibraryViewController::NumberOfSections(UI::UICollectionView& collection) {
    return IsList(collection) ? RowCount() + 1 : 1;
}

int LibraryViewController::NumberOfItemsInSection(UI::UICollectionView& collection, int sectionIndex) {
    if (!IsList(collection)) return static_cast<int>(bannerDatas_.size());
    return sectionIndex < RowCount() ? kItemsInRow : 1;
}

Vec2 LibraryViewController::ItemSizeFor(UI::UICollectionView& collection, UI::IndexPath indexPath) {
    if (!IsList(collection)) return bannerView_->GetBannerSize();
    // This test must precede the one on the item, because the total's single item has index 0, the
    // same as a title.
    if (indexPath.section >= RowCount()) return gemCollectionView_->totalItemSize;
    return indexPath.item == kTitleItem ? gemCollectionView_->titleItemSize : gemCollectionView_->categoryItemSize;
}

UI::UICollectionViewCell& LibraryViewController::CellForItemAt(UI::UICollectionView& collection,
                                                               UI::IndexPath indexPath) {
    if (!IsList(collection)) {
        // The cast is unchecked: any collection other than the list is taken to be the carousel.
        return static_cast<BannerCollectionView&>(collection).BannerCellAt(indexPath, bannerDatas_.at(indexPath.item));
    }
    // Must come before the lookups in model_, which has no entry for the total's section.
    if (indexPath.section >= RowCount()) {
        auto& total = collection.DequeueCell<LibraryCollectionTotalViewCell>(indexPath);
        total.SetValues(totalCompletedByNumbers_, totalByNumbers_);
        return total;
    }
    if (indexPath.item != kTitleItem) return StripCellAt(indexPath);

    const LibraryModel& row = model_.at(indexPath.section);
    auto& title = collection.DequeueCell<LibraryCollectionTitleViewCell>(indexPath);
    // The category is passed by address into model_, so the pointer holds only until LoadModel
    // clears the rows.
    title.SetCategoryDatas(&row.category, GetCompletedByNumbersInfo(row.category), row.numAvailableByNumbers);
    return title;
}

// Keeps each strip's scroll position while its cell is reused. If a cell showing category A at 120
// is reused for B, 120 is stored for A, B starts at 0 or its own stored position, and A gets 120
// back when it returns.
UI::UICollectionViewCell& LibraryViewController::StripCellAt(UI::IndexPath indexPath) {
    auto& cell = gemCollectionView_->DequeueCell<LibraryCollectionCategoryViewCell>(indexPath);
    // Must happen before SetDrawings gives the cell its new category, or the old position would be
    // lost or filed under the wrong one. A cell without a category has nothing to store.
    if (!cell.Category().empty()) scrollPositions_[cell.Category()] = cell.GetScrollPos();

    const LibraryModel& row = model_.at(indexPath.section);
    cell.SetDrawings(row.category.id, row.drawingIds);
    // Taps in the strip come to this controller, although the strip supplies its own cells.
    cell.SetCollectionViewDelegate(this);
    const auto position = scrollPositions_.find(row.category.id);
    cell.SetScrollPos(position == scrollPositions_.end() ? 0 : position->second);
    return cell;
}

}  // namespace Pelmar::Vorlin
