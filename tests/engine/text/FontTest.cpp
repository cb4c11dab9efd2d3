/*
 * Checks font loading, the choice of a face for a character, the packing of glyphs into atlas
 * pages and the distance field made from outlines. The font tests run on the runtime fixture,
 * whose log collects the errors that failed loads report. The distance field test needs no runtime
 * and compares texels with distances worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/storage/Resources.hpp"
#include "engine/text/fonts/Font.hpp"
#include "engine/text/fonts/FontFace.hpp"
#include "engine/text/fonts/GlyphAtlas.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using FontTest = Testing::RuntimeTest;

TEST_F(FontTest, AMissingOrCorruptFontIsAnErrorAndNoCrash) {
    const std::string whole = *Resources::LoadText("fonts/LinealBold.font");
    Resources::Override("fonts/Noise.font", "not a font at all");
    // The first 200 bytes begin like a real font, so this load can't be turned down for its
    // opening bytes as the noise can.
    Resources::Override("fonts/Cut.font", whole.substr(0, 200));

    EXPECT_FALSE(Font::Load("Noise"));
    EXPECT_FALSE(Font::Load("Cut"));
    EXPECT_FALSE(Font::Load("Absent"));
    EXPECT_FALSE(Font::FromFile("/no/such/font.ttf"));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(4));
}

TEST_F(FontTest, TheGamesFontsHaveEveryLetterOfItsLanguages) {
    for (const char* name : {"Script", "LinealBold", "LinealMedium", "LinealRegular"}) {
        const FontFace& face = Font::Load(name)->Face();
        for (const char32_t letter : std::u32string_view(U"09AZazàâçéèêëîïôùûüœÀÇÉÈÎŒ’«»…!?%/@")) {
            EXPECT_TRUE(face.Has(letter)) << name << " lacks " << static_cast<int>(letter);
        }
    }
}

TEST_F(FontTest, ALackingCharacterComesFromAFallbackOrElseFromTheSystem) {
    Font& font = *Font::Load("LinealRegular");
    EXPECT_EQ(&font.FaceFor(U'a'), &font.Face());
    // The rest of the test rests on this: a letter in the font's own face would never reach a
    // fallback.
    ASSERT_FALSE(font.Face().Has(U'Ж'));
    const FontFace& system = font.FaceFor(U'Ж');
    EXPECT_TRUE(system.Has(U'Ж'));

    const std::vector<std::string> files = Font::SystemFontFiles();
    const auto serif = std::ranges::find_if(files, [](const auto& path) { return path.ends_with("DejaVuSerif.ttf"); });
    ASSERT_NE(serif, files.end());
    const FontFace& fallback = Font::FromFile(*serif)->Face();
    // The system's face has already served this letter above, so the added fallback must win even
    // over an earlier answer.
    font.AddFallback(*Font::FromFile(*serif));
    EXPECT_EQ(&font.FaceFor(U'Ж'), &fallback);
}

TEST_F(FontTest, TheAtlasOpensAnotherPageWhenOneIsFull) {
    GlyphAtlas atlas;
    std::vector<GlyphAtlas::Cell> cells;
    for (const char* name : {"LinealBold", "LinealRegular"}) {
        for (GlyphId glyph = 0; glyph < 300; ++glyph) {
            if (const auto* cell = atlas.CellOf(Font::Load(name)->Face(), glyph)) cells.push_back(*cell);
        }
    }
    EXPECT_NE(cells.front().page, cells.back().page);
    for (const GlyphAtlas::Cell& cell : cells) {
        const auto overlaps = [&](const auto& other) {
            return other.page == cell.page && other.bounds.Overlaps(cell.bounds);
        };
        // A cell overlaps itself, so a count of one means that no other cell on its page touches
        // it.
        ASSERT_EQ(std::ranges::count_if(cells, overlaps), 1);
    }
}

TEST(DistanceFieldTest, OverlappingContoursLeaveNoSeam) {
    // The rectangles share the strip from x 15 to 24, and together they form one shape 40 wide and
    // 12 high.
    const DistanceField field =
        DistanceField::Of({{{0, 0}, {24, 0}, {24, 12}, {0, 12}}, {{15, 0}, {40, 0}, {40, 12}, {15, 12}}});
    const auto depthAt = [&](int x, int y) {
        // Texels hold 0 to 255: 127.5 is the outline, 255 is kSpread inside it and 0 is kSpread
        // outside.
        return (field.texels[(y - field.bottom) * field.width + x - field.left] / 127.5f - 1) * DistanceField::kSpread;
    };
    // Texel centres lie at half units, so row 5 is 5.5 above the lower edge. From x 6 to 33 both
    // ends are at least 6.5 away, so a smaller depth could only come from the inner edges at 15
    // and 24.
    for (int x = 6; x < 34; ++x) EXPECT_NEAR(depthAt(x, 5), 5.5f, 0.1f) << x;
    EXPECT_NEAR(depthAt(20, 14), -2.5f, 0.1f);
    EXPECT_NEAR(depthAt(-4, 5), -3.5f, 0.1f);
}

}  // namespace
}  // namespace Pelmar::Engine
