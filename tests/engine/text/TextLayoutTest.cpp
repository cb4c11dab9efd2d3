/*
 * Checks the text layout without any scene: line breaks, kerning, alignment, automatic sizing,
 * ellipsis, markup, links, caret places and shared layouts. Each test builds a layout from
 * settings and reads back its lines, quads or positions. Places count code points after the markup
 * is removed.
 */
#include <gmock/gmock.h>

#include "engine/text/layout/TextLayout.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public Testing::RuntimeTest {
protected:
    // Expected widths are measured with the layout itself, so the tests don't hold figures of a
    // certain font.
    static float WidthOf(std::string text) { return TextLayout({.text = std::move(text)}).Size().x; }

    // Gives the place of the first character of each line when the text is wrapped to the width.
    static std::vector<std::size_t> LineStarts(std::string text, float width) {
        const TextLayout layout({.text = std::move(text), .box = {width, 0}});
        std::vector<std::size_t> starts;
        for (const TextLayout::Line& line : layout.Lines()) starts.push_back(line.first);
        return starts;
    }
};

TEST_F(TextLayoutTest, LinesBreakWhereUnicodeAllows) {
    // The space after "two" does not count towards the width, so "one two" fits exactly and
    // "three" starts at 8. One unit less pushes "two" down to a line starting at 4.
    EXPECT_THAT(LineStarts("one two three", WidthOf("one two")), ElementsAre(0, 8));
    EXPECT_THAT(LineStarts("one two three", WidthOf("one two") - 1), ElementsAre(0, 4, 8));
    EXPECT_THAT(LineStarts("arc-en-ciel", WidthOf("arc-en-ci")), ElementsAre(0, 7));
    // No break is allowed between the space and the "!", so "bien !" moves down as a whole and the
    // second line starts at 5.
    EXPECT_THAT(LineStarts("très bien !", WidthOf("très bien")), ElementsAre(0, 5));
    // The tag counts as one character, at place 4, and a break at the very end still opens an
    // empty line at 5.
    EXPECT_THAT(LineStarts("a\n\nb<br>", 0), ElementsAre(0, 2, 3, 5));
    // A word wider than the box breaks between characters. The next case shows that an accent
    // stays with its letter even when one letter is already too wide.
    EXPECT_THAT(LineStarts("mmmmm", WidthOf("mm")), ElementsAre(0, 2, 4));
    EXPECT_THAT(LineStarts("e\u0301e\u0301", 1), ElementsAre(0, 2));
    EXPECT_THAT(LineStarts("", 1), ElementsAre(0));
}

TEST_F(TextLayoutTest, PairsAreKerned) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.2f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsBox) {
    const auto boundsOf = [](TextAlignment alignment) {
        // The two spaces at the end must not count in the bounds, or the centred and right-aligned
        // text would stand too far left.
        return TextLayout({.text = "gem  ", .box = {200, 100}, .alignment = alignment}).Lines()[0].bounds;
    };
    EXPECT_NEAR(Distance(boundsOf(TextAlignment::Center).Center(), {100, 50}), 0, 1e-3);
    EXPECT_NEAR(Distance(boundsOf(TextAlignment::TopRight).Max(), {200, 100}), 0, 1e-3);
    EXPECT_NEAR(Distance(boundsOf(TextAlignment::BottomLeft).Min(), {0, 0}), 0, 1e-3);
    EXPECT_FLOAT_EQ(boundsOf(TextAlignment::Left).width, WidthOf("gem"));
}

TEST_F(TextLayoutTest, AutomaticSizingTakesTheLargestSizeThatSplitsNoWord) {
    TextSettings settings{.text = "Congratulations", .box = {100, 300}, .fontSizeMax = 10000, .autoSize = true};
    const TextLayout fitted(settings);
    EXPECT_EQ(fitted.Lines().size(), 1u);
    // The fitted width may fall a little short of the box's 100, as the size need not be found
    // exactly.
    EXPECT_NEAR(fitted.Size().x, 99.7f, 0.35f);

    // Fitting into the fitted size must give the same size again, so that repeated fitting doesn't
    // shrink the text.
    settings.box = fitted.Size();
    EXPECT_EQ(TextLayout(settings).FontSize(), fitted.FontSize());
    settings.fontSizeMax = 9;
    EXPECT_EQ(TextLayout(settings).FontSize(), 9);
    // The minimum holds even where the box is too narrow for the word at that size.
    settings.fontSizeMin = 30;
    settings.fontSizeMax = 40;
    EXPECT_EQ(TextLayout(settings).FontSize(), 30);
}

