// The save's table of unlocked assets, and the banners' progress that follows from it.

#include <algorithm>
#include <set>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/UnsavedChanges.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/GemsUnlockedMessage.hpp"
#include "app/data/migration/MigrationfromiOSPayload.hpp"
#include "app/data/records/Drawing.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Strings.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Vorlin {
namespace {

std::vector<std::string> AssetIdsOf(const std::vector<UnlockedAsset>& assets) {
    std::vector<std::string> ids;
    for (const UnlockedAsset& asset : assets) ids.push_back(asset.asset_id);
    return ids;
}

/// Adds those unlocked with that type that the save refused, after its rows; among `ids` when there are any.
std::vector<UnlockedAsset> WithUnsaved(std::vector<UnlockedAsset> saved, AssetType type,
                                       std::span<const std::string> ids = {}) {
    // Empty `ids` means no filter here, so a caller that means "none of them" has to return before
    // this call.
    for (const UnlockedAsset& unsaved : UnsavedChanges::Current().Unlocks()) {
        if (unsaved.asset_type == type && (ids.empty() || std::ranges::find(ids, unsaved.asset_id) != ids.end())) {
            saved.push_back(unsaved);
        }
    }
    return saved;
}

std::vector<UnlockedAsset> UnlockedAmong(Engine::Database& save, std::span<const std::string> ids, AssetType type) {
    // An empty list would otherwise let `WithUnsaved` add each refused unlock of the type.
    if (ids.empty()) return {};
    Engine::SqlParameters parameters(ids.begin(), ids.end());
    // Bound last, because its placeholder follows the list: three ids make four parameters.
    parameters.emplace_back(type);
    return WithUnsaved(save.Query<UnlockedAsset>("SELECT * FROM unlocked_asset WHERE asset_id IN " +
                                                     DBExtensions::ParameterList(ids.size()) + " AND asset_type = ?",
                                                 parameters),
                       type, ids);
}

UnlockedAsset UnlockedNow(const std::string& id, AssetType type) {
    return {.asset_id = id, .asset_type = type, .date = DBExtensions::SaveDateNow()};
}

void InsertRows(Engine::Database& save, std::span<const UnlockedAsset> assets, Engine::OnConflict onConflict) {
    // All rows go in together or not at all. Each asset is copied, so the caller's are left
    // untouched.
    save.RunInTransaction([&] {
        for (UnlockedAsset asset : assets) save.Insert(asset, onConflict);
    });
}

}  // namespace

bool VorlinDB::IsUnlockedAsset(std::string_view asset_id) {
    // Memory is asked first, and the save only if the id is not there. The type is not compared,
    // so an id unlocked as any type counts.
    return UnsavedChanges::Current().HoldsUnlock(asset_id) ||
           Saves().QueryValue("SELECT EXISTS(SELECT 1 FROM unlocked_asset WHERE asset_id = ?)", {asset_id}).As<bool>();
}

int VorlinDB::GetUnlockedAssetCount(AssetType type) {
    // The sum is right as long as an unlock is in the table or in memory and not in both.
    // `UnlockAssets` keeps to this by leaving out ids that either of them has.
    const auto unsaved = std::ranges::count(UnsavedChanges::Current().Unlocks(), type, &UnlockedAsset::asset_type);
    return Saves().QueryValue("SELECT COUNT(*) FROM unlocked_asset WHERE asset_type = ?", {type}).As<int>() +
           static_cast<int>(unsaved);
}

std::vector<UnlockedAsset> VorlinDB::GetUnlockedAssets(AssetType type) {
    return WithUnsaved(Saves().Query<UnlockedAsset>("SELECT * FROM unlocked_asset WHERE asset_type = ?", {type}), type);
}

std::vector<std::string> VorlinDB::GetUnlockedGemIds() {
    return AssetIdsOf(GetUnlockedGems());
}

std::pair<std::vector<std::string>, std::vector<std::string>> VorlinDB::GetUnlockedAssetsID() {
    // Drawings come first and gems second; both lists have the same type, so a swap would compile.
    return {AssetIdsOf(GetUnlockedAssets(AssetType::Drawing)), GetUnlockedGemIds()};
}

