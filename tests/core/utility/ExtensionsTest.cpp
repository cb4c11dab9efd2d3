/*
 * Checks text helpers, colour helpers and the shake animations by exact results. The text and
 * colour calls answer at once. The shakes run as tweens, so those tests advance the time and read
 * the transform at chosen moments.
 */
#include <gmock/gmock.h>

#include "core/utility/ColorExtensions.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "core/utility/TransformExtensions.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Utility {
namespace {

namespace Shakes = Shake::TransformExtensions;
namespace Texts = StringUtilityExtensions;
using ExtensionsTest = Testing::ServicesTest;

TEST_F(ExtensionsTest, CleanCutBalancesTheLines) {
    // Each cut goes to the space nearest to an equal share of the text. In the first row 23
    // characters in 3 lines aim at about 7.7 and 15.3, and the nearest spaces are at 7 and 13.
    // Lengths are in characters, not bytes, as the é row shows. Line breaks already there become
    // spaces, and a text with fewer spaces than cuts stays on one line.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"one two three four five", 2, "one two\nthree\nfour five"},
        {"aaa bbb cc", 1, "aaa bbb\ncc"},  // a tie goes to the later space
        {"aaaa  bbb", 1, "aaaa\n bbb"},    // 4.5 is rounded to 4, not 5
        {"éééé aa bbbb c", 1, "éééé aa\nbbbb c"},
        {"a b cccccccccccc", 2, "a\nb\ncccccccccccc"},
        {"a\nb", 0, "a b"},
        {"a\nb", -1, "a b"},
        {"a\nb", 2, "a b"},
    };
    for (const auto& [text, cuts, expected] : cases) EXPECT_EQ(Texts::CleanCut(text, cuts), expected);
}

TEST_F(ExtensionsTest, NamesAreCapitalisedAndStripped) {
    EXPECT_EQ(Texts::CapitalizeFirstLetter("émeraude é"), "Émeraude é");
    EXPECT_EQ(Texts::CapitalizeFirstLetter(""), "");
    // The cut is at the first dot, even when that stands in a folder's name.
    EXPECT_EQ(Texts::WithoutFileExtension("a.b/c"), "a");
    EXPECT_EQ(Texts::WithoutFileExtension("plain"), "plain");
    // Only the forward slash parts folders; a backslash stays in the name.
    EXPECT_EQ(Texts::WithoutPath("a/b\\c.jpg"), "b\\c.jpg");
}

TEST_F(ExtensionsTest, AnAlphaOutOfRangeIsReportedAndKept) {
    // The value 2 is logged but not clamped.
    EXPECT_EQ(ColorExtensions::WithAlpha(ColorExtensions::ToColor("#FF0000"), 2), (Color{1, 0, 0, 2}));
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre("alpha should be between 1 and 0"));
}

TEST_F(ExtensionsTest, AShakeFollowsItsDampedCurve) {
    auto& gem = Engine::SceneObject::Create("gem").GetTransform();
    // The strength fades evenly over 2 seconds. After 0.5 three quarters are left, so x is 4 *
    // 0.75 = 3; after 1 second half is left, so y is 8 * 0.5 = 4, here downwards.
    Shakes::DoShake(gem, false, 4, 8, 2, 0.2f, 2);
    Advance(0.5f);
    EXPECT_NEAR(gem.LocalPosition().x, 3, 0.01f);
    EXPECT_NEAR(gem.LocalPosition().y, 0, 0.01f);
    Advance(0.5f);
    EXPECT_NEAR(gem.LocalPosition().y, -4, 0.01f);
    // Angles are read from 0 up to 360, so a turn of -11.42 shows as 348.58.
    EXPECT_NEAR(gem.LocalAngle(), 360 - 11.42f, 0.01f);
}

TEST_F(ExtensionsTest, AShakeCompletesTheOneBeforeAndAlwaysEndsAtRest) {
    auto& gem = Engine::SceneObject::Create("gem").GetTransform();
    // Place and angle differ from zero, so a shake that ended at the origin would be noticed.
    gem.SetLocalPosition({10, 20});
    gem.SetLocalAngle(30);
    int completed = 0;
    const auto count = [&] { ++completed; };

    Shakes::DoShake(gem, true, 5, 5, 1, 0.2f, 1, count);
    Advance(0.3f);
    // Starting a shake on the same transform completes the running one, whose callback has
    // therefore run before this returns.
    const Tween second = Shakes::Shake(gem, 1, 2, count);
    EXPECT_EQ(completed, 1);
    Advance(0.3f);
    second.Kill();
    Shakes::RoundShake(gem, 0, count);
    Step();

    EXPECT_EQ(completed, 2);
    // Compared exactly: stopping a shake midway must not leave its offset behind or make it the
    // next one's resting place.
    EXPECT_EQ(gem.LocalPosition(), (Vec2{10, 20}));
    EXPECT_EQ(gem.LocalAngle(), 30);
}

}  // namespace
}  // namespace Pelmar::Utility
