#pragma once

#include <string>

#include "pictures/content/Library.hpp"

// The files that the game reads its content from, as bytes.
namespace Pelmar::Tools::Pictures {

/// The SQLite file of pictures, colour models and categories.
[[nodiscard]] std::string ContentDatabase(const Library& library);
/// The SQLite file that a new player's save starts from, at schema version 0.
[[nodiscard]] std::string EmptySaveDatabase();
[[nodiscard]] std::string LevelsJson(const Library& library);

[[nodiscard]] std::string DrawingModelJson(const Picture& picture);
/// One character a slot: '!' for the first step, and so on.
[[nodiscard]] std::string StepMap(const Picture& picture, const ColorModel& model);
/// Such as "poire-013C,brillant-041M".
[[nodiscard]] std::string GemKeys(const ColorModel& model);

}  // namespace Pelmar::Tools::Pictures
