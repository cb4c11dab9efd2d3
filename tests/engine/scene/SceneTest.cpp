/*
 * Checks the order of component hooks and what becomes of objects that are destroyed, moved or
 * added while hooks run. Probes append the name of each hook to a list shared through the fixture,
 * and some run an action given by the test from inside a hook. A test builds a small tree, steps
 * frames, and then compares the list, the handles and the scene's object count with what should be
 * left.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.hpp"
#include "engine/scene/Scene.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Calls = std::vector<std::string>;

// Not a component itself, so that searches and handles can be tried with a mere interface that a
// component implements.
struct IGreeter {
    virtual ~IGreeter() = default;
};

class HookProbe : public Component, public IGreeter {
public:
    explicit HookProbe(Calls& calls) : calls_(calls) {}

    std::function<void()> onCreate, onUpdate, onDestroy;

private:
    // The name is written before the action runs, so hooks that the action sets off are listed
    // after the one that caused them.
    void Record(const char* hook, const std::function<void()>& then = {}) {
        calls_.emplace_back(hook);
        if (then) then();
    }
    void OnCreate() override { Record("create", onCreate); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnUpdate() override { Record("update", onUpdate); }
    void OnAfterUpdate() override { Record("after"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy", onDestroy); }
    void OnQuit() override { Record("quit"); }

    // The list belongs to the fixture and must outlive the probe, whose last hooks still write to
    // it.
    Calls& calls_;
};

// A base of its own, named before RuntimeTest in the fixture, so that the list is made before the
// runtime and ends after it. As a member of the fixture it would be gone when the remaining probes
// are destroyed with the runtime.
struct CallRecord {
    Calls calls;
};

class SceneTest : protected CallRecord, public Testing::RuntimeTest {
protected:
    HookProbe& AddProbe(Transform* parent = nullptr) {
        return SceneObject::Create("probe", parent).AddComponent<HookProbe>(calls);
    }
    // Leaves the list empty, so that the next check sees only the hooks called since.
    Calls TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, HooksFollowTheAncestorsActiveFlags) {
    SceneObject& parent = SceneObject::Create("parent");
    AddProbe(&parent.GetTransform());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "enable", "start", "update", "after"));

    parent.SetActive(false);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("disable"));
    // A search passes over components whose object is inactive through its parent.
    EXPECT_TRUE(Scene::Current().FindAll<IGreeter>().empty());

    parent.SetActive(true);
    Step();
    runtime.Quit();
    // No second "start": it comes once in a component's life, while "enable" comes with each
    // activation.
    EXPECT_THAT(TakeCalls(), ElementsAre("enable", "update", "after", "quit"));
}

TEST_F(SceneTest, AnObjectDestroyedInItsOwnCallbackLastsUntilTheEndOfTheFrame) {
    HookProbe& probe = AddProbe();
    const Handle<IGreeter> handle = &probe;
    const Handle<SceneObject> child = &probe.Owner().AddChild("child");
    probe.onUpdate = [&] {
        probe.Owner().Destroy();
        // Destroy only marks the object and its child here; both stay usable for the rest of the
        // callback.
        EXPECT_TRUE(handle && child->IsBeingDestroyed());
    };
    Step();

    // "after" still comes in the frame of the destruction, ahead of "disable" and "destroy".
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "update", "after", "disable", "destroy"));
    // A new object must not bring the old handles back to life. It is added after the list was
    // compared, as its own hooks would be in it.
    AddProbe();
    EXPECT_FALSE(handle || child);
    EXPECT_EQ(Scene::Current().ObjectCount(), 1u);
}

TEST_F(SceneTest, ADestroyHookMayDestroyOthersAndRescueAChild) {
    HookProbe& probe = AddProbe();
    const Handle<SceneObject> rescued = &probe.Owner().AddChild("rescued");
    const Handle<HookProbe> other = &AddProbe();
    probe.onDestroy = [&] {
        // Without a parent the child becomes a root, and so is no longer part of the tree being
        // destroyed.
        rescued->GetTransform().SetParent(nullptr);
        other->Owner().Destroy();
    };
    // Destroys the component first and then its object, both before the frame ends.
    probe.DestroyComponent();
    probe.Owner().Destroy();
    Step();

    EXPECT_FALSE(other);
    EXPECT_THAT(Scene::Current().Roots(), ElementsAre(&rescued->GetTransform()));
}

TEST_F(SceneTest, WhatAHookMovesOrAddsAfterItsTreeWasReachedGoesOrStaysByWhereItEnds) {
    // "dying" has the children "first", which has a child, and "last"; their hooks run in that order. Each case runs
    // in the last one's destroy hook, when the whole tree has been reached.
    struct Case {
        const char* name;
        std::function<void(SceneObject& dying, SceneObject& first, SceneObject& bystander)> hook;
        // Holds for the first object and its child alike, as the child moves along with it.
        bool firstStays;
        // False only where the hook moves the bystander into the dying tree.
        bool bystanderStays = true;
    };
    const Case cases[] = {
        {"an earlier child moved out", [](auto&, auto& first, auto&) { first.GetTransform().SetParent(nullptr); },
         true},
        {"an earlier child moved under a living object",
         [](auto&, auto& first, auto& bystander) { first.GetTransform().SetParent(&bystander.GetTransform()); }, true},
        {"the destroyed object moved out", [](auto& dying, auto&, auto&) { dying.GetTransform().SetParent(nullptr); },
         false},
        {"a living object moved in",
         [](auto& dying, auto&, auto& bystander) { bystander.GetTransform().SetParent(&dying.GetTransform()); }, false,
         false},
        {"an earlier child moved under a new one",
         [](auto& dying, auto& first, auto&) { first.GetTransform().SetParent(&dying.AddChild("new").GetTransform()); },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Handle<SceneObject> living = &SceneObject::Create("living");
        const Handle<SceneObject> bystander = &SceneObject::Create("bystander");
        SceneObject& dying = SceneObject::Create("dying", &living->GetTransform());
        HookProbe& first = AddProbe(&dying.GetTransform());
        const Handle<SceneObject> firstChild = &AddProbe(&first.GetTransform()).Owner();
        HookProbe& last = AddProbe(&dying.GetTransform());
        const Handle<SceneObject> firstObject = &first.Owner();
        // Captures locals of this pass by reference, so the hook has to run before the pass ends;
        // the Step after Destroy sees to that.
        last.onDestroy = [&] {
            test.hook(dying, first.Owner(), *bystander);
            // What a hook adds to a dying object is created, and destroyed with it.
            if (test.firstStays) return;
            // A second probe on the first object and a new child with one: two more creations,
            // each of which needs its destruction.
            first.Owner().AddComponent<HookProbe>(calls);
            AddProbe(&first.GetTransform());
        };
        Step();
        // Drops the hooks of the setup, so that the count below covers the destruction alone.
        TakeCalls();
        dying.Destroy();
        Step();

        EXPECT_TRUE(living);
        EXPECT_EQ(static_cast<bool>(firstObject), test.firstStays);
        EXPECT_EQ(static_cast<bool>(firstChild), test.firstStays);
        EXPECT_EQ(static_cast<bool>(bystander), test.bystanderStays);
        // The living object, the first with its child, and the bystander: 1 + 2 + 1 = 4 when the
        // first is moved out, 1 + 0 + 0 = 1 when the bystander is moved in.
        EXPECT_EQ(Scene::Current().ObjectCount(), 1u + 2 * test.firstStays + test.bystanderStays);
        const Calls hooks = TakeCalls();
        // Three probes existed before the list was emptied: two created later make five destroys.
        // Where the first object stays there are none created and three destroys, because its hook
        // and its child's had already run before the move.
        EXPECT_EQ(std::ranges::count(hooks, "create") + 3, std::ranges::count(hooks, "destroy"));
        // Loops over a copy, so that destroying a root cannot disturb the list being walked.
        for (const Transform* root : std::vector(Scene::Current().Roots())) root->Owner().Destroy();
        Step();
        // Anything left over would spoil the counts of the next case, so the test stops here.
        ASSERT_EQ(Scene::Current().ObjectCount(), 0u);
    }
}

TEST_F(SceneTest, UsingAnEmptyHandleIsLoggedAndTheFrameGoesOn) {
    AddProbe().onUpdate = [] { Handle<SceneObject>()->SetActive(false); };
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty Handle<Pelmar.Engine.SceneObject>")));
    // The error ends only the hook that used the handle; the same probe still gets its later hook
    // in that frame.
    EXPECT_EQ(calls.back(), "after");
}

TEST_F(SceneTest, ATemplateIsCreatedOnlyOnceItsFieldsAreSet) {
    const Transform* parentAtCreation = nullptr;
    Assets::RegisterTemplate<HookProbe>("HookProbe", [&]() -> HookProbe& {
        HookProbe& probe = AddProbe();
        // Set only after the component was added, so the create hook has to wait for the
        // template's function to return, and for the parent to be set as well.
        probe.onCreate = [&] { parentAtCreation = probe.GetTransform().Parent(); };
        return probe;
    });
    Transform& parent = SceneObject::Create("parent").GetTransform();
    // A template of a component type also serves as one of its base type.
    const Template<Component> asBase = Assets::FindTemplate<HookProbe>();
    asBase.Instantiate(&parent);

    EXPECT_EQ(parentAtCreation, &parent);
    EXPECT_FALSE(Assets::FindTemplate<HookProbe>("other"));
}

}  // namespace
}  // namespace Pelmar::Engine
