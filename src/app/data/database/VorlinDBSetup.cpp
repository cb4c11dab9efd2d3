// Installing, opening and migrating the two files.

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "app/data/database/DBExtensions.hpp"
#include "app/data/database/SaveRecovery.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/helpers/BundleManagerExtensions.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/data/Md5.hpp"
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
/// What the installed content was like when its installation ended.
constexpr std::string_view kInstalledContentKey = "DATABASE_INSTALLED_STAMP";
constexpr std::size_t kSqliteHeaderSize = 100;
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

/// Tells at the cost of a look, whatever the size of the file, whether it has changed: any writer moves the time of its
/// last change, and SQLite counts each of its changes in the header, so that it shows even within one tick of that
/// clock. Empty when the file cannot be read.
std::string StampOf(const std::string& path) {
    const auto size = Engine::Files::Size(path);
    const auto written = Engine::Files::LastWriteTime(path);
    const auto header = Engine::Files::ReadStart(path, kSqliteHeaderSize);
    if (!size || !written || !header) return {};
    return fmt::format("{} {} {}", *size, written->SinceEpoch(), Engine::Md5(*header));
}

void RecordInstalledContent(const Engine::Database& content) {
    Engine::Preferences::SetString(kInstalledContentKey, StampOf(content.WorkingPath()));
}

/// The content is only read once installed, so one that has changed since is no longer the shipped one.
bool OpenInstalledContent(Engine::Database& content) {
    if (!Engine::Files::Exists(content.WorkingPath())) return false;
    const std::string stamp = StampOf(content.WorkingPath());
    if (stamp.empty() || stamp != Engine::Preferences::GetString(kInstalledContentKey)) return false;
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
    RecordInstalledContent(content);
    PlayerProps::SetDatabase_md5(*shippedMd5);
}

void OpenOrCreateSave(Engine::Database& save) {
    if (!Engine::Files::Exists(save.WorkingPath())) {
        std::optional<Engine::Bytes> empty = Engine::Resources::LoadBytes("SaveDB.bytes");
        if (!empty) throw std::runtime_error("the game's data is damaged: 'SaveDB.bytes' is missing");
        save.databaseFile = std::move(*empty);
    }
    OpenChecked(save, {"Creation", "unlocked_asset"});
    // FULL, and also syncs the folder once the journal is gone, without which a power cut could undo the last commit.
    save.Execute("PRAGMA synchronous = EXTRA");
}

/// Gives the new path, which no earlier damaged save has.
std::string SetSaveAside(Engine::Database& save) {
    save.Close();
    const std::string path = save.WorkingPath();
    std::string aside = path + ".damaged";
    for (int number = 2; Engine::Files::Exists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    if (Engine::Files::Exists(path + "-journal")) Engine::Files::Move(path + "-journal", aside + "-journal").OrThrow();
    Engine::Files::Move(path, aside).OrThrow();
    return aside;
}

void OpenSave(Engine::Database& save) {
    save.workingName = VorlinDB::kSaveFileName;
    try {
        OpenOrCreateSave(save);
    } catch (const Engine::DamagedDatabaseError& damage) {
        const std::string aside = SetSaveAside(save);
        OpenOrCreateSave(save);
        const SaveRecovery::Outcome recovered = SaveRecovery::CopyReadableRows(save, aside);
        Log::Error(
            "The save is damaged ({}). It is kept as {}, and a new one begins with {} creations and {} unlocked "
            "assets of it, {}.",
            damage.what(), aside, recovered.creations, recovered.unlockedAssets,
            recovered.whole ? "which are all that it held" : "which are all that could be read");
        SaveNotices::Post(recovered.whole ? SaveNotices::kRepaired : SaveNotices::kNotRepaired);
    } catch (const Engine::DatabaseError& failure) {
        // A lock, a permission or the disk: the save itself may be sound.
        throw std::runtime_error(
            fmt::format("the save {} cannot be opened, and is left as it is ({})", save.WorkingPath(), failure.what()));
    }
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

void VorlinDB::KeepInstalledContent() {
    RecordInstalledContent(Content());
}

bool VorlinDB::IsHashInCache(std::string_view bundleName, std::string_view hash) {
    const auto versions = Engine::Service<Engine::IAssetDelivery>().CachedVersions(std::string(bundleName));
    return std::ranges::find(versions, hash) != versions.end();
}

}  // namespace Pelmar::Vorlin
