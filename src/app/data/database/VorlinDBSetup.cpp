// Installing, opening and migrating the two files.

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "app/data/database/BundleManagerExtensions.hpp"
#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/SaveRecovery.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/services/Service.hpp"
#include "engine/services/Store.hpp"
#include "engine/storage/Bundle.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::string_view kFirstLaunchKey = "com.pelmar.vorlin.firstLaunchDateTime";
constexpr std::string_view kReleaseDatePattern = "yyyy-MM-dd HH:mm";
constexpr double kFirstLaunchLeadSeconds = 2;
/// Released at the first launch, so that every new player finds them among the new pictures.
constexpr const char* kWelcomeDrawings[] = {"debugcreative_004", "debugbijouxtunnel_003"};

/// Opens the file, which must exist. Throws `Engine::DamagedDatabaseError` unless it is sound and has these tables.
void OpenChecked(Engine::Database& db, std::initializer_list<std::string_view> tables) {
    db.Initialize();
    if (db.QueryValue("PRAGMA quick_check(1)").As<std::string>() != "ok") {
        throw Engine::DamagedDatabaseError("its pages are corrupt");
    }
    for (const std::string_view table : tables) {
        if (db.QueryValue("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table}).IsNull()) {
            throw Engine::DamagedDatabaseError("it lacks the table " + std::string(table));
        }
    }
}

void OpenContent(Engine::Database& content) {
    OpenChecked(content, {"Drawing", "ByNumber", "VorlinCategory"});
}

bool OpenInstalledContent(Engine::Database& content) {
    if (!Engine::Files::Exists(content.WorkingPath())) return false;
    try {
        content.overwriteIfExists = false;
        OpenContent(content);
        return true;
    } catch (const Engine::DatabaseError&) {
        return false;
    }
}

void ReleaseWelcomeDrawings(Engine::Database& content) {
    const Engine::DateTime firstLaunch = Engine::DateTime::Parse(Engine::Preferences::GetString(kFirstLaunchKey))
                                             .value_or(Engine::Clock::Now().AddSeconds(-kFirstLaunchLeadSeconds));
    const std::string date = DBExtensions::GetFormattedTime(firstLaunch, kReleaseDatePattern);
    content.RunInTransaction([&] {
        for (const char* id : kWelcomeDrawings) {
            content.Execute("UPDATE Drawing SET releaseDate = ? WHERE id = ?", {date, id});
        }
    });
    Engine::Preferences::SetString(kFirstLaunchKey, date);
}

void InstallContentFromBundle(Engine::Database& content) {
    const auto file = BundleManagerExtensions::LoadBundleAsset(VorlinBundles::database, "FullDB");
    if (!file) throw std::runtime_error("the game's data is damaged: the bundle 'database' cannot be read");
    content.databaseFile = std::move(file->bytes);
    BundleManagerExtensions::UnloadBundle(VorlinBundles::database, true);
    content.overwriteIfExists = true;
    OpenContent(content);
    ReleaseWelcomeDrawings(content);
}

Routine InstallReadOnlyDb(Engine::Database& content) {
    content.workingName = VorlinDB::kContentFileName;
    const std::optional<std::string> shippedMd5 = Engine::Resources::LoadText("FullDB_md5");
    if (!shippedMd5) throw std::runtime_error("the game's data is damaged: 'FullDB_md5' is missing");

    if (PlayerProps::Database_md5() == *shippedMd5) {
        if (OpenInstalledContent(content)) {
            Log::Message("[VorlinDB] FullDB already installed");
            co_return;
        }
        // The stored sum vouches for a finished installation, so it must not stand during this one.
        PlayerProps::SetDatabase_md5("NA");
    }
    Log::Message("[VorlinDB] FullDB needs to be installed");
    auto loading = BundleManagerExtensions::LoadAsyncBundle(VorlinBundles::database);
    co_await loading;
    InstallContentFromBundle(content);
    PlayerProps::SetDatabase_md5(*shippedMd5);
}

/// Opens the file, which must exist, unless `save.databaseFile` is there to make it. Throws `NewerSaveError` when a
/// newer game wrote it, having changed nothing.
void OpenExistingSave(Engine::Database& save) {
    save.overwriteIfExists = false;
    OpenChecked(save, {"Creation", "unlocked_asset"});
    if (const int version = DBExtensions::Version(save); version > VorlinDB::kSaveVersion) {
        save.Close();
        SaveNotices::Post(SaveNotices::kNewerGame);
        // The banner's text, on the one line that the run ends with.
        std::string told = Loc::Localized(SaveNotices::kNewerGame);
        std::ranges::replace(told, '\n', ' ');
        throw NewerSaveError(fmt::format("{} (version {} of the save, where this game knows up to {})", told, version,
                                         VorlinDB::kSaveVersion));
    }
    // FULL, and also syncs the folder once the journal is gone, without which a power cut could undo the last commit.
    save.Execute("PRAGMA synchronous = EXTRA");
}

void CreateSave(Engine::Database& save) {
    std::optional<Engine::Bytes> empty = Engine::Resources::LoadBytes("SaveDB.bytes");
    if (!empty) throw std::runtime_error("the game's data is damaged: 'SaveDB.bytes' is missing");
    save.databaseFile = std::move(*empty);
    OpenExistingSave(save);
}

/// A change is tried and taken back, so that the player learns now, and not after a game, that none will be kept.
void TellIfUnwritable(Engine::Database& save) {
    try {
        save.BeginTransaction();
        DBExtensions::SetVersion(save, DBExtensions::Version(save));
        save.Rollback();
    } catch (const Engine::DatabaseError& refusal) {
        save.Rollback();
        Log::Error("The save {} cannot be written: {}", save.WorkingPath(), refusal.what());
        SaveNotices::Post(SaveNotices::ForRefusedWrite(refusal));
    }
}

/// `aside` is where the save that was found damaged now is, if one was.
void ReportRepair(const std::optional<std::string>& damage, const std::string& aside,
                  const SaveRecovery::Outcome& taken) {
    const char* extent = taken.whole ? "which are all that it held" : "which are all that could be read";
    if (damage) {
        Log::Error(
            "The save is damaged ({}). It is kept as {}, and a new one begins with {} creations and {} unlocked "
            "assets of it, {}.",
            *damage, aside, taken.creations, taken.unlockedAssets, extent);
    } else if (taken.creations + taken.unlockedAssets > 0) {
        Log::Error("The repair of {} had not ended. The save takes in {} creations and {} unlocked assets of it, {}.",
                   fmt::join(taken.taken, ", "), taken.creations, taken.unlockedAssets, extent);
    } else {
        return;
    }
    SaveNotices::Post(taken.whole ? SaveNotices::kRepaired : SaveNotices::kNotRepaired);
}

/// A damaged save is set aside and never written again. The save then takes in the rows of every save set aside whose
/// repair has not ended: the one set aside now, or one whose repair a kill cut short.
void OpenSave(Engine::Database& save) {
    save.workingName = VorlinDB::kSaveFileName;
    const std::string path = save.WorkingPath();
    std::optional<std::string> damage;
    std::string aside;
    try {
        if (Engine::Files::Exists(path)) {
            try {
                OpenExistingSave(save);
            } catch (const Engine::DamagedDatabaseError& failure) {
                damage = failure.what();
                save.Close();
                aside = SaveRecovery::SetAside(path);
            }
        }
        if (!save.IsOpen()) CreateSave(save);
    } catch (const Engine::DatabaseError& failure) {
        // A lock, a permission or the disk: the save itself may be sound.
        throw std::runtime_error(
            fmt::format("the save {} cannot be opened, and is left as it is ({})", path, failure.what()));
    }
    TellIfUnwritable(save);
    ReportRepair(damage, aside, SaveRecovery::TakeInKeptSaves(save));
}

/// Version 1 keys the unlocked assets by their id.
void ExecuteMigrationPathIfNeeded(Engine::Database& save) {
    if (DBExtensions::Version(save) != 0) return;
    try {
        save.RunInTransaction([&] {
            save.Execute(
                "CREATE TABLE tmp_unlocked_assets(asset_id TEXT NOT NULL PRIMARY KEY, asset_type INTEGER NOT NULL, "
                "date TEXT NOT NULL)");
            save.Execute(
                "INSERT OR IGNORE INTO tmp_unlocked_assets(asset_id, asset_type, date) "
                "SELECT asset_id, asset_type, date FROM UNLOCKED_ASSET");
            save.Execute("DROP TABLE UNLOCKED_ASSET");
            save.Execute("ALTER TABLE tmp_unlocked_assets RENAME TO unlocked_asset");
            save.Execute("CREATE INDEX unlocked_asset_index ON unlocked_asset(asset_type)");
        });
        DBExtensions::SetVersion(save, 1);
    } catch (const Engine::DatabaseError&) {
        // Every query also works on the old table, and the next launch tries again.
    }
}

}  // namespace

Routine VorlinDB::Setup() {
    auto installation = InstallReadOnlyDb(Content());
    co_await installation;
    OpenSave(Saves());
    ExecuteMigrationPathIfNeeded(Saves());
}

bool VorlinDB::IsHashInCache(std::string_view bundleName, std::string_view hash) {
    const auto versions = Engine::Service<Engine::IAssetDelivery>().CachedVersions(std::string(bundleName));
    return std::ranges::find(versions, hash) != versions.end();
}

}  // namespace Pelmar::Vorlin
