/*
 * Renders labels and reads the screen back to check edges, outlines, shadows and transparency, and
 * also checks measured sizes and the number of draw commands. The picture tests reduce one row of
 * pixels to the order of its colours, so they don't depend on exact glyph positions.
 */
#include "engine/text/TextSceneTest.hpp"
#include "engine/text/labels/WorldLabel.hpp"

namespace Pelmar::Engine {
namespace {

using Testing::LooksLike;

class LabelTest : public Testing::TextSceneTest {
protected:
    /// The colours met from left to right through the middle of the screen, and how many pixels blend two of them.
    struct Scan {
        std::vector<Color32> bands;
        int blended = 0;
    };

    // Walks the row at half height. A pixel that looks like a palette colour joins or starts a
    // band, and any other pixel counts as blended. White, white, grey, black gives the bands white
    // and black with one blended pixel. The first matching colour wins, so the palette's colours
    // must be easy to tell apart.
    Scan ScanAcross(const std::vector<Color32>& palette) {
        const Bitmap& picture = Screenshot();
        Scan scan;
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, picture.Height() / 2);
            const auto known =
                std::ranges::find_if(palette, [&](Color32 color) { return LooksLike(color).Matches(pixel); });
            if (known == palette.end()) {
                ++scan.blended;
            } else if (scan.bands.empty() || scan.bands.back() != *known) {
                scan.bands.push_back(*known);
            }
        }
        return scan;
    }

    const Color32 white = Color::White();
    const Color32 black = Color::Black();
};

TEST_F(LabelTest, EdgesStayOnePixelWideAtAnyZoom) {
    Label& label = AddLabel(canvas, "I", {0, 0}, {50, 50});
    for (const float zoom : {2.f, 10.f, 100.f}) {
        label.GetTransform().SetLocalScale(zoom);
        const Scan scan = ScanAcross({white, black});
        EXPECT_THAT(scan.bands, testing::ElementsAre(white, black, white)) << zoom;
        // The stem of the "I" has two edges, and each may blend one pixel at most, whatever the
        // zoom.
        EXPECT_LE(scan.blended, 2) << zoom;
    }
}

TEST_F(LabelTest, OutlineAndShadowKeepTheirColoursBehindTheLetters) {
    const Color red = Color::Hex(0xFF0000);
    const Color blue = Color::Hex(0x0000FF);
    Label& label = AddLabel(canvas, "I", {0, 0}, {300, 300});
    label.SetFontSize(200);
    // The shadow moves right by twice the outline's width, so blue shows only beyond the right
    // outline, while on the left the letter and its outline cover it.
    label.SetFontMaterial({.outlineWidth = 0.05f, .outlineColor = red, .shadowColor = blue, .shadowOffset = {0.1f, 0}});
    EXPECT_THAT(ScanAcross({white, black, red, blue}).bands, testing::ElementsAre(white, red, black, red, blue, white));
    // The label's alpha must fade the outline and shadow too, though they have colours of their
    // own.
    label.SetAlpha(0);
    EXPECT_THAT(ScanAcross({white, black, red, blue}).bands, testing::ElementsAre(white));
}

TEST_F(LabelTest, MeasuresFollowTheTextAndTheRectangleAtOnce) {
    Label& label = AddLabel(canvas, "", {0, 0}, {300, 20});
    EXPECT_EQ(label.PreferredSize(), Vec2(0, 0));
    label.SetText("paint by numbers");
    const Vec2 oneLine = label.PreferredSize();
    EXPECT_EQ(label.PreferredHeight(), oneLine.y);

    // One unit too narrow for the line, so the text wraps into two. The preferred width stays that
    // of the unwrapped text.
    label.GetLayoutRect().SetWidth(oneLine.x - 1);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 2 * oneLine.y);
    EXPECT_EQ(label.PreferredWidth(), oneLine.x);

    label.SetAutoSizeRange(0, 10000);
    label.GetLayoutRect().SetSize({300, 25});
    EXPECT_NEAR(label.FontSize(), 20, 0.05f);
    // An explicit size takes the place of the automatic one, or this would still read about 20.
    label.SetFontSize(12);
    EXPECT_EQ(label.FontSize(), 12);
}

TEST_F(LabelTest, AThousandWorldLabelsGoInOneDraw) {
    for (int i = 0; i < 1000; ++i) {
        auto& number = SceneObject::Create("Number").AddComponent<WorldLabel>();
        // The labels form 25 columns, from x -170 to 166, and 40 rows, from y -400 to 380. They
        // differ in text, place and alpha, and none of these may split the draw.
        number.GetTransform().SetPosition({i % 25 * 14 - 170, i / 25 * 20 - 400});
        number.SetText(std::to_string(i % 30));
        number.SetColor(Color::Black().WithAlpha(0.5f + i / 2000.f));
    }
    EXPECT_EQ(RecordFrame().commands.size(), 1u);
}

}  // namespace
}  // namespace Pelmar::Engine
