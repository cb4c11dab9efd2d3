#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/Creation.hpp"
#include "app/data/records/UnlockedAsset.hpp"
#include "engine/data/Bytes.hpp"

namespace Pelmar::Vorlin {

/// The changes that the save refused, as on a full disk: the creations as the player left them, the assets that were
/// unlocked meanwhile, and the previews that could not be written. Every query of the save reads them in place of its
/// rows, so that each screen shows what the player last saw; every later save writes them first. They last as long as
/// the game runs.
class UnsavedChanges {
public:
    struct Change {
        Creation creation;
        /// Runs on the creation's row, once it has been inserted.
        void (*update)(const Creation&) = nullptr;
        /// The row is to go.
        bool deletes = false;
    };

    static UnsavedChanges& Current();

    /// Writes the changes held, and then runs `write`. When the save refuses, the failure is logged as that of
    /// `subject`, `keep` is to hold the new change, and the player is told, once. Gives whether `write` went through.
    /// A row that the table's keys refuse is no refusal of the save: its `Engine::ConstraintError` passes on.
    bool Save(std::string_view subject, const std::function<void()>& write, const std::function<void()>& keep);

    // Creations.

    /// Whether the save's row of that creation, or its lack of one, is out of date.
    bool Holds(std::string_view creationID) const { return changes_.contains(creationID); }
    /// The creation as it stands; none when it is not held or was deleted.
    const Creation* Find(std::string_view creationID) const;
    /// Those held that stand.
    std::vector<const Creation*> Standing() const;
    /// Replaces what was held of the creation.
    void Keep(Change change);
    void Forget(std::string_view creationID);

    // Unlocked assets.

    /// Oldest first. The save has none of their rows.
    std::span<const UnlockedAsset> Unlocks() const { return unlocks_; }
    bool HoldsUnlock(std::string_view assetID) const;
    /// Adds those that are not held yet.
    void KeepUnlocks(std::span<const UnlockedAsset> unlocks);

    // Previews, by the path of their file.

    /// The picture that the disk refused to hold at that path; none when the file shows what the player left.
    const Engine::Bytes* PreviewAt(std::string_view path) const;
    void KeepPreview(const std::string& path, Engine::Bytes jpeg);
    void ForgetPreview(std::string_view path);

private:
    /// Each change is forgotten once it is written.
    void WriteHeld();

    std::map<std::string, Change, std::less<>> changes_;
    std::vector<UnlockedAsset> unlocks_;
    std::map<std::string, Engine::Bytes, std::less<>> previews_;
};

}  // namespace Pelmar::Vorlin
