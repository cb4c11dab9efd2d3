/*
 * Moves the tray's row of gems with simulated fingers and checks where its items come to rest. The
 * tests fill the row through the fixture, make gestures or ask for a scroll, and then read item
 * positions, which have 0 at the middle of the screen. Where a glide or a slide has to finish
 * first, Settle comes before the comparison.
 */
#include <fmt/format.h>

#include "painting/events/ShopEvents.hpp"
#include "painting/shop/Shop.hpp"
#include "support/PaintingTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class ShopTest : public Testing::PaintingTest {
protected:
    ShopTest() { Open(std::make_unique<FreeMode>()); }

    void AddBrillants(int count, ShopItemType type = ShopItemType::GEM) {
        for (int version = 1; version <= count; ++version)
            Tray().SilentAdd(fmt::format("brillant-{:03}", version), type, false);
    }
    float X(int item) { return Item(item).GetItemPosition().x; }
    float HalfWidth() { return DeviceUtility::Width() / 2.f; }
    // Item 0 supplies the height, so the row must hold an item before this is called.
    Vec2 OnTray(float x) { return {x, Item(0).GetItemPosition().y}; }
};

TEST_F(ShopTest, AShortRowIsCentredAndListedShapeByShape) {
    Tray().SilentAdd("coeur-001", ShopItemType::GEM, true);
    Tray().SilentAdd("poire-001", ShopItemType::GEM, true);
    Tray().SilentAdd("coeur-002", ShopItemType::EMBOSS, false);
    EXPECT_THAT((std::array{X(0), X(1), X(2)}), testing::ElementsAre(-77.5f, 22.5f, 77.5f));
    // Item 2 was added last, yet it is listed second, next to the other coeur and ahead of the
    // poire.
    EXPECT_THAT(Tray().GetItems(), testing::ElementsAre(&Item(0), &Item(2), &Item(1)));
    EXPECT_TRUE(Tray().GetItemsForShape(IShop::Shape::ovale).empty());

    // A row that fits the screen returns to its place after a drag, and the board behind it must
    // not move either.
    Drag(OnTray(0), OnTray(120));
    Settle();
    EXPECT_EQ(X(0), -77.5f);
    EXPECT_EQ(Board().GetTransform().LocalPosition(), Vec2(0, 0));
}

TEST_F(ShopTest, ALongRowFollowsTheFingerGlidesAndStopsAtItsEnds) {
    AddBrillants(20);
    const float end = HalfWidth() - 50;
    EXPECT_EQ(X(19), end);

    Drag(OnTray(-100), OnTray(0));
    Settle();
    EXPECT_NEAR(X(19), end + 100, 0.01f);

    // The finger itself brings item 19 from end + 100 to end + 150, so passing end + 200 takes a
    // glide of more than 50 after the release.
    Fling(OnTray(-100), OnTray(-50));
    Settle();
    EXPECT_GT(X(19), end + 200);

    for (int fling = 0; fling < 3; ++fling) Fling(OnTray(-150), OnTray(150));
    Settle();
    EXPECT_NEAR(X(0), -end, 0.01f);
}

TEST_F(ShopTest, ScrollsToAnItemAndPresentsItsRow) {
    AddBrillants(20);
    Tray().AutoScroll();
    EXPECT_EQ(X(0), 50 - HalfWidth());
    Advance(1);
    EXPECT_LT(X(0), -HalfWidth());

    Tray().ScrollTo(Item(9));
    Settle();
    EXPECT_NEAR(X(9), 0, 0.01f);
    // Item 18 is too near the end to be centred: the row stops once item 19 stands 50 inside the
    // right edge.
    Tray().ScrollTo(Item(18));
    Settle();
    EXPECT_NEAR(X(19), HalfWidth() - 50, 0.01f);
}

TEST_F(ShopTest, AnItemSlidesInFromTheRightAndASecondCutsThatShort) {
    const auto arrivals = Record<ShopItemAddEvent>();
    Tray().Add("coeur-001", ShopItemType::GEM, false);
    EXPECT_EQ(X(0), HalfWidth() + 30);
    Step(2);
    // The second arrival puts the first at 0, its place when alone; then the two share the middle,
    // 55 apart, at -27.5 and 27.5.
    Tray().Add("coeur-002", ShopItemType::GEM, false);
    EXPECT_EQ(X(0), 0);
    Settle();
    EXPECT_EQ(X(0), -27.5f);
    EXPECT_EQ(X(1), 27.5f);
    EXPECT_EQ(arrivals->size(), 2u);
}

TEST_F(ShopTest, ALockedItemOnlyScrollsTheRow) {
    const auto touches = Record<InteractAtShopItemEvent>();
    AddBrillants(20, ShopItemType::EMBOSS);
    // Taken before the gestures, so the last check also proves that the drag towards the board
    // left the row unshifted.
    const Vec2 item = Item(17).GetItemPosition();
    Tap(item);
    Hold(item, 1);
    Drag(item, At(0));
    Drag(item, item + Vec2{40, 0});
    EXPECT_TRUE(touches->empty());
    EXPECT_NEAR(X(17), item.x + 40, 0.01f);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
