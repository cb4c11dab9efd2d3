#pragma once

namespace Pelmar::Vorlin {

/// The looks that the app's labels come in. The outlines of the script face and of the bold and medium lineal faces are
/// white, for coloured letters; the shadows and the regular face's outline are dark, and suit white letters too.
enum class FontStyle {
    ScriptLargeOutline,
    ScriptThinOutline,
    ScriptShadow,
    LinealBoldOutline,
    LinealMediumOutline,
    LinealMediumShadow,
    LinealRegularOutline,
    LinealRegularSimple,
};

inline constexpr int kFontStyleCount = static_cast<int>(FontStyle::LinealRegularSimple) + 1;

}  // namespace Pelmar::Vorlin
