#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/records/Records.hpp"

namespace Pelmar::Vorlin {

/// One row of the library.
struct LibraryModel {
    LibraryModel(VorlinCategory rowCategory, std::span<const DrawingPtr> drawings);

    VorlinCategory category;
    std::vector<std::string> drawingIds;
    /// Of the whole category, whichever pictures the row shows.
    int numAvailableByNumbers;
};

}  // namespace Pelmar::Vorlin
