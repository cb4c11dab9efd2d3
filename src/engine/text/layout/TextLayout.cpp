/*
 * Turns text settings into placed lines and glyphs, and answers questions about them. The
 * constructor shapes the text, has `TextFit` choose the font size and line breaks, then aligns the
 * lines in the box with y growing upwards. Carets, range rectangles and links are worked out on
 * demand from the kept lines, while the quads are built once, at the first request. `Shared` holds
 * its layouts weakly, so a layout lives as long as somebody uses it.
 */
#include "engine/text/layout/TextLayout.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/runtime/Runtime.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/GlyphAtlas.hpp"
#include "engine/text/layout/TextFit.hpp"

namespace Pelmar::Engine {
namespace {

// Room around a glyph's quad for its smoothed edge, which is half a pixel wide: enough down to 8 pixels an em.
constexpr float kSmoothingTexels = 4;
constexpr float kOverhangEms = 0.5f;

/// The layouts that some label still uses.
class SharedLayouts {
public:
    // The sweep has to come before the lookup, as erasing could leave `entry` dangling. A new
    // entry and an expired one both lock to null, so both get a fresh layout.
    std::shared_ptr<const TextLayout> Get(const TextSettings& settings) {
        if (layouts_.size() >= sweepAt_) Sweep();
        std::weak_ptr<const TextLayout>& entry = layouts_[settings];
        std::shared_ptr<const TextLayout> layout = entry.lock();
        if (!layout) entry = layout = std::make_shared<const TextLayout>(settings);
        return layout;
    }

private:
    static constexpr std::size_t kSweepInterval = 256;

    // Hashing the text alone suffices: equal settings have equal texts, and `operator==` separates
    // those that differ in anything else.
    struct ByText {
        std::size_t operator()(const TextSettings& settings) const { return std::hash<std::string>{}(settings.text); }
    };

    void Sweep() {
        std::erase_if(layouts_, [](const auto& entry) { return entry.second.expired(); });
        // Counting on from the survivors spaces the sweeps out: if 100 are left, the next waits
        // for 356 entries.
        sweepAt_ = layouts_.size() + kSweepInterval;
    }

