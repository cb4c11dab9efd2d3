#pragma once

#include <filesystem>
#include <vector>

#include "pictures/content/Library.hpp"

namespace Pelmar::Tools::Pictures {

/// What the sources ask for, before any gem is laid.
struct Plan {
    Library library;  ///< Without pictures.
    std::vector<Drawing> drawings;
};

/// Reads "library.json", "shared.txt" and each category's source, and grows the mandalas: those of the sources, which
/// share out the whole main pack between them, those of the calendar and those of the levels.
[[nodiscard]] Plan ReadPlan(const std::filesystem::path& folder);

}  // namespace Pelmar::Tools::Pictures
