/*
 * Runs routines on a host component through simulated frames and checks when they resume, how they
 * end and what they release. They report progress through the fixture's count, and a shared
 * request that the test marks done stands in for outside work.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/routines/Routine.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

// declval makes a plain T a temporary, while T& stands for a named object.
template <class T>
constexpr bool kAwaitable = requires(Routine::promise_type& promise) {
    promise.await_transform(std::declval<T>());
};

struct FakeRequest {
    bool done = false;
    bool IsDone() const { return done; }
};

static_assert(kAwaitable<Wait::Seconds> && kAwaitable<Wait::Until&> && kAwaitable<Routine&>);
// Wait::Until, a routine or a shared request must be a named object to be awaited, as the request
// parameter is in WaitFor.
static_assert(!kAwaitable<Wait::Until> && !kAwaitable<Routine> && !kAwaitable<std::shared_ptr<FakeRequest>> &&
              !kAwaitable<const FakeRequest>);

class RoutineTest : public Testing::RuntimeTest {
protected:
    Routine Count(std::shared_ptr<int> /*held*/ = {}) {
        for (;;) {
            ++count;
            co_await Wait::NextFrame{};
        }
    }
    Routine WaitFor(std::shared_ptr<FakeRequest> request) {
        co_await request;
        ++count;
    }
    Routine Chain(std::shared_ptr<FakeRequest> request) {
        co_await Wait::Seconds{1};
        ++count;
        auto inner = WaitFor(request);
        co_await inner;
        co_await Wait::RealSeconds{1};
        throw std::runtime_error("the end");
    }

    Component& host = SceneObject::Create("host").AddComponent<Component>();
    int count = 0;
};

TEST_F(RoutineTest, WaitsForGameTimeRequestsInnerRoutinesAndRealTime) {
    const auto request = std::make_shared<FakeRequest>();
    Time::SetScale(0.5f);
    const auto running = host.StartRoutine(Chain(request));
    // At half speed, 1.9 seconds are 0.95 of game time, just short of the wait; one more makes
    // 1.45.
    Advance(1.9f);
    EXPECT_EQ(count, 0);
    Advance(1);
    EXPECT_EQ(count, 1);
    request->done = true;
    Step();
    EXPECT_EQ(count, 2);
    // Only 0.55 game seconds pass here, so the wait must be counting real ones.
    Advance(1.1f);
    EXPECT_FALSE(running);
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre("the end"));
}

TEST_F(RoutineTest, EndsWithItsHostAndReleasesWhatItHeld) {
    const std::function<void(SceneObject&, Component&)> endings[] = {
        [](SceneObject& object, Component&) { object.Destroy(); },
        [](SceneObject& object, Component&) { object.SetActive(false); },
        [](SceneObject&, Component& component) { component.StopAllRoutines(); },
    };
    for (const auto& end : endings) {
        const auto held = std::make_shared<int>();
        auto& component = SceneObject::Create("short-lived").AddComponent<Component>();
        count = 0;
        component.StartRoutine(Count(held));
        Step();
        // One pass on starting, up to the first wait, and one in the step.
        EXPECT_EQ(count, 2);

        end(component.Owner(), component);
        Step();
        count = 0;
        Step(2);
        EXPECT_EQ(count, 0);
        // The routine held the other copy, so one owner left means its parameters are gone too.
        EXPECT_EQ(held.use_count(), 1);
    }
}

}  // namespace
}  // namespace Pelmar::Engine
