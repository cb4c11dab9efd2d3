/*
 * Refused changes wait here in memory: creations by id, unlocks in a list, previews by path.
 * `Save` replays them before it runs the caller's write, and a database refusal in either step
 * hands the new change to the caller's `keep`. The lookups return pointers into the maps, which
 * hold until that entry is replaced or forgotten.
 */
#include "app/data/database/UnsavedChanges.hpp"

#include <algorithm>
#include <utility>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "engine/database/Database.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Files.hpp"

namespace Pelmar::Vorlin {

UnsavedChanges& UnsavedChanges::Current() {
    return Engine::Runtime::Get<UnsavedChanges>();
}

bool UnsavedChanges::Save(std::string_view subject, const std::function<void()>& write,
                          const std::function<void()>& keep) {
    try {
        // When a held change is refused again, `write` does not run, so a newer change cannot
        // reach the save ahead of an older one.
        WriteHeld();
        write();
        SaveNotices::RearmRefusedWrites();
        return true;
    } catch (const Engine::ConstraintError&) {
        throw;
    } catch (const Engine::DatabaseError& failure) {
        Log::Error("{} could not be saved: {}", subject, failure.what());
        keep();
        SaveNotices::Post(SaveNotices::ForRefusedWrite(failure));
        return false;
    }
}

void UnsavedChanges::WriteHeld() {
    while (!changes_.empty()) {
        const auto first = changes_.begin();
        first->second.creation.Write(first->second.update);
        // Erased only after the write has returned: if the second of three is refused, the first
        // is gone and the other two stay held.
        changes_.erase(first);
    }
    if (!unlocks_.empty()) {
        VorlinDB::InsertUnlockedAssets(unlocks_);
        unlocks_.clear();
    }
    // The save took a write, so the disk may take the previews again.
    std::erase_if(previews_, [](const auto& preview) {
        // A file that is refused again just stays held; the other previews are still tried.
        return static_cast<bool>(Engine::Files::Write(preview.first, preview.second));
    });
}

const Creation* UnsavedChanges::Find(std::string_view creationID) const {
    const auto found = changes_.find(creationID);
    return found == changes_.end() || found->second.deletes ? nullptr : &found->second.creation;
}

std::vector<const Creation*> UnsavedChanges::Standing() const {
    std::vector<const Creation*> standing;
    for (const auto& [id, change] : changes_) {
        if (!change.deletes) standing.push_back(&change.creation);
    }
    return standing;
}

void UnsavedChanges::Keep(Change change) {
    // Copied, not moved, since the stored creation keeps its own id.
    std::string id = change.creation.id;
    changes_.insert_or_assign(std::move(id), std::move(change));
}

void UnsavedChanges::Forget(std::string_view creationID) {
    if (const auto found = changes_.find(creationID); found != changes_.end()) changes_.erase(found);
}

bool UnsavedChanges::HoldsUnlock(std::string_view assetID) const {
    return std::ranges::find(unlocks_, assetID, &UnlockedAsset::asset_id) != unlocks_.end();
}

void UnsavedChanges::KeepUnlocks(std::span<const UnlockedAsset> unlocks) {
    for (const UnlockedAsset& unlock : unlocks) {
        // The list grows while it is checked, so a repeat within `unlocks` is dropped too: a, a, b
        // adds a and b.
        if (!HoldsUnlock(unlock.asset_id)) unlocks_.push_back(unlock);
    }
}

const Engine::Bytes* UnsavedChanges::PreviewAt(std::string_view path) const {
    const auto found = previews_.find(path);
    return found == previews_.end() ? nullptr : &found->second;
}

void UnsavedChanges::KeepPreview(const std::string& path, Engine::Bytes jpeg) {
    previews_.insert_or_assign(path, std::move(jpeg));
}

void UnsavedChanges::ForgetPreview(std::string_view path) {
    if (const auto found = previews_.find(path); found != previews_.end()) previews_.erase(found);
}

}  // namespace Pelmar::Vorlin
