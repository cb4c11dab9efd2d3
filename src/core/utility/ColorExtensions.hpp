#pragma once

#include <string_view>

#include "engine/math/Color.hpp"

namespace Pelmar::Utility::ColorExtensions {

/// The colour of an HTML text such as "#F0EBEB"; white when the text is none.
Color ToColor(std::string_view colorText);

/// Logs an error when `alpha` lies outside 0 to 1, and uses it all the same.
Color WithAlpha(Color color, float alpha);

}  // namespace Pelmar::Utility::ColorExtensions
