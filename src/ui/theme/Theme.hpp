#pragma once

#include "engine/math/Color.hpp"

/// The look of the whole game: warm paper, soft pink accents, rounded shapes. Lengths are in points.
namespace Pelmar::UI::Theme {

inline constexpr Color kPaper = Color::Hex(0xF0EBEB);
inline constexpr Color kCard = Color::Hex(0xFFFDFC);
/// Tracks, separators and empty places.
inline constexpr Color kHollow = Color::Hex(0xE2D9DA);
inline constexpr Color kInk = Color::Hex(0x55434B);
inline constexpr Color kMutedInk = Color::Hex(0x8A7C81);
inline constexpr Color kPink = Color::Hex(0xE7769C);
inline constexpr Color kDeepPink = Color::Hex(0xEB5081);
inline constexpr Color kLightPink = Color::Hex(0xF9A3BF);
inline constexpr Color kBlush = Color::Hex(0xFBE3EA);
inline constexpr Color kGold = Color::Hex(0xF4BE55);
inline constexpr Color kGreen = Color::Hex(0x5CC295);
inline constexpr Color kAlert = Color::Hex(0xDE4A54);
inline constexpr Color kShadow = Color::Hex(0x6B3A4C, 0.2f);
/// A tab's text while another is selected.
inline constexpr Color kFadedInk = Color::Hex(0x938D8D);
inline constexpr Color kGrey = Color::Hex(0x7A7A7A);
/// A dot of a banner's pager that is not the current page.
inline constexpr Color kFadedRose = Color::Hex(0xD8C9CD);
/// The frosted panel behind the finished picture's buttons.
inline constexpr Color kGlass = Color::Hex(0xD9C4CB, 0.34f);
/// The outline of the game's messages.
inline constexpr Color kPlum = Color::Hex(0xB8396A);
/// The magic gem's button, from its top to its bottom.
inline constexpr Color kMagicLight = Color::Hex(0xC79BF5);
inline constexpr Color kMagicDeep = Color::Hex(0x8448D8);
/// The ribbon across a new picture's card.
inline constexpr Color kRibbon = Color::Hex(0xFFD978);
/// The info popup's two kinds of notice.
inline constexpr Color kInfo = Color::Hex(0x68C388);
inline constexpr Color kWarning = Color::Hex(0xFF4E30);

/// Form fields: their text and placeholder, a ticked box, and what is refused.
inline constexpr Color kFieldInk = Color::Hex(0x757575);
inline constexpr Color kFieldPlaceholder = Color::Hex(0xB0B0B0);
inline constexpr Color kFieldTicked = Color::Hex(0x69D08E);
inline constexpr Color kFieldError = Color::Hex(0xFA246E);

/// Glitter: the sparkles, the paint under the finger and a flying gem's trail, from deep gold to cream.
inline constexpr Color kDeepGlitter = Color::Hex(0xFFBE2E);
inline constexpr Color kGlitter = Color::Hex(0xFFC63C);
inline constexpr Color kLightGlitter = Color::Hex(0xFFE591);
inline constexpr Color kPaleGlitter = Color::Hex(0xFFE9A8);
inline constexpr Color kPalerGlitter = Color::Hex(0xFFEBA6);
inline constexpr Color kCream = Color::Hex(0xFFF6DC);

inline constexpr float kMargin = 16;
inline constexpr float kSmallRadius = 10;
inline constexpr float kCardRadius = 18;
inline constexpr float kPopupRadius = 28;
inline constexpr float kButtonHeight = 50;
inline constexpr float kRoundButtonSize = 44;

/// A look for a label. The size is the largest: a text shrinks rather than leave its box.
struct TextStyle {
    const char* font;
    float size;
    Color color;

    constexpr TextStyle Sized(float otherSize) const { return {font, otherSize, color}; }
    constexpr TextStyle Colored(Color otherColor) const { return {font, size, otherColor}; }
};

inline constexpr TextStyle kTitle{"Script", 36, kPink};
inline constexpr TextStyle kHeading{"LinealBold", 20, kInk};
inline constexpr TextStyle kBody{"LinealMedium", 17, kInk};
inline constexpr TextStyle kCaption{"LinealMedium", 14, kMutedInk};
inline constexpr TextStyle kButtonText{"LinealBold", 20, Color::White()};

}  // namespace Pelmar::UI::Theme
