#pragma once

#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/records/Records.hpp"
#include "app/data/records/UnlockedAsset.hpp"
#include "core/patterns/Singleton.hpp"
#include "engine/database/Database.hpp"
#include "engine/routines/Routine.hpp"

namespace Pelmar::Vorlin {

struct AssetMigrationPayload;
struct CreationMigrationPayload;

/// The save was written by a newer game, whose changes to it this one does not know. It is left untouched, and
/// `what()` begins with the line for the player.
class NewerSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way to the two SQLite files: the content (pictures, colour models, categories), which ships with the game,
/// and the save (creations, unlocked assets). The operations are static and work on the scene's instance.
///
/// A picture is "released" from the start of its release day. What is not found gives none, 0 or an empty list; a
/// statement that the database refuses throws `Engine::DatabaseError`.
class VorlinDB final : public Singleton<VorlinDB> {
public:
    static constexpr std::string_view kContentFileName = "FullDB";
    static constexpr std::string_view kSaveFileName = "SaveDB";
    /// The save's schema that this game writes, by `PRAGMA user_version`.
    static constexpr int kSaveVersion = 1;

    /// Opens both databases and brings the save's schema up to date. Content that is new, damaged or changed since its
    /// installation is installed first; a damaged save is kept under another name, and a new one begins with the rows
    /// that can be read of it, of which the player is told (`SaveNotices`), as of a save that cannot be written.
    /// Throws, with a line for the player, when either cannot be had, and `NewerSaveError` for a save of a newer game.
    static Routine Setup();
    /// Once installed, the content is only read by the game. For tests that change it: the next start opens it as it is
    /// now instead of installing it again.
    static void KeepInstalledContent();
    /// The last minute of today, in the form of the release dates.
    static std::string LimitDateForTodayDrawing();
    static bool IsHashInCache(std::string_view bundleName, std::string_view hash);

    // Categories.

    /// In display order.
    static std::vector<VorlinCategory> Categories();
    static std::optional<VorlinCategory> GetDrawingCategory(std::string_view category);
    /// The colour models of the category's released pictures. In its first showing a banner offers one a picture.
    static int NumByNumbersAvailableForCategory(const VorlinCategory& category);
    static int NumByNumbersAvailableForCategory(std::string_view categoryID);
    /// The showings that have begun of the picture's banner; none when it belongs to no banner.
    static std::optional<int> GetBannerDiffusionCountForDrawingID(std::string_view drawingID);

    // Pictures.

    /// Released pictures, newest first.
    static std::vector<DrawingPtr> AllAvailableDrawingsWithout(std::span<const std::string> excludedCategoryIds);
    /// Only the ids are filled in.
    static std::vector<DrawingPtr> AllDrawings();
    static std::set<std::string> AllDrawingIds();
    static DrawingPtr GetDrawing(std::string_view drawing);
    /// Released pictures, newest first and then in banner order.
    static std::vector<DrawingPtr> GetCategoryDrawings(std::string_view category);
    /// By its place in banner order, released or not.
    static DrawingPtr GetCategoryDrawing(std::string_view category, int index);
    /// The model's JSON text. Throws when it is missing or damaged.
    static std::string GetDrawingModel(std::string_view drawing);
    /// The picture of each model that `GetGemByNumbers` gives.
    static std::vector<DrawingPtr> GetDrawings(std::string_view gemID);

    // Colour models.

    /// The default one first, then by id.
    static std::vector<ByNumbersPtr> GetDrawingByNumbers(std::string_view drawing);
    static std::set<std::string> AllByNumbersIds();
    static ByNumbersPtr GetByNumbers(std::string_view id);
    /// All those that use the gem.
    static std::vector<ByNumbersPtr> GetDrawingIDs(std::string_view gemID);
    /// Those that use the gem and whose picture had been released when today began.
    static std::vector<ByNumbersPtr> GetGemByNumbers(std::string_view gemID);
    /// The default ones of released pictures that use the gem.
    static std::vector<ByNumbersPtr> GetDefaultsByNumbersWithGem(std::string_view gemID);
    /// 1 during the first showing of a banner.
    static int GetDrawingByNumbersCount(std::string_view drawing, std::string_view categoryID);

