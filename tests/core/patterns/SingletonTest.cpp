/*
 * Checks how Singleton finds, makes and gives up its instance, with Lighthouse counting its Init
 * calls. Instance takes a component that is already in the scene or makes an object for one,
 * whereas ExistingInstance only looks.
 */
#include <gmock/gmock.h>

#include "core/patterns/Singleton.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Patterns {

// Stands outside the unnamed namespace, so its full name is the one that the singleton's object
// carries.
struct Lighthouse : Singleton<Lighthouse> {
    int inits = 0;

    void Init() override { ++inits; }
};

namespace {

using Engine::SceneObject;
using SingletonTest = Testing::RuntimeTest;

TEST_F(SingletonTest, IsMadeOnceAndSetUpEvenWhileATemplateIsBeingBuilt) {
    auto& asleep = SceneObject::Create("asleep");
    asleep.SetActive(false);
    asleep.AddComponent<Lighthouse>();
    // A component on an inactive object is not found, so Instance below makes another. That gives
    // the two objects counted at the end.
    EXPECT_EQ(Lighthouse::ExistingInstance(), nullptr);

    Engine::Scene::Current().Assemble([] { EXPECT_EQ(Lighthouse::Instance().inits, 1); });
    EXPECT_EQ(Lighthouse::Instance().Owner().Name(), "(singleton)Pelmar.Patterns.Lighthouse");
    EXPECT_EQ(Lighthouse::Instance().inits, 1);
    EXPECT_EQ(Engine::Scene::Current().ObjectCount(), 2u);
}

TEST_F(SingletonTest, TakesTheFirstOfTheSceneAndComplainsOnceAboutASecond) {
    auto& first = SceneObject::Create("first").AddComponent<Lighthouse>();
    SceneObject::Create("second").AddComponent<Lighthouse>();
    EXPECT_EQ(first.inits, 1);

    EXPECT_EQ(&Lighthouse::Instance(), &first);
    // Asked again on purpose: the second lighthouse is reported once, not at each access.
    EXPECT_EQ(&Lighthouse::Instance(), &first);
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("wrong  - there should never be more")));
}

TEST_F(SingletonTest, IsNotMadeAgainOnceDestroyed) {
    Lighthouse::Instance().Owner().Destroy();
    Step();
    EXPECT_EQ(Lighthouse::ExistingInstance(), nullptr);
    // Once destroyed, the instance is not replaced; asking for it throws.
    EXPECT_ANY_THROW(Lighthouse::Instance());
}

}  // namespace
}  // namespace Pelmar::Patterns
