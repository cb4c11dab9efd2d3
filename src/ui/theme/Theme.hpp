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
