#pragma once

#include <string_view>

#include "app/data/fonts/FontStyle.hpp"

namespace Pelmar::Engine {
class TextBlock;
}

namespace Pelmar::UI {
class PelmarButton;
}

namespace Pelmar::Vorlin {

/// Gives a label a style, and the text of a localisation key. Both namespaces are inline.
inline namespace TextExtensions {

void SetLocalizedContent(Engine::TextBlock& label, FontStyle style);
void SetLocalizedContent(Engine::TextBlock& label, std::string_view key, FontStyle style);

}  // namespace TextExtensions

/// The same for a button's label; the button measures itself again at its next layout.
inline namespace PelmarButtonExtensions {

void SetLocalizedContent(UI::PelmarButton& button, FontStyle style);
void SetLocalizedContent(UI::PelmarButton& button, std::string_view key);
void SetLocalizedContent(UI::PelmarButton& button, std::string_view key, FontStyle style);

}  // namespace PelmarButtonExtensions
}  // namespace Pelmar::Vorlin
