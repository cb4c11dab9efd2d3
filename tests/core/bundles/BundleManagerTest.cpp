/*
 * Loads bundles from a temporary folder or from a fake store, takes assets out of them and unloads
 * them again. The fixture writes only the bundle "gems" to the folder, so each other name has to
 * come from the store or fail. Loads are routines that need frames to run, which the fixture's
 * Load provides before it checks that the routine has ended.
 */
#include <gmock/gmock.h>

#include "core/bundles/BundleManager.hpp"
#include "support/BundleFile.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Bundles {
namespace {

using ::testing::ElementsAre;

class BundleManagerTest : public Testing::ServicesTest {
protected:
    BundleManagerTest() {
        Engine::Paths::Use({folder.Path(), folder.Path(), folder.Path()});
        // The folder must exist before the bundle file can be written into it.
        Engine::Files::CreateFolder(folder / "Bundles").OrThrow();
        Testing::WriteBundleFile(BundleManager::PathFor("gems"), {{"ruby.png", "red"}, {"opal.png", "white"}});
    }

    void Load(std::vector<std::string> names) {
        const auto routine = caller.StartRoutine(manager.LoadAsyncBundles(std::move(names)));
        Step(10);
        EXPECT_FALSE(routine);
    }

    BundleManager& manager = BundleManager::Instance();
    Engine::Component& caller = Engine::SceneObject::Create("caller").AddComponent<Engine::Component>();
};

TEST_F(BundleManagerTest, LoadsEachBundleOnceFromTheFolderOrElseFromTheStore) {
    Testing::WriteBundleFile(folder / "delivered", {{"tick", "sound"}});
    fakes.assetDelivery.files["audio"] = folder / "delivered";
    // "gems" is asked for twice but loaded once. "audio" fails in the folder and then comes from
    // the store, and "lost" is found in neither.
    Load({"gems", "gems", "audio", "lost"});

    EXPECT_THAT(log.TakeMessages(), ElementsAre("Bundle gems has been loaded correctly", "Failed to load bundle audio",
                                                "AssetPack: Done! We have the bundle", "Failed to load bundle lost"));
    EXPECT_EQ(manager.LoadBundleAsset("audio", "tick")->Text(), "sound");
    // For a bundle already loaded, the routine ends at once, without a frame.
    EXPECT_FALSE(caller.StartRoutine(manager.LoadAsyncBundle("gems")));

    Load({"audio", "lost"});
    // A failure is not remembered, so "lost" is requested again, while "audio" is not.
    EXPECT_THAT(fakes.assetDelivery.requested, ElementsAre("audio", "lost", "lost"));
}

TEST_F(BundleManagerTest, AssetsAreOnlyGivenFromALoadedBundle) {
    const std::vector<std::string> names = {"opal", "missing", "ruby"};
    EXPECT_FALSE(manager.LoadBundleAsset("gems", "ruby"));
    // Both calls give null for a bundle that is not loaded, but only this one logs an error.
    EXPECT_FALSE(manager.LoadBundleAssetAsync("gems", names));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[LoadBundleAssetAsync] gems bundle should be loaded before loading asset"));

    Load({"gems"});
    // With no names there is nothing to wait for, whereas the request below needs a frame.
    EXPECT_TRUE(manager.LoadBundleAssetAsync("gems", std::vector<std::string>())->IsDone());
    const auto group = manager.LoadBundleAssetAsync("gems", names);
    EXPECT_FALSE(group->IsDone());
    Step();
    ASSERT_TRUE(group->IsDone());
    // Results keep the order of the names, and a missing asset leaves a null in its place. Names
    // are given without the file's extension.
    EXPECT_EQ(group->Requests()[0].Result()->Text(), "white");
    EXPECT_FALSE(group->Requests()[1].Result());
}

TEST_F(BundleManagerTest, UnloadingEmptiesTheAssetsTakenOnlyWhenAsked) {
    for (const bool withAssets : {false, true}) {
        Load({"gems"});
        const auto ruby = manager.LoadBundleAsset("gems", "ruby");
        manager.UnloadAsseBundle("gems", withAssets);
        EXPECT_FALSE(manager.IsLoaded("gems"));
        // The asset taken earlier can still be used in both cases, but unloading with assets
        // leaves its text empty.
        EXPECT_EQ(ruby->Text(), withAssets ? "" : "red");
    }
}

TEST_F(BundleManagerTest, UnloadingAllStopsTheLoadsUnderWay) {
    const auto routine = caller.StartRoutine(manager.LoadAsyncBundles({"gems"}));
    // No frame has passed since the load began, so it is stopped while under way. Five more frames
    // must not bring the bundle in.
    manager.UnloadAll(true);
    Step(5);
    EXPECT_FALSE(routine);
    EXPECT_FALSE(manager.IsLoaded("gems"));
}

}  // namespace
}  // namespace Pelmar::Bundles
