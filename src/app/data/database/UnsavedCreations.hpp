#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/records/Creation.hpp"

namespace Pelmar::Vorlin {

/// The creations whose last change the save refused, as on a full disk, as the player left them. Every query of the
/// save's creations reads them in place of their rows, so that each screen shows what the player last saw; every later
/// save of a creation writes them first (`Creation`). They last as long as the game runs.
class UnsavedCreations {
public:
    struct Change {
        Creation creation;
        /// Runs on the creation's row, once it has been inserted.
        void (*update)(const Creation&) = nullptr;
        /// The row is to go.
        bool deletes = false;
    };

    static UnsavedCreations& Current();

    /// Whether the save's row of that creation, or its lack of one, is out of date.
    bool Holds(std::string_view creationID) const { return changes_.contains(creationID); }
    /// The creation as it stands; none when it is not held or was deleted.
    const Creation* Find(std::string_view creationID) const;
    /// Those held, deleted ones included.
    std::vector<std::string> Ids() const;
    /// Those held that stand.
    std::vector<const Creation*> Standing() const;

    /// Replaces what was held of the creation.
    void Keep(Change change);
    void Forget(std::string_view creationID);
    /// The one to write first; none when every change is saved.
    Change* First() { return changes_.empty() ? nullptr : &changes_.begin()->second; }

private:
    std::map<std::string, Change, std::less<>> changes_;
};

}  // namespace Pelmar::Vorlin
