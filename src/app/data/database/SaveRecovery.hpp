#pragma once

#include <string>

#include "engine/database/Database.hpp"

/// What can still be read of a damaged save. A damaged page of an index, or of a table, need not cost the rows that lie
/// elsewhere.
namespace Pelmar::Vorlin::SaveRecovery {

/// The numbers of rows copied, and whether they are all that the damaged save held.
struct Outcome {
    int creations = 0;
    int unlockedAssets = 0;
    bool whole = true;
};

/// Copies into `save` every row of the creations and unlocked assets that can be read in the damaged save at
/// `damagedPath`, in their order, without their indexes. The damaged file and its journal are left as they are.
Outcome CopyReadableRows(Engine::Database& save, const std::string& damagedPath);

}  // namespace Pelmar::Vorlin::SaveRecovery
