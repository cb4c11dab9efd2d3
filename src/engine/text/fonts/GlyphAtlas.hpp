#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Material.hpp"
#include "engine/math/Affine.hpp"
#include "engine/text/fonts/FontFace.hpp"
#include "engine/text/fonts/GlyphQuad.hpp"

namespace Pelmar::Engine {

class DrawContext;

/// The distance fields of the glyphs of all fonts, each made when it is first shown, and the drawing of them. Every
/// size and material is drawn from the same field with the same shader, so neighbouring texts go in one draw.
class GlyphAtlas {
public:
    static constexpr float kTexelsPerEm = 64;

    /// A glyph's field, in texels of its page.
    struct Cell {
        const Texture* page = nullptr;
        Rect bounds;
        /// The glyph's pen position on the baseline.
        Vec2 origin{0, 0};
    };

    /// Null for a glyph without ink.
    const Cell* CellOf(const FontFace& face, GlyphId glyph);

    /// `color` is the label's.
    void Draw(DrawContext& context, std::span<const GlyphQuad> quads, const Affine& toWorld, Color color);

private:
    static constexpr PixelSize kPageSize{2048, 1024};

    std::optional<Cell> Add(const DistanceField& field);

    std::map<std::pair<const FontFace*, GlyphId>, std::optional<Cell>> cells_;
    std::vector<TexturePtr> pages_;
    MaterialPtr material_;
    /// The last page is filled shelf by shelf, from the bottom.
    int shelfEnd_ = 0;
    int shelfBottom_ = 0;
    int shelfTop_ = 0;
};

}  // namespace Pelmar::Engine
