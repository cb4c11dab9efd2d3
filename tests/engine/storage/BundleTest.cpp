/*
 * Writes small bundles into a temporary folder and checks how assets are found by name and that
 * damaged content is refused.
 */
#include <gmock/gmock.h>

#include "engine/data/Strings.hpp"
#include "engine/storage/Bundle.hpp"
#include "support/BundleFile.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::Engine {
namespace {

using BundleTest = Testing::ServicesTest;

TEST_F(BundleTest, AnExactNameWinsOverOneWithoutItsExtension) {
    Testing::WriteBundleFile(folder / "pack", {{"ruby.png", "picture"}, {"ruby", "text"}, {"v1.0/opal.png", ""}});
    const auto bundle = Bundle::LoadFromFile(folder / "pack");

    EXPECT_THAT(bundle->AssetNames(), ::testing::ElementsAre("ruby.png", "ruby", "v1.0/opal.png"));
    EXPECT_EQ(bundle->LoadAsset("ruby")->Text(), "text");
    // An empty asset is found and has no bytes, unlike a missing one.
    EXPECT_EQ(bundle->Read("v1.0/opal"), Bytes());
    // The dot in a folder's name does not begin an extension, so "v1" matches nothing.
    EXPECT_FALSE(bundle->Read("v1"));
}

TEST_F(BundleTest, DamageIsNeverHandedOut) {
    const std::string path = folder / "pack";
    Testing::WriteBundleFile(path, {{"ruby", "flawless"}});
    const std::string archive = *Files::ReadText(path);

    // Both words have eight letters, so sizes and positions still fit and only the content is
    // wrong.
    ASSERT_TRUE(Files::WriteText(path, Strings::ReplaceAll(archive, "flawless", "fractuor")));
    // The bundle itself still opens; the damage shows when the asset is loaded.
    EXPECT_FALSE(Bundle::LoadFromFile(path)->LoadAsset("ruby"));
    ASSERT_TRUE(Files::WriteText(path, archive.substr(0, archive.size() / 2)));
    EXPECT_FALSE(Bundle::LoadFromFile(path));
}

}  // namespace
}  // namespace Pelmar::Engine