    // Creations. The queries read a creation whose last change the save refused as the player left it
    // (`UnsavedChanges`), so that every screen sees the same.

    static CreationPtr CreationsWithID(std::string_view id);
    static std::vector<CreationIds> CreationsIdsWithType(CreationStatus type);
    /// The picture's by-numbers creation that was painted last.
    static std::optional<std::string> LastCreationIDForVorlinID(std::string_view drawingID);
    /// The picture's free creation that was painted last.
    static CreationPtr GetDrawingFreeCreation(std::string_view vorlinId);
    static int CompletedByNumbersCount(std::string_view category);
    /// Those whose colour model the content still has.
    static int CountCompletedByNumbersFor(std::string_view drawingID);
    /// The sum over these pictures, in one query.
    static int CountCompletedByNumbersFor(std::span<const DrawingPtr> drawings);
    /// Gives the number of rows inserted.
    static int InsertCreation(Creation& creation);
    static void SaveCreationProgress(const Creation& creation);
    static void RestartCreationByNumbers(const Creation& creation);
    static void RemoveCreation(std::string_view freeDrawingID);

    // Unlocked assets. The queries read the unlockings that the save refused (`UnsavedChanges`) with its rows.

    static bool IsUnlockedAsset(std::string_view asset_id);
    static int GetUnlockedAssetCount(AssetType type);
    static int GetUnlockedGemCount() { return GetUnlockedAssetCount(AssetType::Gem); }
    static int GetUnlockedDrawingCount() { return GetUnlockedAssetCount(AssetType::Drawing); }
    static std::vector<UnlockedAsset> GetUnlockedAssets(AssetType type);
    static std::vector<UnlockedAsset> GetUnlockedGems() { return GetUnlockedAssets(AssetType::Gem); }
    static std::vector<std::string> GetUnlockedGemIds();
    /// The picture ids and the gem ids.
    static std::pair<std::vector<std::string>, std::vector<std::string>> GetUnlockedAssetsID();

    /// These store all the ids or none, and give those that were new, in order. Those that the save refuses, as on a
    /// full disk, are unlocked all the same, and stored by a later save.
    static std::vector<std::string> UnlockAssets(std::span<const std::string> ids, AssetType type);
    /// Also sends `GemsUnlockedMessage`, even when none was new.
    static std::vector<std::string> UnlockGems(const std::vector<std::string>& gems);
    static void UnlockGem(std::string gem);
    static std::vector<std::string> UnlockDrawings(const std::vector<std::string>& drawings);
    static std::vector<std::string> UnlockDrawing(std::string drawing);
    /// Stores the rows as they stand, in one transaction; an id that the save holds already keeps its row.
    static void InsertUnlockedAssets(std::span<const UnlockedAsset> assets);

    // Banner progress.

    /// Warns when the category has no picture at that place.
    static bool IsCategoryDrawingUnlocked(std::string_view categoryId, int categoryIndex);
    static BannerStatusInfo GetNonCalendarBannerProgression(std::string_view categoryId);
    /// Whether each of the first pictures of `GetCategoryDrawings` is unveiled.
    static std::vector<bool> GetOldDrawingsAvailability(std::string_view categoryId, int oldDrawingCount);

    // The older edition's save. Each stores its whole list or nothing, and leaves alone the ids that the save has.

    static void UnlockAssetForMigration(std::span<const AssetMigrationPayload> assets);
    static void AddCreationForMigration(std::span<const CreationMigrationPayload> creations);

    Engine::Database vorlinDB;
    Engine::Database saveDB;

private:
    static Engine::Database& Content() { return Instance().vorlinDB; }
    static Engine::Database& Saves() { return Instance().saveDB; }
};

}  // namespace Pelmar::Vorlin
