/*
 * Keeps one layout for the current settings and makes it only when a measure or a drawing asks.
 * Setters drop it through `Change`, while a new box is noticed in `Layout`, so readers must go
 * through `Layout` and not `layout_`.
 */
#include "engine/text/labels/TextBlock.hpp"

#include "engine/graphics/DrawContext.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/text/fonts/GlyphAtlas.hpp"
#include "engine/text/layout/TextLayout.hpp"

namespace Pelmar::Engine {

float TextBlock::FontSize() const {
    return settings_.autoSize ? Layout().FontSize() : settings_.fontSize;
}

void TextBlock::SetFontSize(float size) {
    Change(settings_.fontSize, size);
    if (settings_.autoSize) SetFontSizeMax(size);
}

void TextBlock::SetAutoSizeRange(float min, float max) {
    SetAutoSize(true);
    SetFontSizeMin(min);
    SetFontSizeMax(max);
}

Vec2 TextBlock::PreferredSize(Vec2 box) const {
    if (settings_.text.empty()) return {0, 0};
    TextSettings trial = settings_;
    trial.box = box;
    // An ellipsis would shorten the text to the trial box and so hide the room it needs.
    trial.overflow = TextOverflow::Overflow;
    return TextLayout(trial).Size();
}

Vec2 TextBlock::RenderedSize() const {
    return settings_.text.empty() ? Vec2{0, 0} : Layout().Size();
}

const TextLayout& TextBlock::Layout() const {
    const Vec2 box = BoxSize();
    // The box comes from a virtual call and can change without any setter here being told.
    if (!layout_ || box != settings_.box) {
        settings_.box = box;
        layout_ = TextLayout::Shared(settings_);
    }
    return *layout_;
}

void TextBlock::DrawText(DrawContext& context, const Affine& boxToWorld, Color color) const {
    if (settings_.text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    if (!context.IsVisible(boxToWorld.MapBounds(layout.InkBounds()))) return;
    Runtime::Get<GlyphAtlas>().Draw(context, layout.Quads(), boxToWorld, color);
}

}  // namespace Pelmar::Engine
