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
    const Vec2 corner = child.ToWorld({1, 2});

    child.SetParent(&parent, Keep::World);

    EXPECT_LT(Distance(child.ToWorld({1, 2}), corner), 1e-4f);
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
        root.GetTransform().SetLocalAngle(10);
        child.SetLocalAngle(test.childAngle);
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.childAngle;
        parent.SetLocalAngle(test.parentAngle);
        parent.SetLocalScale(test.parentScale);
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.parentAngle;
        child.SetLocalAngle(test.childAngle + 15);
        EXPECT_LT(Distance(child.WorldTurn(), TurnOf(child.Angle())), 1e-5f) << test.parentAngle;
        EXPECT_LT(Distance(child.ToWorld({1, 0}) - child.Position(), test.parentScale.x * child.WorldTurn()), 1e-4f)
            << test.parentAngle;
        root.Destroy();
    }
}

TEST_F(TransformTest, MovingAnAncestorSetsTheChangedFlagEachTime) {
    SceneObject& root = SceneObject::Create("root");
    Transform& leaf = root.AddChild("middle").AddChild("leaf").GetTransform();
    for (const float x : {1.f, 2.f}) {
        leaf.ClearChanged();
        root.GetTransform().SetLocalPosition({x, 0});
        EXPECT_TRUE(leaf.HasChanged());
    }
    EXPECT_EQ(leaf.Position(), Vec2(2, 0));
}

TEST_F(TransformTest, RectanglesFollowTheirParentAtOnceAndReportOnlyRealResizes) {
    LayoutRect& parent = SceneObject::CreateRect("parent").GetLayoutRect();
    parent.Pin({0, 0}, {0, 0}, {200, 400});
    LayoutRect& stretched = parent.Owner().AddRectChild("stretched").GetLayoutRect();
    stretched.Stretch({10, 20, 30, 40});
    LayoutRect& corner = stretched.Owner().AddRectChild("corner").GetLayoutRect();
    corner.Pin({1, 1}, {-5, -5}, {50, 60});
    const auto& resizes = stretched.Owner().AddComponent<ResizeCounter>();

    parent.SetWidth(300);
    parent.SetWidth(300);
    parent.SetAnchoredPosition({1, 0});

    EXPECT_EQ(stretched.WorldBounds(), (Rect{11, 20, 260, 340}));
    EXPECT_EQ(corner.WorldBounds(), (Rect{216, 295, 50, 60}));
    EXPECT_EQ(resizes.count, 1);

    corner.SetPosition({271, 360});
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace Pelmar::Engine
