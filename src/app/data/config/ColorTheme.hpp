#pragma once

#include "engine/math/Color.hpp"

/// The game screen's two backgrounds, as the main config had them at the first use.
namespace Pelmar::Vorlin::ColorTheme {

Color Light();
Color Dark();
/// The colour of a button's text on `background`.
Color ButtonColor(Color background);

}  // namespace Pelmar::Vorlin::ColorTheme
