/*
 * Checks the tips popup in its two forms: a full-screen sheet that slides in from the right on a
 * phone, and a card that rises from the bottom on a tablet. Present opens it from the library and
 * records the card's centre frame by frame, and the tests judge the slide from the extremes of
 * that path before they measure the card at rest. The constructor argument of the popup, over a
 * game or not, decides its sorting layer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/data/config/Facade.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/tips/TipsPopupCollectionView.hpp"
#include "app/screens/tips/TipsPopupView.hpp"
#include "app/screens/tips/TipsPopupViewController.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "support/AppTest.hpp"
#include "ui/buttons/BetterButton.hpp"

namespace Pelmar::Testing {

class TipsPopupTest : public AppTest {
protected:
    using Popup = Vorlin::TipsPopupViewController;

    // The default phone has unequal insets at top and bottom, so a list that mixed them up would
    // be found out. The tablet fixture replaces the whole of these settings.
    explicit TipsPopupTest(const Engine::ScreenSettings& screen = {.safeAreaInsets = {.bottom = 34, .top = 47}})
        : AppTest(screen) {
        Launch();
    }

    /// Notes where the card's middle goes until the slide in ends.
    Popup& Present(bool overGame) {
        auto& popup = UI::UIViewController::Create<Popup>(overGame);
        FindScreen<Vorlin::LibraryViewController>()->Present(popup, true);
        // Emptied before the first frame, then filled with one centre for each of 40 frames. The
        // path is only meaningful from here, as settling first would skip the slide.
        path.clear();
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            path.push_back(Card().Center());
        }
        return popup;
    }
    // The axis is a pointer to a member of Vec2: it serves once to compare the points and once
    // more to read the coordinate of the point found. The list must not be empty.
    static float Lowest(const std::vector<Vec2>& points, float Vec2::*axis) {
        return std::ranges::min(points, {}, [axis](Vec2 point) { return point.*axis; }).*axis;
    }
    static float Highest(const std::vector<Vec2>& points, float Vec2::*axis) {
        return std::ranges::max(points, {}, [axis](Vec2 point) { return point.*axis; }).*axis;
    }

    static Rect Card() { return Get<Vorlin::TipsPopupView>().PopupContainer().WorldBounds(); }
    static Rect ScreenRect() { return Rect::FromCenter({0, 0}, Engine::Screen::SizeInPoints()); }
    static Vorlin::TipsPopupCollectionView& List() { return Get<Vorlin::TipsPopupCollectionView>(); }
    static UI::BetterButton* CloseButton() {
        return Get<Vorlin::TipsPopupView>().Owner().FindInChildren<UI::BetterButton>();
    }

    std::vector<Vec2> path;
};

TEST_F(TipsPopupTest, APhoneShowsEightTipsOverTheWholeScreenFromTheRight) {
    Popup& popup = Present(true);
    // A centre beyond half the width means that at least half of the card began outside the right
    // edge. The next check rules out an overshoot past the middle, and the one after it any
    // vertical drift.
    EXPECT_GT(Highest(path, &Vec2::x), ScreenRect().width / 2);
    EXPECT_GE(Lowest(path, &Vec2::x), 0);
    EXPECT_NEAR(Highest(path, &Vec2::y) - Lowest(path, &Vec2::y), 0, 1);
    Settle();
    EXPECT_EQ(popup.SortingLayerName(), "UI");
    EXPECT_NEAR(Card().width, ScreenRect().width, 0.5f);
    EXPECT_NEAR(Card().height, ScreenRect().height, 0.5f);
    // The list stays clear of the 47 points at the top, but ends exactly at the 34 points at the
    // bottom.
    EXPECT_LE(List().GetLayoutRect().WorldBounds().Max().y, ScreenRect().Max().y - 47);
    EXPECT_NEAR(List().GetLayoutRect().WorldBounds().Min().y, ScreenRect().Min().y + 34, 0.5f);

    ASSERT_EQ(popup.NumberOfItemsInSection(List(), 0), 8);
    const Vec2 size = popup.ItemSizeFor(List(), {0, 0});
    EXPECT_EQ(size.y, size.x / 2);
    for (int item = 0; item < 2; ++item) {
        const auto& cell = *List().VisibleCellAt({0, item});
        EXPECT_TRUE(cell.Owner().FindInChildren<Engine::Label>());
        EXPECT_EQ(cell.Background()->GetTexture()->Name().ends_with("tips" + std::to_string(item)), true);
    }
    EXPECT_TRUE(FindLabel(Loc::Localized("tips.tapToFill")));
    EXPECT_TRUE(FindLabel(Loc::Localized("tips.twoFingerToMove")));

    // The button is looked up as a pointer and is null where there is none, so it is asserted
    // before it is dereferenced.
    ASSERT_TRUE(CloseButton());
    Tap(*CloseButton());
    Settle();
    EXPECT_FALSE(FindScreen<Popup>());
}

class TabletTipsPopupTest : public TipsPopupTest {
protected:
    TabletTipsPopupTest()
        : TipsPopupTest({.device = Engine::DeviceKind::Tablet, .orientation = Engine::ScreenOrientation::Landscape}) {}
};

TEST_F(TabletTipsPopupTest, ATabletShowsACardFromTheBottomThatTheBackdropCloses) {
    Popup& popup = Present(false);
    // The centre starts more than half a screen below the middle, then rises past its resting
    // place by over 10 points before it returns to 0.
    EXPECT_LT(Lowest(path, &Vec2::y), -ScreenRect().height / 2);
    // With an overshoot.
    EXPECT_GT(Highest(path, &Vec2::y), 10);
    EXPECT_NEAR(Highest(path, &Vec2::x) - Lowest(path, &Vec2::x), 0, 1);
    Settle();
    EXPECT_EQ(popup.SortingLayerName(), "Default");
    const Vec2 expected = Vorlin::Facade::MainConfig().PopupSize(typeid(Vorlin::TipsPopupView), ScreenRect().Size());
    EXPECT_NEAR(Card().width, expected.x, 0.5f);
    EXPECT_NEAR(Card().height, expected.y, 0.5f);
    EXPECT_NEAR(Card().Center().y, 0, 1);
    EXPECT_FALSE(CloseButton());

    // The tap lands 20 points inside the right edge at mid height, beside the card. With no close
    // button on a tablet, this is the way out that the test uses.
    Tap(Vec2{ScreenRect().Max().x - 20, 0});
    Settle();
    EXPECT_FALSE(FindScreen<Popup>());
}

}  // namespace Pelmar::Testing
