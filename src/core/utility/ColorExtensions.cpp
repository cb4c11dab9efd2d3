/*
 * Wraps the engine's colour parsing and alpha change with a default for unreadable text and a
 * check of the range.
 */
#include "core/utility/ColorExtensions.hpp"

#include "engine/runtime/Log.hpp"

namespace Pelmar::Utility::ColorExtensions {

Color ToColor(std::string_view colorText) {
    return Color::FromHtml(colorText).value_or(Color::White());
}

Color WithAlpha(Color color, float alpha) {
    Log::Assert(alpha >= 0 && alpha <= 1, "alpha should be between 1 and 0");
    return color.WithAlpha(alpha);
}

}  // namespace Pelmar::Utility::ColorExtensions
