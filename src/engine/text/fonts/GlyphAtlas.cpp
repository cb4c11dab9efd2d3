/*
 * Makes each glyph's distance field once, packs it into shared grey pages and draws quads that
 * sample them. `CellOf` has `Add` upload a glyph at its first request. `Draw` does no lookup,
 * since the quads carry their page and source. What differs between quads travels with each
 * rectangle, so one material serves them all.
 */
#include "engine/text/fonts/GlyphAtlas.hpp"

#include <algorithm>

#include "engine/graphics/DrawContext.hpp"

namespace Pelmar::Engine {
namespace {

// Below this size an outline cannot be seen, and would double the cost of a large board's numbers.
constexpr float kLeastDressedPixelsPerEm = 7;

/// The slope and the offset with which the shader turns a sample of the field into coverage.
Vec4 CoverageRamp(const GlyphQuad& quad, float texelsPerPixel) {
    constexpr float kRange = 2 * DistanceField::kSpread;
    // The ramp must reach zero within the field, or a tiny glyph would show its whole quad.
    const float width = std::min(texelsPerPixel + quad.softness, std::max(kRange - 2 * quad.growth, 1.f));
    // For a distance d inside the edge, in texels, coverage is (d + growth) / width + 0.5. A
    // sample of 0 means d = -kSpread, which gives no coverage as long as width is at most kRange -
    // 2 * growth.
    return {kRange / width, (quad.growth - DistanceField::kSpread) / width + 0.5f, 0, 0};
}

}  // namespace

const GlyphAtlas::Cell* GlyphAtlas::CellOf(const FontFace& face, GlyphId glyph) {
    const auto [entry, isNew] = cells_.try_emplace({&face, glyph});
    // A glyph without ink keeps an empty entry, so it is not tried again. Map nodes stay put, so
    // returned pointers survive later insertions.
    if (isNew) entry->second = Add(DistanceField::Of(face.OutlineOf(glyph, kTexelsPerEm)));
    return entry->second ? &*entry->second : nullptr;
}

void GlyphAtlas::Draw(DrawContext& context, std::span<const GlyphQuad> quads, const Affine& toWorld, Color color) {
    if (!material_) material_ = Material::Create("Text");
    const float worldScale = std::sqrt(Length(toWorld.xAxis) * Length(toWorld.yAxis));
    const Vec2 pageSize = kPageSize.ToVec2();
    for (const GlyphQuad& quad : quads) {
        const float pixels = quad.bounds.width * worldScale / context.PixelWorldSize();
        // Also skips a NaN, and keeps the division below from meeting zero.
        if (!(pixels > 0)) continue;
        const float texelsPerPixel = quad.source.width / pixels;
        // Above 64 / 7, about 9.1 texels per pixel, an em covers fewer than 7 pixels.
        if (quad.isDressing && texelsPerPixel > kTexelsPerEm / kLeastDressedPixelsPerEm) continue;
        const Rect uv = Rect::FromCorners(quad.source.Min() / pageSize, quad.source.Max() / pageSize);
        context.AddRect({quad.page, material_.get()}, toWorld, quad.bounds, quad.ColorIn(color), uv,
                        CoverageRamp(quad, texelsPerPixel));
    }
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Add(const DistanceField& field) {
    if (field.texels.empty() || field.width > kPageSize.width || field.height > kPageSize.height) return std::nullopt;
    // The shelf must change before the page is tested, as the height is measured from the new
    // shelf's bottom.
    if (shelfEnd_ + field.width > kPageSize.width) {
        shelfEnd_ = 0;
        shelfBottom_ = shelfTop_;
    }
    if (pages_.empty() || shelfBottom_ + field.height > kPageSize.height) {
        pages_.push_back(Texture::Create(Bitmap(kPageSize.width, kPageSize.height, PixelFormat::Gray)));
        shelfEnd_ = shelfBottom_ = shelfTop_ = 0;
    }

    Bitmap patch(field.width, field.height, PixelFormat::Gray);
    std::ranges::copy(field.texels, patch.Bytes().begin());
    pages_.back()->Update(shelfEnd_, shelfBottom_, std::move(patch));

    const Vec2 corner(shelfEnd_, shelfBottom_);
    shelfEnd_ += field.width;
    shelfTop_ = std::max(shelfTop_, shelfBottom_ + field.height);
    // With the corner at (100, 0) and left and bottom at -8, the pen position is (108, 8).
    return Cell{.page = pages_.back().get(),
                .bounds = Rect::FromCorners(corner, corner + Vec2(field.width, field.height)),
                .origin = corner - Vec2(field.left, field.bottom)};
}

}  // namespace Pelmar::Engine
