#pragma once

#include <string>
#include <vector>

#include "engine/database/Database.hpp"

/// What can still be read of the damaged saves kept beside the save. A damaged page of an index, or of a table, need
/// not cost the rows that lie elsewhere.
///
/// A save records, in the transaction that copies their rows into it, the kept saves that it has taken in; so a repair
/// cut short at any moment is done again in full at the next start, and one that has ended is never done again.
namespace Pelmar::Vorlin::SaveRecovery {

/// What a save took in: the numbers of rows copied, and whether they are all that the kept saves held.
struct Outcome {
    int creations = 0;
    int unlockedAssets = 0;
    /// The file names of the kept saves taken in, newest first.
    std::vector<std::string> taken;
    bool whole = true;
};

/// Moves the save at `savePath`, and the journal that it may need, to a name beside those set aside before. Gives the
/// new path. The save must be closed.
std::string SetAside(const std::string& savePath);

/// Copies into `save` every row of the creations and unlocked assets that can be read in each kept save that it has not
/// taken in yet, in their order, newest save first; a row whose id the save holds already stays as it is. The kept
/// files are left as they are. When `save` refuses the copy, as on a full disk, it is left as it was.
Outcome TakeInKeptSaves(Engine::Database& save);

}  // namespace Pelmar::Vorlin::SaveRecovery
