/*
 * Carries an old save from one preferences key into the database, the player's properties and the
 * preview folder. The key is the source as well as the sign that work is pending, so it is deleted
 * after everything else. A step that throws leaves it in place, and the next call runs all the
 * steps again.
 */
#include "app/data/migration/MigrationfromiOS.hpp"

#include <stdexcept>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/migration/MigrationfromiOSPayload.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Creation.hpp"
#include "engine/data/Strings.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/storage/Preferences.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr std::string_view kMigrationKey = "__migration__";

void CopyOldPreview(const std::string& source) {
    // A file named "a1_draftImage" becomes "a1.jpg", the name under which the creation "a1" looks
    // for its preview.
    const std::string name = Engine::Strings::ReplaceAll(Engine::Paths::FileName(source), "_draftImage", "") + ".jpg";
    const std::string target = Engine::Paths::Join(Creation::PreviewFolder(), name);
    if (Engine::Files::Exists(target)) return;

    // Written in one step, so that a preview which exists is a whole one.
    const auto image = Engine::Files::ReadBytes(source);
    // Throwing ends the loop before the old folder is deleted, so the files not yet copied
    // survive.
    if (!image) throw std::runtime_error(source + " cannot be read");
    Engine::Files::Write(target, *image).OrThrow();
}

void MoveOldPreviews() {
    const std::string oldFolder = Engine::Paths::Join(Engine::Paths::Persistent(), "CreamAsset");
    if (!Engine::Files::FolderExists(oldFolder)) return;
    Engine::Files::CreateFolder(Creation::PreviewFolder()).OrThrow();
    for (const std::string& file : Engine::Files::List(oldFolder)) CopyOldPreview(file);
    Engine::Files::DeleteFolder(oldFolder).OrThrow();
}

}  // namespace

void MigratefromiOSIfNeeded() {
    if (!Engine::Preferences::HasKey(kMigrationKey)) return Log::Message("No migration key. Will return");

    Log::Message("Migration key exists, we proceed with migration");
    const auto payload = MigrationfromiOSPayload::Parse(Engine::Preferences::GetString(kMigrationKey));
    Log::Message("payload ID is {}", payload.uid);
    Log::Message("num creation: {}", payload.creation.size());
    Log::Message("num unlocked asset: {}", payload.unlockedAsset.size());

    VorlinDB::UnlockAssetForMigration(payload.unlockedAsset);
    VorlinDB::AddCreationForMigration(payload.creation);
    // Without an id in the payload the player keeps the present one.
    if (!payload.uid.empty()) PlayerProps::ForceUIDUpdate(payload.uid);
    PlayerProps::SetTutoPlayed(true);
    MoveOldPreviews();

    // Any earlier and a failure in a later step could not be tried again.
    Engine::Preferences::DeleteKey(kMigrationKey);
    Log::Message("Migration done with success !!!");
}

}  // namespace Pelmar::Vorlin
