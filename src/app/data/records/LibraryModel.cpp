/*
 * Builds a library row by copying the ids of its pictures and counting the colour models of its
 * category.
 */
#include "app/data/records/LibraryModel.hpp"

#include <utility>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/Drawing.hpp"

namespace Pelmar::Vorlin {

// `category` is declared before the count, so it is already set when the query reads it;
// `rowCategory` has been moved from by then.
LibraryModel::LibraryModel(VorlinCategory rowCategory, std::span<const DrawingPtr> drawings)
    : category(std::move(rowCategory)), numAvailableByNumbers(VorlinDB::NumByNumbersAvailableForCategory(category)) {
    drawingIds.reserve(drawings.size());
    for (const DrawingPtr& drawing : drawings) drawingIds.push_back(drawing->id);
}

}  // namespace Pelmar::Vorlin
