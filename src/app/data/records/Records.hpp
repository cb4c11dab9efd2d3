#pragma once

#include <memory>
#include <string>

/// The records that cache what they fetch travel as shared pointers, so that a popup and the game that it opens work on
/// the same one. Each query makes new records.
namespace Pelmar::Vorlin {

class ByNumbers;
class Creation;
class Drawing;

using ByNumbersPtr = std::shared_ptr<ByNumbers>;
using CreationPtr = std::shared_ptr<Creation>;
using DrawingPtr = std::shared_ptr<Drawing>;

/// The values are those of the save's `type` column.
enum class CreationStatus {
    COMPLETED = 0,
    PROGRESS = 1,
    /// A free creation, which is never complete.
    STATIC = 2
};

/// Names a creation without reading its progress.
struct CreationIds {
    std::string id;
    /// The picture's id.
    std::string vorlin;

    bool operator==(const CreationIds&) const = default;
};

}  // namespace Pelmar::Vorlin
