/*
 * Checks how configuration values are chosen and how configuration assets are loaded. The first
 * tests read entries that vary by device, orientation or the class of the asking view, through a
 * small config that exposes the typed read. The next uses an asset that counts its
 * initialisations, and the last ones read the real main config with the game's database set up.
 */
#include <gmock/gmock.h>

#include "app/AppAssets.hpp"
#include "app/data/config/AssetSingleton.hpp"
#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/config/MainConfig.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "engine/assets/Assets.hpp"
#include "support/GameTest.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Vorlin {
namespace {

using enum DeviceUtility::Device;
using enum DeviceUtility::DeviceOrientation;

// The virtual destructor makes the class polymorphic. Without it, typeid on a reference would name
// SettingsView for every view passed in.
struct SettingsView {
    virtual ~SettingsView() = default;
};
struct ContactView : SettingsView {};
// Derives from a class that has its own value in the test below, to show whether a lookup also
// tries base classes.
struct WideContactView : ContactView {};

/// A config of one entry, read as a view of the given class would read it.
struct OneEntryConfig : Config {
    template <class T>
    T ReadAs(const GenericConfigEntry<T>& entry, const SettingsView& asking) const {
        // Passes the runtime class of the view, not the type of the parameter.
        return Read(entry, typeid(asking));
    }
};

TEST(ConfigTest, AnEntryFollowsTheDeviceAndTheOrientationAtEachRead) {
    // Each value belongs to a device and an orientation together, and 20 is the fallback. A pad in
    // portrait matches neither pair, although each half occurs in one of them, so it reads 20.
    const GenericConfigEntry<float> entry(20, {.isDeviceSpecific = true, .isOrientationSpecific = true},
                                          {{.device = PHONE, .orientation = PORTRAIT, .value = 10},
                                           {.device = PAD, .orientation = LANDSCAPE, .value = 30}});
    // The pad in portrait comes again after the 30 in landscape, so a value remembered from the
    // previous read would be caught.
    const std::tuple<DeviceUtility::Device, DeviceUtility::DeviceOrientation, float> cases[]{
        {PHONE, PORTRAIT, 10}, {PAD, PORTRAIT, 20}, {PAD, LANDSCAPE, 30}, {PAD, PORTRAIT, 20}, {PHONE, LANDSCAPE, 20}};
    OneEntryConfig config;
    for (const auto& [device, orientation, expected] : cases) {
        config.ChangeOrientation(device, orientation);
        EXPECT_EQ(config.Read(entry), expected) << static_cast<int>(device) << static_cast<int>(orientation);
    }
}

TEST(ConfigTest, AKeyJoinsTheClassTheDeviceAndTheOrientationThatTheEntryNames) {
    OneEntryConfig config;
    config.ChangeOrientation(PAD, PORTRAIT);
    // The parts keep the order class, device, orientation, joined by dots, and a part that the
    // entry does not name leaves no dot behind. Here the pad gives 1 and portrait gives 0, so
    // class and orientation alone make SettingsView.0.
    const std::pair<ConfigEntry, std::string> cases[]{
        {ConfigEntry{.isTypeSpecific = true, .isDeviceSpecific = true, .isOrientationSpecific = true},
         "SettingsView.1.0"},
        {ConfigEntry{.isDeviceSpecific = true}, "1"},
        {ConfigEntry{.isTypeSpecific = true, .isOrientationSpecific = true}, "SettingsView.0"},
        {ConfigEntry{}, ""},
    };
    for (const auto& [entry, key] : cases) EXPECT_EQ(config.GenerateKey(&typeid(SettingsView), entry), key);
}

TEST(ConfigTest, AViewIsLookedUpUnderItsOwnClass) {
    const auto entry = GenericConfigEntry<float>::ByClass(1, {{"ContactView", 2}});
    const OneEntryConfig config;
    EXPECT_EQ(config.ReadAs(entry, ContactView()), 2);
    EXPECT_EQ(config.ReadAs(entry, SettingsView()), 1);
    // Only the exact class name counts: the value for ContactView does not pass to a class derived
    // from it, which gets the default of 1.
    EXPECT_EQ(config.ReadAs(entry, WideContactView()), 1);

    const GenericConfigEntry<float> plain(5);
    EXPECT_EQ(config.ReadAs(plain, ContactView()), 5);
}

/// An asset that counts the times that it has been initialised.
struct CountingAsset final : AssetSingleton<CountingAsset> {
    int version = 0;
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

void RegisterCountingAsset(int version) {
    // The loader runs after this function has returned, so it captures the version by value. The
    // name must be the class's short name, under which the singleton looks for its asset.
    Engine::Assets::RegisterSettings<CountingAsset>(Engine::NameOf<CountingAsset>().shortName, [version] {
        CountingAsset asset;
        asset.version = version;
        return asset;
    });
}

class AssetSingletonTest : public Testing::RuntimeTest {};

TEST_F(AssetSingletonTest, AnAssetIsInitialisedOnceAndAnAssetRegisteredAgainIsReadAnew) {
    RegisterCountingAsset(1);
    EXPECT_EQ(CountingAsset::Instance().version, 1);
    // This is the second call of Instance, and the count is still 1, so reading the asset again
    // does not initialise it again.
    EXPECT_EQ(CountingAsset::Instance().inits, 1);

    RegisterCountingAsset(2);
    EXPECT_EQ(CountingAsset::Instance().version, 2);
    // The new asset is a separate object whose count starts at 0, so 1 means that it too was
    // initialised once.
    EXPECT_EQ(CountingAsset::Instance().inits, 1);
}

class MainConfigTest : public Testing::GameTest {
protected:
    // The bottom inset of 34 gives the tab bar tests a known height. The database routine must
    // finish before a test unlocks a gem, so the constructor runs frames until its handle reads as
    // ended.
    MainConfigTest() : GameTest({.safeAreaInsets = {.bottom = 34}}) {
        RegisterAssets();
        const auto setup = VorlinDB::Instance().StartRoutine(VorlinDB::Setup());
        EXPECT_TRUE(StepUntil([&] { return !setup; }));
    }
};

TEST_F(MainConfigTest, TheTabBarTakesRoomOnlyOnceAGemIsWon) {
    const MainConfig& config = Facade::MainConfig();
    // Fixes the margin that the next line relies on: with an inset of 34 the height is 34, not 34
    // + 10, so the two are not added.
    ASSERT_EQ(config.tabBarMinMargin, 10);
    EXPECT_FLOAT_EQ(config.SectionMenuHeight(), 34);

    VorlinDB::UnlockGem("poire-013");
    EXPECT_FLOAT_EQ(config.SectionMenuHeight(), 34 + config.TabBarItemHeight());
}

TEST_F(MainConfigTest, OnlyTheLightThemeItselfTakesTheLightTextColour) {
    const MainConfig& config = Facade::MainConfig();
    const Color light = ColorTheme::Light();
    EXPECT_EQ(ColorTheme::ButtonColor(light), config.themeLightTextColor);
    // One step of 1/255 in green is enough to stop the colour from counting as the light theme, so
    // the match has no tolerance that wide.
    EXPECT_EQ(ColorTheme::ButtonColor({light.r, light.g - 1 / 255.f, light.b, light.a}), config.themeDarkTextColor);
    EXPECT_EQ(ColorTheme::ButtonColor(ColorTheme::Dark()), config.themeDarkTextColor);
}

}  // namespace
}  // namespace Pelmar::Vorlin
