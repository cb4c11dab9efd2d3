/*
 * Puts widgets on a stage through the shared fixture and checks what a player would see or feel:
 * pixels, label text, sizes, positions and haptic ticks. Where a widget animates or follows
 * another object, the test first lets time pass with Advance() or Step() and only then reads the
 * result. Positions are points from the middle of the stage, with y up.
 */
#include "engine/graphics/Sprite.hpp"
#include "support/UITest.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/Badge.hpp"
#include "ui/widgets/ImageGradient.hpp"
#include "ui/widgets/Oblong.hpp"
#include "ui/widgets/PelmarGauge.hpp"
#include "ui/widgets/TextGroupScaler.hpp"
#include "ui/widgets/VorlinDropShadow.hpp"

namespace Pelmar::UI {
namespace {

using Components::PelmarGauge;
using Testing::LooksLike;

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureBlue{0, 0, 1, 1};

using WidgetsTest = Testing::UITest;

TEST_F(WidgetsTest, AnOblongIsACapsuleRenderedAtTheScreensDensity) {
    // Gives the corner outside the capsule a known colour to compare with.
    Make::Block(Stage(), "behind", Frame::Fill(), Color::White());
    auto& oblong = Make::Embed(Stage(), Frame::At(Anchor::kCenter, {150, 50}), Oblong::Build(kPureRed, kPureBlue));
    // 150 points wide at 2 pixels a point makes 300 pixels.
    EXPECT_EQ(oblong.Owner().GetComponent<Engine::Image>()->GetSprite()->GetTexture()->Width(), 300);
    EXPECT_THAT(PixelAt({0, -24}), LooksLike(kPureBlue, 10));
    EXPECT_THAT(PixelAt({0, 20}), LooksLike(kPureRed, 30));
    // The left cap is centred on (-50, 0) with a radius of 25. This point is about 31 away from
    // there, so it is inside the 150 by 50 rectangle but outside the capsule.
    EXPECT_THAT(PixelAt({-72, 22}), LooksLike(Color::White()));
}

TEST_F(WidgetsTest, GradientsThatShareAMaterialKeepTheirOwnColours) {
    auto& first = Make::Picture(Stage(), "ui/circle", Frame::At(Anchor::kCenter, {40, 40}));
    auto& second = Make::Picture(Stage(), "ui/circle", Frame::At(Anchor::kCenter, {40, 40}, {50, 0}));
    ImageGradient::AddTo(first, kPureRed, Color::Black());
    // Both images now use one material, so a tween that wrote its colour into it would turn the
    // first circle blue as well.
    second.SetMaterial(first.GetMaterial());
    ImageGradientExtensions::TweenColor(second.Owner().AddComponent<ImageGradient>(), kPureBlue, Color::Black(), 0.2f);
    // Outlasts the tween of 0.2 seconds, so the final colours are compared.
    Advance(0.3f);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kPureRed));
    EXPECT_THAT(PixelAt({50, 0}), LooksLike(kPureBlue));
}

TEST_F(WidgetsTest, ABadgeCountsUpWidensAndFadesOutOnItsOldNumber) {
    Badge& badge = Show<Badge>(Badge::Build);
    badge.BumpToValue(3, 1.1f, 0.2f);
    Advance(1);
    // Read in the middle of the count, which has to pass through 2 on its way to 3.
    EXPECT_EQ(badge.Label().Text(), "2");
    Advance(0.5f);
    EXPECT_EQ(badge.Value(), 3);
    // A single digit leaves the badge as wide as it is high; the three digits of 120 must widen
    // it.
    EXPECT_EQ(badge.GetLayoutRect().Width(), badge.GetLayoutRect().Height());

    badge.AnimateValue(120);
    Advance(0.3f);
    EXPECT_GT(badge.GetLayoutRect().Width(), badge.GetLayoutRect().Height());
    badge.AnimateValue(0);
    Advance(0.3f);
    EXPECT_FALSE(badge.Displayed());
    // The label keeps the last number shown, so no 0 appears while the badge fades, and the scale
    // is back at 1 for its next use.
    EXPECT_EQ(badge.Label().Text(), "120");
    EXPECT_EQ(badge.GetTransform().LocalScale(), Vec2(1, 1));
}