// Gives only the ids that are new: a, b and c with b unlocked before give a and c.
std::vector<std::string> VorlinDB::UnlockAssets(std::span<const std::string> ids, AssetType type) {
    if (ids.empty()) return {};
    std::set<std::string> known;
    // This includes unlocks that the save refused earlier, so asking for one again neither writes
    // it nor reports it as new.
    for (const UnlockedAsset& asset : UnlockedAmong(Saves(), ids, type)) known.insert(asset.asset_id);

    std::vector<UnlockedAsset> added;
    for (const std::string& id : ids) {
        if (!known.contains(id)) added.push_back(UnlockedNow(id, type));
    }
    if (added.empty()) return {};
    UnsavedChanges& unsaved = UnsavedChanges::Current();
    // The first function writes the rows, and the second keeps the same assets in memory, where
    // the queries above find them. Both refer to the local `added`, so they may run only during
    // this call.
    unsaved.Save(
        "The unlocking of '" + Engine::Strings::Join(AssetIdsOf(added), "', '") + "'",
        [&] { InsertRows(Saves(), added, Engine::OnConflict::Fail); }, [&] { unsaved.KeepUnlocks(added); });
    return AssetIdsOf(added);
}

void VorlinDB::InsertUnlockedAssets(std::span<const UnlockedAsset> assets) {
    // An asset that the table already has keeps its row, and with it the date of its first
    // unlocking.
    InsertRows(Saves(), assets, Engine::OnConflict::Ignore);
}

std::vector<std::string> VorlinDB::UnlockGems(const std::vector<std::string>& gems) {
    std::vector<std::string> added = UnlockAssets(gems, AssetType::Gem);
    // Sent after the unlocking, so that a receiver who queries sees the new gems. It is sent with
    // an empty list too, when no gem was new.
    MessageBus::Send(GemsUnlockedMessage(added));
    return added;
}

void VorlinDB::UnlockGem(std::string gem) {
    UnlockGems({std::move(gem)});
}

std::vector<std::string> VorlinDB::UnlockDrawings(const std::vector<std::string>& drawings) {
    return UnlockAssets(drawings, AssetType::Drawing);
}

// Gives the one id, or an empty list if the drawing was unlocked before.
std::vector<std::string> VorlinDB::UnlockDrawing(std::string drawing) {
    return UnlockDrawings({std::move(drawing)});
}

void VorlinDB::UnlockAssetForMigration(std::span<const AssetMigrationPayload> assets) {
    Saves().RunInTransaction([&] {
        for (const AssetMigrationPayload& asset : assets) {
            // Checked inside the transaction, so an id that comes twice in the payload finds the
            // row of its first insertion and is skipped.
            if (IsUnlockedAsset(asset.id)) continue;
            // The date is the time of the migration, so a drawing brought over counts as unlocked
            // today for the banners.
            UnlockedAsset unlocked = UnlockedNow(asset.id, asset.assetType);
            Saves().Insert(unlocked);
        }
    });
}

bool VorlinDB::IsCategoryDrawingUnlocked(std::string_view categoryId, int categoryIndex) {
    if (const DrawingPtr drawing = GetCategoryDrawing(categoryId, categoryIndex)) return IsUnlockedAsset(drawing->id);
    // An index without a drawing counts as locked.
    Log::Warning("Drawing with of index '{}' in category '{}' was not found", categoryIndex, categoryId);
    return false;
}

// With five drawings and three unlocked before today, `reached` is 3 and `pending` is true.
// Unlocking a fourth gives 4 and false until the next day. A category without drawings gives 0 and
// false.
BannerStatusInfo VorlinDB::GetNonCalendarBannerProgression(std::string_view categoryId) {
    std::vector<std::string> released;
    for (const DrawingPtr& drawing : GetCategoryDrawings(categoryId)) released.push_back(drawing->id);
    const std::vector<UnlockedAsset> unveiled = UnlockedAmong(Saves(), released, AssetType::Drawing);

    // Also true when nothing is unlocked yet, so a category not yet begun is pending at once.
    // Today is read once, so that all dates are compared with the same day.
    const bool noneToday = std::ranges::all_of(unveiled, [today = Engine::Clock::Today()](const UnlockedAsset& asset) {
        return DBExtensions::ParseSaveDate(asset.date) < today;
    });
    return {.reached = static_cast<int>(unveiled.size()), .pending = unveiled.size() < released.size() && noneToday};
}

// Entry i tells of the category's drawing i, in the order of `GetCategoryDrawings`. The list is
// shorter than `oldDrawingCount` when the category has fewer drawings.
std::vector<bool> VorlinDB::GetOldDrawingsAvailability(std::string_view categoryId, int oldDrawingCount) {
    std::vector<bool> availability;
    for (const DrawingPtr& drawing : GetCategoryDrawings(categoryId)) {
        // Tested before adding, with a signed size, so that a count of zero or less gives an empty
        // list.
        if (std::ssize(availability) >= oldDrawingCount) break;
        availability.push_back(IsUnlockedAsset(drawing->id));
    }
    return availability;
}

}  // namespace Pelmar::Vorlin
