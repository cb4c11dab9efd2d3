/*
 * Keeps one change per creation id in a map, where a later change replaces the earlier one. `Find`
 * and `Standing` pass over entries marked as deleted, while `Ids` lists them too. The pointers
 * handed out lead into the map, so they hold only until their entry is replaced or forgotten.
 */
#include "app/data/database/UnsavedCreations.hpp"

#include <utility>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Vorlin {

UnsavedCreations& UnsavedCreations::Current() {
    return Engine::Runtime::Get<UnsavedCreations>();
}

const Creation* UnsavedCreations::Find(std::string_view creationID) const {
    const auto found = changes_.find(creationID);
    return found == changes_.end() || found->second.deletes ? nullptr : &found->second.creation;
}

std::vector<std::string> UnsavedCreations::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, change] : changes_) ids.push_back(id);
    return ids;
}

std::vector<const Creation*> UnsavedCreations::Standing() const {
    std::vector<const Creation*> standing;
    for (const auto& [id, change] : changes_) {
        if (!change.deletes) standing.push_back(&change.creation);
    }
    return standing;
}

void UnsavedCreations::Keep(Change change) {
    std::string id = change.creation.id;
    // The id was copied first because the creation, with its own id, moves into the map here.
    changes_.insert_or_assign(std::move(id), std::move(change));
}

void UnsavedCreations::Forget(std::string_view creationID) {
    if (const auto found = changes_.find(creationID); found != changes_.end()) changes_.erase(found);
}

}  // namespace Pelmar::Vorlin
