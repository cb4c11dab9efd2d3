/*
 * Checks what lies behind a popup: a blurred picture of the covered screen or a plain colour.
 * Popup installs a factory on a journal screen, and presenting that screen calls it to make the
 * backdrop. The tests then tap, read pixels and look for the blur view to see when a backdrop
 * answers, hides and goes away.
 */
#include "engine/interface/canvas/Canvas.hpp"
#include "ui/presentation/BlurPresentationController.hpp"
#include "ui/presentation/ColoredPresentationController.hpp"
#include "ui/screens/ScreenTest.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

class BackdropTest : public ScreenTest {
protected:
    /// Presents a screen that is all see-through over a `Backdrop`.
    template <class Backdrop, class... Args>
    Handle<JournalScreen> Popup(bool animated, Args... arguments) {
        JournalScreen& popup = NewScreen("popup");
        // The arguments are copied into the factory, as it stays with the screen after Popup has
        // returned.
        popup.backdrop = [=](UIViewController& presented, UIViewController& presenting) {
            presented.MainView().SetBackgroundActive(false);
            return std::make_unique<Backdrop>(presented, presenting, arguments...);
        };
        root.Present(popup, animated);
        return &popup;
    }
    // Also finds a blur that is switched off, and gives null when there is none.
    static BlurEffectView* Blur() {
        return UIViewController::MainCanvas().Owner().FindInChildren<BlurEffectView>(Engine::Search::All);
    }

    JournalScreen& root = NewRoot();
};

TEST_F(BackdropTest, OnlyTheAllowedTapsDismiss) {
    const struct {
        bool background;
        bool cross;
        bool tapsCross;
        bool dismisses;
    } cases[] = {
        {true, true, false, true}, {true, true, true, true},    {false, true, false, false},
        {false, true, true, true}, {false, false, true, false},
    };
    // Counted from the middle of the screen: half a screen left and up to the corner, then 29
    // right and 35 down.
    const Vec2 onCross = Engine::Screen::SizeInPoints() * Vec2(-0.5f, 0.5f) + Vec2(29, -35);
    for (const auto& [background, cross, tapsCross, dismisses] : cases) {
        const auto popup = Popup<BlurPresentationController>(true, background, cross);
        Advance(kTransitionSeconds);
        Tap(tapsCross ? onCross : Vec2(0, 0));
        Advance(kTransitionSeconds);
        EXPECT_EQ(!popup, dismisses) << background << cross << tapsCross;
        if (popup) popup->Dismiss(false);
        Step();
        EXPECT_EQ(Blur(), nullptr);
    }
}

TEST_F(BackdropTest, TheBlurKeepsThePictureOfTheScreenThatItCovers) {
    Make::Block(root.MainView(), "Left", Frame::Between({0, 0}, {0.5f, 1}), Color::Black());
    Make::Block(root.MainView(), "Corner", Frame::Between({0.5f, 0.75f}, {1, 1}), Color::Hex(0xff0000));
    Step();
    Popup<BlurPresentationController>(false);
    Step();
    ASSERT_FALSE(root.IsOn());

    const int dark = PixelAt({-120, 0}).g;
    const int light = PixelAt({120, 0}).g;
    EXPECT_LT(dark + 100, light);
    // Eight points either side of the black edge the shades lie in between and still rise, so the
    // edge is smeared but not lost.
    EXPECT_THAT(PixelAt({-8, 0}).g, testing::AllOf(testing::Gt(dark + 15), testing::Lt(PixelAt({8, 0}).g - 15)));
    // Red at the top right shows that the picture is not upside down.
    EXPECT_GT(PixelAt({120, 350}).r, PixelAt({120, 350}).g + 100);
}

TEST_F(BackdropTest, TheBlurHidesWhileItsScreenIsCoveredAndGoesWithTheChain) {
    const auto popup = Popup<BlurPresentationController>(false);
    // Screens are 100 orders apart, so 50 below the popup is halfway down to the root.
    EXPECT_EQ(Blur()->Owner().GetComponent<Engine::Canvas>()->SortingOrder(), popup->MainView().GetSortingOrder() - 50);
    JournalScreen& page = Over(*popup, "page");
    EXPECT_FALSE(Blur()->Owner().ActiveSelf());
    page.Dismiss(false);
    EXPECT_TRUE(Blur()->Owner().ActiveSelf());

    Over(*popup, "page");
    root.Dismiss(true);
    Step();
    EXPECT_EQ(Blur(), nullptr);
}

TEST_F(BackdropTest, AColourAnswersOnceItHasFadedInAndOutlastsItsScreen) {
    const auto popup = Popup<ColoredPresentationController>(false, Color::Hex(0x0000ff), true);
    // The popup is up at once but its colour still fades in, so this tap must do nothing.
    Tap({0, 0});
    Advance(kTransitionSeconds);
    ASSERT_TRUE(popup);
    EXPECT_THAT(PixelAt({0, 0}), Testing::LooksLike(Color::Hex(0x0000ff)));

    Tap({0, 0});
    ASSERT_THAT(journal, testing::EndsWith("root.will "));
    popup->Dismiss(false);
    Advance(kTransitionSeconds);
    EXPECT_EQ(UIViewController::MainCanvas().GetTransform().Children().size(), 1u);
}

TEST(BlurEffectViewTest, BoxesComeCloseToAGaussian) {
    // Read as radii, these are boxes 9, 9 and 11 wide; their variances 80/12 + 80/12 + 120/12 make
    // about 23.3, near 5 * 5 = 25.
    EXPECT_THAT(BlurEffectView::BoxesForGauss(5, 3), testing::ElementsAre(4, 4, 5));
}

}  // namespace
}  // namespace Pelmar::UI