TEST_F(WidgetsTest, ADropShadowTakesSettingsBeforeItExistsAndFollowsAnImageThatBeganEmpty) {
    // The card begins with no size, centred on (10, 20).
    auto& card = Make::Block(Stage(), "Card", Frame::At(Anchor::kCenter, {0, 0}, {10, 20}), Color::White());
    auto& dropShadow = card.Owner().AddComponent<VorlinDropShadow>();
    dropShadow.SetColor(kPureRed);
    dropShadow.SetShadowOffset({0, -4});
    dropShadow.SetEnabled(false);
    dropShadow.SetEnabled(true);
    Step();
    const Handle<Engine::SceneObject> shadow = Stage().FindChild("Shadow-GENERATED-Card");
    // The card's size of zero must not reach the shadow's scale.
    EXPECT_EQ(shadow->GetTransform().LocalScale(), Vec2(1, 1));

    card.GetLayoutRect().SetSize({100, 50});
    Step();
    EXPECT_LT(Distance(shadow->GetLayoutRect().WorldBounds().Size(), {101, 51}), 1e-3f);
    // The card now spans y from -5 to 45. The shadow, 51 high and 4 lower, reaches down to -9.5,
    // so -7 shows the shadow alone while 0 lies on the card.
    EXPECT_THAT(PixelAt({10, -7}), LooksLike(kPureRed));
    EXPECT_THAT(PixelAt({10, 0}), LooksLike(Color::White()));

    card.Owner().Destroy();
    Step();
    // The handle turns false once its object is gone, which shows that the shadow went with its
    // card.
    EXPECT_FALSE(shadow);
}

TEST_F(WidgetsTest, AGroupOfLabelsTakesTheSizeOfItsTightestText) {
    auto& scaler = Stage().AddComponent<TextGroupScaler>();
    for (const char* text : {"Gems", "Extraordinarily"}) {
        // Both boxes measure 80 by 30, so only the length of the word differs.
        scaler.texts.push_back(&Make::Text(Stage(), text, Frame::At(Anchor::kCenter, {80, 30}), Theme::kHeading));
        scaler.texts.back()->SetText(text);
    }
    scaler.ScaleTexts();
    EXPECT_LT(scaler.texts[0]->FontSize(), Theme::kHeading.size);
    EXPECT_NEAR(scaler.texts[0]->FontSize(), scaler.texts[1]->FontSize(), 0.2f);
}

TEST_F(WidgetsTest, AGaugeFillsItsBarAndTicksOnceForEachNumber) {
    PelmarGauge& gauge = Show<PelmarGauge>(PelmarGauge::Build);
    gauge.SetMaxValue(10);
    gauge.SetValue(2);
    // Going from 2 to 5 reaches 3, 4 and 5, hence three ticks, and 5 out of 10 puts the bar's end
    // halfway, at -12.
    gauge.AnimateValue(5, 1, true);
    Advance(1.5f);

    const auto [symbol, counter, filledCounter] = gauge.TextComponents();
    EXPECT_EQ(counter->Text(), "5 / 10");
    EXPECT_EQ(Fakes().haptics.ticks, 3);
    EXPECT_EQ(counter->GetTransform().LocalScale(), Vec2(1, 1));
    EXPECT_LT(Distance(counter->GetTransform().Position(), filledCounter->GetTransform().Position()), 1e-3f);
    // 240 by 40: the bar runs from 21 points inside the left edge to 45 inside the right.
    EXPECT_NEAR(gauge.GaugeEnd().Position().x, (-99 + 75) / 2.f, 1e-3f);

    gauge.SetCenteredIcon(true);
    gauge.SetDisplaySymbol(false);
    Step();
    EXPECT_NEAR(gauge.Icon().GetLayoutRect().WorldBounds().Center().x, 0, 1e-3f);
    EXPECT_FALSE(counter->IsRunning());
}

}  // namespace
}  // namespace Pelmar::UI
