/*
 * Ties callouts to bodies and follows them through release and destruction. A release cuts the
 * link to the body first and the callout is destroyed later, so the tests look at LinkedBody for
 * the one and at whether the handle is still set for the other.
 */
#include "engine/physics/RigidBody.hpp"
#include "support/UITest.hpp"
#include "ui/callouts/Callout.hpp"
#include "ui/callouts/CalloutManager.hpp"

namespace Pelmar::Components {
namespace {

class CalloutTest : public Testing::UITest {
protected:
    static Handle<Callout> TieToNewBody() {
        auto& body = Engine::SceneObject::Create("body").AddComponent<Engine::RigidBody>();
        body.SetKinematic(true);
        Handle<Callout> callout;
        EXPECT_TRUE(Callout::TryCreateOn(body, 10, callout));
        callout->SetText("Ruby");
        return callout;
    }
};

TEST_F(CalloutTest, FloatsAboveItsBodyUntilItsTimeIsUpAndThenFliesAway) {
    const Handle<Callout> callout = TieToNewBody();
    int releases = 0;
    callout->OnRelease.Subscribe([&] { ++releases; });
    Handle<Callout> again;
    // A body carries one callout: a second request fails and hands back the existing one.
    EXPECT_FALSE(Callout::TryCreateOn(*callout->LinkedBody(), 10, again));
    EXPECT_EQ(again, callout);

    Advance(2);
    // Restarting the time at 2 seconds keeps the callout unreleased at 4.5.
    callout->ResetReleaseTime();
    Advance(2.5f);
    EXPECT_EQ(releases, 0);
    EXPECT_LT(Distance(callout->ContainerPosition(), {0, 44}), 5);

    Advance(1);
    callout->Release(true);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(StepUntil([&] { return !callout; }));
}

TEST_F(CalloutTest, AThirdReleasesTheOldestThatStillExists) {
    // This callout is destroyed without a release and must not count, or creating middle would
    // already push out oldest.
    TieToNewBody()->Owner().Destroy();
    const Handle<Callout> oldest = TieToNewBody();
    Step();
    const Handle<Callout> middle = TieToNewBody();
    EXPECT_TRUE(oldest->LinkedBody());
    TieToNewBody();
    EXPECT_FALSE(oldest->LinkedBody());
    EXPECT_TRUE(middle->LinkedBody());

    CalloutManager::ClearAll();
    Step();
    EXPECT_FALSE(oldest || middle);
}

}  // namespace
}  // namespace Pelmar::Components
