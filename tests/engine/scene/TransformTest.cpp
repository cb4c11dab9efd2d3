/*
 * Checks world placements computed through chains of parents, the flag and version that tell of
 * changes, and rectangles laid out within their parents. Most tests change something above a
 * transform, sometimes read it in between, and then compare it with a value worked out separately.
 * Reading at different moments matters, since a placement remembered from an earlier read must not
 * outlive a move.
 */
#include <functional>
#include <vector>

#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using TransformTest = Testing::RuntimeTest;

struct ResizeCounter : Component {
    int count = 0;
    void OnRectResized() override { ++count; }
};

TEST_F(TransformTest, ReparentingUnderAMirroredTurnedParentKeepsTheWorldPlacement) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetLocalPosition({5, 7});
    parent.SetLocalAngle(70);
    parent.SetLocalScale({-2, 2});
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetLocalPosition({-3, 1});
    child.SetLocalAngle(-30);
    // A point off both axes, so that a wrong turn, scale or mirroring would each shift it.
    const Vec2 corner = child.ToWorld({1, 2});

    child.SetParent(&parent, Keep::World);

    EXPECT_LT(Distance(child.ToWorld({1, 2}), corner), 1e-4f);
    // World angles are given from 0 up to 360, so -30 reads as 330.
    EXPECT_NEAR(child.Angle(), 330, 1e-3f);
    EXPECT_EQ(child.WorldScale(), Vec2(1, 1));
}

TEST_F(TransformTest, TheWorldTurnFollowsTheWorldAngleThroughTurnedAndMirroredParentsAndAfterEachChange) {
    struct Case {
        float parentAngle;
        Vec2 parentScale;
        float childAngle;
    };
    for (const Case& test : {Case{0, {1, 1}, 0}, Case{70, {1, 1}, 0}, Case{70, {2, 2}, -30}, Case{200, {-2, 2}, 45},
                             Case{-90, {1, -1}, 300}, Case{359.5f, {-1, -1}, 0.5f}}) {
        SceneObject& root = SceneObject::Create("root");
        Transform& parent = root.AddChild("parent").GetTransform();
        Transform& child = parent.Owner().AddChild("child").GetTransform();
        // A turn above the parent as well, so that the child's angle adds up over more than one
        // level.
        root.GetTransform().SetLocalAngle(10);
        child.SetLocalAngle(test.childAngle);
        // Also reads the turn before the parent changes, so that a remembered one would be out of
        // date at the next check.
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.childAngle;
        parent.SetLocalAngle(test.parentAngle);
        parent.SetLocalScale(test.parentScale);
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.parentAngle;
        // Now the child itself changes after a read, with its parents left as they are.
        child.SetLocalAngle(test.childAngle + 15);
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.parentAngle;
        // The difference is the child's x axis in the world. Under a parent scaled {-2, 2} at 200,
        // with the root at 10 and the child at 60, mirroring reverses the child's turn: 10 + 200 -
        // 60 = 150, and the axis is -2 times the turn of 150 degrees.
        EXPECT_LT(Distance(child.ToWorld({1, 0}) - child.Position(), test.parentScale.x * child.WorldTurn()), 1e-4f)
            << test.parentAngle;
        root.Destroy();
    }
}

TEST_F(TransformTest, MovingAnAncestorSetsTheChangedFlagEachTime) {
    SceneObject& root = SceneObject::Create("root");
    Transform& leaf = root.AddChild("middle").AddChild("leaf").GetTransform();
    // The second move comes without the leaf's position having been read after the first, and must
    // set the flag all the same.
    for (const float x : {1.f, 2.f}) {
        leaf.ClearChanged();
        root.GetTransform().SetLocalPosition({x, 0});
        EXPECT_TRUE(leaf.HasChanged());
    }
    EXPECT_EQ(leaf.Position(), Vec2(2, 0));
}