TEST_F(TextLayoutTest, AnEllipsisEndsWhatTheBoxCannotHold) {
    TextSettings settings{
        .text = "one two three four five six seven", .box = {90, 45}, .overflow = TextOverflow::Ellipsis};
    for (const bool wraps : {true, false}) {
        settings.wordWrap = wraps;
        const TextLayout layout(settings);
        EXPECT_EQ(layout.Lines().size(), wraps ? 2u : 1u);
        EXPECT_LE(layout.Size().x, 90);
        // Equal source rectangles mean the same glyph, so the last quad drawn is the ellipsis.
        EXPECT_EQ(layout.Quads().back().source, TextLayout({.text = "…"}).Quads().back().source);
    }
}

TEST_F(TextLayoutTest, OnlyKnownWellFormedTagsAreMarkup) {
    // Tags need not nest: the bold ends before the colour opened inside it, so the runs are a,
    // bold b, bold red c, red d and half-size e. The size is never closed and lasts to the end.
    const StyledText text = StyledText::Parse("a<b>b<color=#FF0000>c</b>d</color><size=50%>e");
    EXPECT_EQ(text.codePoints, U"abcde");
    ASSERT_EQ(text.runs.size(), 5u);
    EXPECT_TRUE(text.runs[2].style.bold);
    EXPECT_FALSE(text.runs[3].style.bold);
    EXPECT_EQ(text.runs[3].style.color, Color::Hex(0xFF0000));
    EXPECT_EQ(text.runs[4].style.scale, 0.5f);

    // Unknown or malformed tags, and a closing tag with nothing open, stay in the text as written.
    EXPECT_EQ(StyledText::Parse("1 < 2 <3 <x> </b> <color=no> <size=> <").codePoints,
              U"1 < 2 <3 <x> </b> <color=no> <size=> <");
}

TEST_F(TextLayoutTest, ALinkIsFoundOnEachOfItsLines) {
    const TextLayout layout({.text = "Read <link=\"terms\">our\nterms</link> now", .box = {200, 100}});
    const auto linkAfter = [&](std::size_t place) {
        // One unit right of the caret lies within the character that follows it. Without the tags
        // the link covers places 5 to 13, so 12 is on its second line and 15 is the "n" of "now".
        return layout.LinkAt(layout.CaretAt(place).Center() + Vec2{1, 0});
    };
    EXPECT_EQ(linkAfter(2), std::nullopt);
    EXPECT_EQ(linkAfter(5), "terms");
    EXPECT_EQ(linkAfter(12), "terms");
    EXPECT_EQ(linkAfter(15), std::nullopt);
}

TEST_F(TextLayoutTest, EveryCaretPlaceIsFoundAgainFromItsPosition) {
    // The text has 23 characters, so place 23 is its end. The narrow box adds wrapped lines to the
    // empty one, and "fi" and "ffi" are letters that fonts often join, yet each place needs a
    // position of its own.
    const TextLayout layout({.text = "fine office gems\n\nЖ end", .box = {70, 200}});
    for (std::size_t place = 0; place <= 23; ++place) {
        EXPECT_EQ(layout.PlaceNearest(layout.CaretAt(place).Center()), place);
    }
}

TEST_F(TextLayoutTest, EqualTextsShareOneLayout) {
    const auto first = TextLayout::Shared({.text = "12"});
    EXPECT_EQ(TextLayout::Shared({.text = "12"}), first);
    // A differing font size alone must lead to another layout.
    EXPECT_NE(TextLayout::Shared({.text = "12", .fontSize = 30}), first);
}

}  // namespace
}  // namespace Pelmar::Engine
