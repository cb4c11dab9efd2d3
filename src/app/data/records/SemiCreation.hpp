#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/records/Creation.hpp"

namespace Pelmar::Vorlin {

/// A day of a calendar: the free creation that the player may make of that day's picture. It is not stored.
struct SemiCreation {
    /// None until the player starts it.
    [[nodiscard]] CreationPtr TryGetCreation() const { return Creation::Get(id); }
    /// A day has no image of its own.
    std::optional<std::string> ImageURI() const { return std::nullopt; }

    /// The id that the creation takes.
    std::string id;
    std::string drawingID;
    std::vector<std::string> gemList;
};

}  // namespace Pelmar::Vorlin