TEST_F(TransformTest, ALeafFollowsEveryMoveAboveItWhetherOrNotItWasReadInBetween) {
    // Each step moves something above the leaf, or re-parents it, and then the leaf is read or not; wherever it is
    // read, it must stand where its ancestors' placements put it now.
    SceneObject& root = SceneObject::Create("root");
    Transform& middle = root.AddChild("middle").GetTransform();
    Transform& leaf = middle.Owner().AddChild("leaf").GetTransform();
    Transform& other = root.AddChild("other").GetTransform();
    leaf.SetLocalPosition({1, 0});
    // Works the position out afresh from the local values alone, so it cannot share a mistake with
    // remembered world placements. Each ancestor is multiplied on the left, from the leaf up to
    // the root; after the first step this gives 10 + 0 + 1 = 11 for x.
    const auto expected = [&] {
        Affine placement{};
        for (const Transform* transform = &leaf; transform; transform = transform->Parent()) {
            placement =
                Affine::Placement(transform->LocalPosition(), transform->LocalAngle(), transform->LocalScale()) *
                placement;
        }
        return placement.origin;
    };
    struct Step {
        std::function<void()> move;
        // When false, the next move comes on top of one that the leaf has not yet taken in.
        bool read;
    };
    const std::vector<Step> steps{
        {[&] {
             root.GetTransform().SetLocalPosition({10, 0});
         },
         true},
        {[&] { root.GetTransform().SetLocalAngle(90); }, false},
        {[&] {
             middle.SetLocalScale({2, 2});
         },
         true},
        {[&] {
             middle.SetLocalPosition({0, 5});
         },
         false},
        {[&] {
             root.GetTransform().SetLocalPosition({-3, 4});
         },
         true},
        // The other branch has been refreshed as often as the leaf's parent: the move must not go unnoticed.
        {[&] {
             other.SetLocalPosition({7, 7});
         },
         true},
        {[&] { leaf.SetParent(&other); }, true},
        {[&] { other.SetLocalAngle(45); }, false},
        {[&] { leaf.SetParent(&middle, Keep::World); }, true},
        {[&] { middle.SetLocalAngle(30); }, true},
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        steps[index].move();
        // The last step is read whatever its flag says, so that no move is left unchecked.
        if (steps[index].read || index + 1 == steps.size()) {
            EXPECT_LT(Distance(leaf.Position(), expected()), 1e-4f) << "step " << index;
        }
    }
    // Reading again without a move in between changes nothing, not even the version.
    const std::uint32_t version = leaf.WorldVersion();
    EXPECT_LT(Distance(leaf.Position(), expected()), 1e-4f);
    EXPECT_EQ(leaf.WorldVersion(), version);
    root.Destroy();
}

TEST_F(TransformTest, TheChangedFlagOutlastsReadsUntilItIsCleared) {
    SceneObject& root = SceneObject::Create("root");
    Transform& leaf = root.AddChild("middle").AddChild("leaf").GetTransform();
    // A new transform counts as changed before anything has moved it.
    EXPECT_TRUE(leaf.HasChanged());
    leaf.ClearChanged();
    EXPECT_FALSE(leaf.HasChanged());

    root.GetTransform().SetLocalPosition({3, 0});
    EXPECT_EQ(leaf.Position(), Vec2(3, 0));
    EXPECT_TRUE(leaf.HasChanged());
    // Asked twice, because asking must not clear the flag.
    EXPECT_TRUE(leaf.HasChanged());
    leaf.ClearChanged();
    EXPECT_EQ(leaf.Position(), Vec2(3, 0));
    // The read just before brought nothing new, so it must not set the flag again.
    EXPECT_FALSE(leaf.HasChanged());
    root.Destroy();
}

TEST_F(TransformTest, RectanglesFollowTheirParentAtOnceAndReportOnlyRealResizes) {
    LayoutRect& parent = SceneObject::CreateRect("parent").GetLayoutRect();
    parent.Pin({0, 0}, {0, 0}, {200, 400});
    LayoutRect& stretched = parent.Owner().AddRectChild("stretched").GetLayoutRect();
    stretched.Stretch({10, 20, 30, 40});
    LayoutRect& corner = stretched.Owner().AddRectChild("corner").GetLayoutRect();
    corner.Pin({1, 1}, {-5, -5}, {50, 60});
    // Added after the first layout, so only later resizes count.
    const auto& resizes = stretched.Owner().AddComponent<ResizeCounter>();

    parent.SetWidth(300);
    // The same width again is no resize, and the move below changes only the position.
    parent.SetWidth(300);
    parent.SetAnchoredPosition({1, 0});

    // Left 1 + 10 = 11, bottom 20, width 300 - 10 - 30 = 260, height 400 - 20 - 40 = 340.
    EXPECT_EQ(stretched.WorldBounds(), (Rect{11, 20, 260, 340}));
    // The upper right corner of its parent is at 11 + 260 = 271 and 20 + 340 = 360; less the
    // offset of 5 and the size, that leaves 216 and 295.
    EXPECT_EQ(corner.WorldBounds(), (Rect{216, 295, 50, 60}));
    EXPECT_EQ(resizes.count, 1);

    // Exactly the anchor's place in the world, hence no offset from it.
    corner.SetPosition({271, 360});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace Pelmar::Engine
