#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/text/fonts/Font.hpp"
#include "engine/text/layout/TextSettings.hpp"

namespace Pelmar::Engine {

struct Affine;
class DrawContext;
class TextLayout;

/// What `Label` and `WorldLabel` share: a text, its look and its measures. Every measure is current when it is read.
///
/// A new text is centred, wrapped and 17 points high, in the default font. It may hold the tags `<b>`,
/// `<color=#RRGGBB>`, `<size=80%>`, `<link="id">` and `<br>`.
class TextBlock {
public:
    const std::string& Text() const { return settings_.text; }
    void SetText(std::string text) { Change(settings_.text, std::move(text)); }
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool readsTags) { Change(settings_.richText, readsTags); }

    std::shared_ptr<Font> GetFont() const { return settings_.font ? settings_.font : Font::Default(); }
    /// Keeps the material. Null stands for the default font.
    void SetFont(std::shared_ptr<Font> font) { Change(settings_.font, std::move(font)); }
    const FontMaterial& GetFontMaterial() const { return settings_.material; }
    void SetFontMaterial(const FontMaterial& material) { Change(settings_.material, material); }

    /// With automatic sizing, the size that it chose.
    float FontSize() const;
    /// With automatic sizing, also sets the upper limit.
    void SetFontSize(float size);

    /// Automatic sizing takes the largest size between the limits at which the text fits its box with no word split.
    bool AutoSize() const { return settings_.autoSize; }
    void SetAutoSize(bool isOn) { Change(settings_.autoSize, isOn); }
    float FontSizeMin() const { return settings_.fontSizeMin; }
    void SetFontSizeMin(float size) { Change(settings_.fontSizeMin, size); }
    float FontSizeMax() const { return settings_.fontSizeMax; }
    void SetFontSizeMax(float size) { Change(settings_.fontSizeMax, size); }
    /// Switches automatic sizing on with these limits.
    void SetAutoSizeRange(float min, float max);

    TextAlignment Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAlignment alignment) { Change(settings_.alignment, alignment); }
    bool WordWrap() const { return settings_.wordWrap; }
    void SetWordWrap(bool wraps) { Change(settings_.wordWrap, wraps); }
    TextOverflow Overflow() const { return settings_.overflow; }
    void SetOverflow(TextOverflow overflow) { Change(settings_.overflow, overflow); }
    /// A share of the font's own distance between baselines.
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float share) { Change(settings_.lineSpacing, share); }

    /// The width that the text needs without wrapping; with automatic sizing, at the largest size.
    float PreferredWidth() const { return PreferredSize().x; }
    /// The height that the text needs at the box's present width.
    float PreferredHeight() const { return PreferredSize({BoxSize().x, 0}).y; }
    /// The size that the text would take in a box, automatic sizing included. A side of 0 sets no limit. An empty text
    /// needs no room at all.
    Vec2 PreferredSize(Vec2 box = {0, 0}) const;
    /// The size of the text as it is drawn now.
    Vec2 RenderedSize() const;

    /// The text as it lies in its box. The reference lasts until the text or the box changes.
    const TextLayout& Layout() const;

protected:
    TextBlock() = default;
    virtual ~TextBlock() = default;

    virtual Vec2 BoxSize() const = 0;
    /// `boxToWorld` maps the space whose origin is the box's bottom left corner.
    void DrawText(DrawContext& context, const Affine& boxToWorld, Color color) const;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        layout_.reset();
    }

    /// Its box is that of `layout_`.
    mutable TextSettings settings_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace Pelmar::Engine
