#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {

class Texture;

/// One coat of one glyph, ready to be drawn from the glyph atlas.
struct GlyphQuad {
    Rect bounds;
    const Texture* page = nullptr;
    /// The part of the page, in texels.
    Rect source;
    /// How far beyond the glyph's edge the coat reaches, and the width of its fade, in texels.
    float growth = 0;
    float softness = 0;
    Color color;
    /// The coat is multiplied by the label's whole colour, and otherwise by its alpha alone.
    bool tinted = true;
    /// An outline or a shadow.
    bool isDressing = false;

    Color ColorIn(Color label) const { return tinted ? color * label : color.WithAlpha(color.a * label.a); }
};

}  // namespace Pelmar::Engine
