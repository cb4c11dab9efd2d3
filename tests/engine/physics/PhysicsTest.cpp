/*
 * Steps bodies through flings, springs and forces and compares them with values worked out by
 * hand, then asks which collider lies under a point. Bodies write their motion to their
 * transforms, and a transform moved by the game is where the body goes on from.
 */
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using PhysicsTest = Testing::RuntimeTest;

RigidBody& MakeBody() {
    return SceneObject::Create("body").AddComponent<RigidBody>();
}

// Pushes upwards at a point 10 above the body's center. When the body tilts, that point moves
// sideways, and the push turns it upright again.
class Lift final : public Component {
    void OnPhysicsStep() override {
        RigidBody& body = *Owner().GetComponent<RigidBody>();
        body.AddForceAtPosition({0, 20}, body.ToWorld({0, 10}));
    }
};

TEST_F(PhysicsTest, AFastFlingSlowsEveryFrameAndGlidesEquallyFarAtAnyFrameRate) {
    for (const float framesPerSecond : {24.f, 60.f, 144.f}) {
        RigidBody& body = MakeBody();
        body.SetLinearDrag(12);
        body.SetVelocity({12'000, 0});
        // The first frame has no move before it, so this starts above anything that frame can
        // travel.
        float lastMove = 12'000;
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            const float before = body.GetTransform().Position().x;
            runtime.Step(1 / framesPerSecond);
            const float move = body.GetTransform().Position().x - before;
            // Below a tenth of a point the body may be coming to rest, and then a move need be
            // neither smaller than the last nor above zero.
            if (lastMove > 0.1f) {
                ASSERT_LT(move, lastMove);
                ASSERT_GT(move, 0);
            }
            lastMove = move;
        }
        // Under linear drag the whole glide is speed divided by drag, 12,000 / 12 = 1,000. After
        // two seconds the part still to come is far below the tolerance.
        EXPECT_NEAR(body.GetTransform().Position().x, 1000, 0.1);
    }
}

TEST_F(PhysicsTest, ABodyGoesOnFromWhereTheGamePutsItAndAtRestLeavesItsTransformAlone) {
    RigidBody& body = MakeBody();
    Transform& transform = body.GetTransform();
    body.SetVelocity({60, 0});
    Step(10);
    transform.SetPosition({-33.3f, 7.7f});
    transform.SetAngle(33);
    Step();
    // At 60 points a second one frame adds 1 point, so x goes from -33.3 to -32.3.
    EXPECT_LT(Distance(transform.Position(), {-32.3f, 7.7f}), 1e-3f);
    EXPECT_EQ(transform.Angle(), 33);

    body.SetVelocity({0, 0});
    // The flag is cleared after the last move, so a single write during the ten steps at rest
    // would show.
    transform.ClearChanged();
    Step(10);
    EXPECT_FALSE(transform.HasChanged());
}

TEST_F(PhysicsTest, ABalloonRightsItselfOnItsSpringAndFliesOffWhenItsAnchorGoes) {
    RigidBody& anchor = MakeBody();
    anchor.SetKinematic(true);
    RigidBody& balloon = MakeBody();
    balloon.SetMass(0.1f);
    balloon.SetLinearDrag(2);
    balloon.SetAngularDrag(4);
    balloon.GetTransform().SetPosition({15, 40});
    balloon.GetTransform().SetAngle(30);
    balloon.Owner().AddComponent<Lift>();
    auto& spring = balloon.Owner().AddComponent<SpringJoint>();
    spring.connectedBody = &anchor;
    spring.anchor = {0, -10};
    spring.distance = 20;
    spring.frequency = 2;
    spring.dampingRatio = 0.9f;

    Advance(10);
    // At rest the spring's pull equals the lift of 20. Its stiffness is mass times angular
    // frequency squared, 0.1 * (2π * 2)² or about 15.8, so it is stretched by about 1.27. The 30
    // below is the distance of 20 plus the 10 from the spring's end to the balloon's center.
    const float stretch = 20 / (0.1f * 4 * kPi * 4 * kPi);
    EXPECT_LT(Distance(balloon.GetTransform().Position(), {0, 30 + stretch}), 0.1f);
    EXPECT_NEAR(ShortestTurn(0, balloon.GetTransform().Angle()), 0, 0.5);

    anchor.Owner().Destroy();
    Advance(4);
    // Freed from the spring, the balloon nears the speed at which drag cancels the lift: 20 / 0.1
    // / 2 = 100.
    EXPECT_NEAR(balloon.Velocity().y, 20 / 0.1f / 2, 0.5);
}

TEST_F(PhysicsTest, APointQueryFindsTheFrontColliderWhereItsTransformIsNow) {
    auto& board = SceneObject::Create("board").AddComponent<BoxCollider>();
    auto& item = board.Owner().AddChild("item").AddComponent<BoxCollider>();
    board.size = {400, 400};
    item.size = {50, 80};
    item.offset = {0, -40};
    item.GetTransform().SetLocalPosition({100, 200});
    // The item's center is at {100, 200 - 40}, so it covers x from 75 to 125 and y from 120 to
    // 200. No frame runs between the move and the query.
    EXPECT_EQ(BoxCollider::OverlapPoint({120, 130}), &item);
    EXPECT_EQ(BoxCollider::OverlapPoint({130, 130}), &board);
    EXPECT_EQ(BoxCollider::OverlapPoint({100, 210}), nullptr);

    // A greater depth lies further back, so the board now covers its own child.
    item.depth = 1;
    EXPECT_EQ(BoxCollider::OverlapPoint({120, 130}), &board);
    board.Owner().SetActive(false);
    EXPECT_EQ(BoxCollider::OverlapPoint({120, 130}), nullptr);
}

}  // namespace
}  // namespace Pelmar::Engine