    std::unordered_map<TextSettings, std::weak_ptr<const TextLayout>, ByText> layouts_;
    std::size_t sweepAt_ = kSweepInterval;
};

const Font& FontOf(const TextSettings& settings) {
    const std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
    if (!font) throw std::runtime_error("A text cannot be laid out without the default font");
    return *font;
}

/// The shares of the box's free width and height that lie left of the text and below it.
Vec2 SharesOf(TextAlignment alignment) {
    // Relies on `TextAlignment` running row by row from the top: `BottomLeft` is 6, so column 0
    // and row 2 give the shares 0 and 0.
    constexpr int kColumns = 3;
    const int index = static_cast<int>(alignment);
    const int column = index % kColumns, row = index / kColumns;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Shared(const TextSettings& settings) {
    return Runtime::Get<SharedLayouts>().Get(settings);
}

TextLayout::TextLayout(const TextSettings& settings)
    : text_(settings.richText ? StyledText::Parse(settings.text) : StyledText::Plain(settings.text), FontOf(settings)),
      material_(settings.material) {
    const Font& font = FontOf(settings);
    const FontFace& face = font.Face();
    const ShapedText ellipsis(StyledText::Plain(settings.overflow == TextOverflow::Ellipsis ? "…" : ""), font);
    const TextFit fit(text_, settings, face, ellipsis.XAt(ellipsis.Length()));
    fontSize_ = fit.FontSize();
    size_.y = fit.Height() * fontSize_;

    const Vec2 shares = SharesOf(settings.alignment);
    // The text's upper edge. A centred text 40 high in a box 100 high has 60 to spare, so its top
    // lies at 30 + 40 = 70.
    const float top = (settings.box.y - size_.y) * shares.y + size_.y;
    for (const TextFit::Line& fitted : fit.Lines()) {
        const float width = fitted.width * fontSize_;
        const float em = fitted.scale * fontSize_;
        const Vec2 origin{(settings.box.x - width) * shares.x, top - fitted.depth * fontSize_};
        const Rect bounds{origin.x, origin.y - face.Descent() * em, width, (face.Ascent() + face.Descent()) * em};
        // Where two lines meet without a gap, `LineAt` gives the shared place to the later one.
        // The earlier line's last place therefore steps back to the start of its last character,
        // which may span several code points.
        if (!lines_.empty() && lines_.back().end == fitted.first) {
            std::size_t& last = lines_.back().lastPlace;
            do --last;
            while (!text_.IsCharacterStart(last));
        }
        const Line& line = lines_.emplace_back(Line{fitted.first, fitted.end, bounds, fitted.end});
        size_.x = std::max(size_.x, width);
        PlaceGlyphs(text_, line.first, line.end, origin);
        if (fitted.endsInEllipsis) PlaceGlyphs(ellipsis, 0, ellipsis.Length(), {XAt(line, line.end), origin.y});
    }
    const Vec2 corner = (settings.box - size_) * shares;
    inkBounds_ = Insets::All(-kOverhangEms * fontSize_).Shrink(Rect::FromCorners(corner, corner + size_));
}

// With lines starting at 0, 5 and 9, the places 5 and 7 give the second line, and 20 gives the
// last.
const TextLayout::Line& TextLayout::LineAt(std::size_t place) const {
    return *std::prev(std::ranges::upper_bound(lines_, place, {}, &Line::first));
}

Rect TextLayout::CaretAt(std::size_t place) const {
    const Line& line = LineAt(place);
    // A place after the line's end that belongs to no later line shows its caret at that end.
    return {XAt(line, std::min(place, line.end)), line.bounds.y, 0, line.bounds.height};
}

std::size_t TextLayout::PlaceNearest(Vec2 point) const {
    // Lines run from top to bottom, so the first whose lower edge is not above the point is taken.
    // The last line stays out of the search because its iterator is also the result when nothing
    // matches.
    const auto line = std::find_if(lines_.begin(), std::prev(lines_.end()),
                                   [&](const Line& candidate) { return point.y >= candidate.bounds.y; });
    const auto distance = [&](std::size_t place) { return std::abs(XAt(*line, place) - point.x); };
    std::size_t nearest = line->first;
    for (std::size_t place = line->first; place <= line->lastPlace; ++place) {
        if (text_.IsCharacterStart(place) && distance(place) < distance(nearest)) nearest = place;
    }
    return nearest;
}

std::vector<Rect> TextLayout::RangeBounds(std::size_t first, std::size_t end) const {
    std::vector<Rect> bounds;
    for (const Line& line : lines_) {
        const std::size_t from = std::max(first, line.first);
        const std::size_t to = std::min(end, line.end);
        if (from >= to) continue;
        bounds.push_back(Rect::FromCorners({XAt(line, from), line.bounds.y}, {XAt(line, to), line.bounds.Max().y}));
    }
    return bounds;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    std::size_t first = 0;
    // A run stores its end but not its start, which is carried over from the run before. Testing
    // line by line keeps a wrapped link from answering beside its text.
    for (const StyledText::Run& run : text_.Text().runs) {
        const auto holdsPoint = [&](const Rect& bounds) { return bounds.Contains(point); };
        if (run.style.link && std::ranges::any_of(RangeBounds(first, run.end), holdsPoint)) return run.style.link;
        first = run.end;
    }
    return std::nullopt;
}

const std::vector<GlyphQuad>& TextLayout::Quads() const {
    if (quads_) return *quads_;
    // Must exist before `AddQuads` runs, which appends to it.
    quads_.emplace();
    // Each coat covers the whole text before the next begins, or a letter's outline would cut into its neighbour.
    const float outer = material_.weight + material_.outlineWidth;
    if (material_.shadowColor.a > 0) {
        AddQuads({material_.shadowColor, outer, material_.shadowSoftness, material_.shadowOffset});
    }
    if (material_.outlineWidth > 0) AddQuads({.color = material_.outlineColor, .growth = outer});
    AddQuads({.growth = material_.weight});
    return *quads_;
}

void TextLayout::PlaceGlyphs(const ShapedText& text, std::size_t first, std::size_t end, Vec2 origin) {
    for (const ShapedText::Glyph& glyph : text.Glyphs(first, end)) {
        const TextStyle& style = text.StyleAt(glyph.cluster);
        // Glyph origins count from the start of the whole text, so the x of `first` is subtracted.
        // Positions scale by the font size alone; the style's scale affects the glyph's size.
        const Vec2 position = origin + (glyph.origin - Vec2{text.XAt(first), 0}) * fontSize_;
        glyphs_.push_back({glyph.face, glyph.id, position, fontSize_ * style.scale, style.color, style.bold});
    }
}

float TextLayout::XAt(const Line& line, std::size_t place) const {
    return line.bounds.x + (text_.XAt(place) - text_.XAt(line.first)) * fontSize_;
}

void TextLayout::AddQuads(const Coat& coat) const {
    constexpr float kEm = GlyphAtlas::kTexelsPerEm;
    GlyphAtlas& atlas = Runtime::Get<GlyphAtlas>();
    for (const PlacedGlyph& glyph : glyphs_) {
        const GlyphAtlas::Cell* cell = atlas.CellOf(*glyph.face, glyph.id);
        if (!cell) continue;
        // The coat's colour wins over the glyph's own. With neither, the quad is white and marked
        // as tinted.
        const std::optional<Color> color = coat.color ? coat.color : glyph.color;
        GlyphQuad quad{.page = cell->page,
                       .growth = (coat.growth + (glyph.bold ? ShapedText::kBoldWeight : 0)) * kEm,
                       .softness = coat.softness * kEm,
                       .color = color.value_or(Color::White()),
                       .tinted = !color,
                       .isDressing = coat.color.has_value()};
        // The quad covers only as much of the field as this coat needs, and never its last texel.
        const float reach = quad.growth + quad.softness / 2 + kSmoothingTexels;
        // A longer reach cuts less from the cell, but one texel still goes from each side when the
        // reach exceeds the spread.
        quad.source = Insets::All(std::max(DistanceField::kSpread - reach, 1.f)).Shrink(cell->bounds);
        const auto place = [&](Vec2 texel) {
            return glyph.origin + ((texel - cell->origin) / kEm + coat.offset) * glyph.size;
        };
        quad.bounds = Rect::FromCorners(place(quad.source.Min()), place(quad.source.Max()));
        quads_->push_back(quad);
    }
}

}  // namespace Pelmar::Engine
