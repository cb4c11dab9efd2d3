/*
 * Checks the device values that the game reads: lengths in points, the advertising identifier, the
 * version, time conversions and the orientation. Restart relaunches with other screen settings,
 * and the fakes supply the clock and the advertising answer. The orientation tests build a small
 * scene, because the observer looks for a canvas tagged "MainCanvas".
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/device/DeviceUtility.hpp"
#include "core/device/OnStartSceneInitializer.hpp"
#include "core/device/ScreenOrientationObserver.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/interface/canvas/CanvasScaler.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace Pelmar::Utility {
namespace {

using Engine::SceneObject;
using DeviceUtilityTest = Testing::GameTest;
using enum DeviceUtility::DeviceOrientation;

TEST_F(DeviceUtilityTest, LengthsAreInPoints) {
    Restart({.scale = 3, .safeAreaInsets = {.left = 1, .bottom = 34, .right = 2, .top = 47}});
    const Insets insets = DeviceUtility::SafeAreaInset();
    EXPECT_THAT((std::array{insets.left, insets.bottom, insets.right, insets.top}),
                ::testing::ElementsAre(1, 34, 2, 47));
    // The origin is the left and bottom inset. The width loses 1 + 2 = 3 and the height 34 + 47 =
    // 81.
    EXPECT_EQ(DeviceUtility::SafeAreaRect(),
              (Rect{1, 34, DeviceUtility::Width() - 3.f, DeviceUtility::Height() - 81.f}));

    Restart({.scale = 2.75f});
    // The two checks together say that the width is rounded up. At 1080 pixels, 1080 / 2.75 is
    // about 392.7 and gives 393: 393 points cover 1080.75 pixels, while 392 cover only 1078.
    EXPECT_GE(DeviceUtility::Width() * 2.75f, Engine::Screen::Width());
    EXPECT_LT((DeviceUtility::Width() - 1) * 2.75f, Engine::Screen::Width());
}

TEST_F(DeviceUtilityTest, TheAdvertisingIdentifierIsZerosUntilAnsweredAndAfterAnError) {
    const std::string zeros = "00000000-0000-0000-0000-000000000000";
    DeviceUtility::RefreshAdvertisingID();
    EXPECT_EQ(DeviceUtility::AdvertisingId(), zeros);

    const auto callback = Fakes().device.advertisingCallback;
    // The answer comes from another thread, and join makes sure that it has been given before the
    // checks.
    std::thread([&] { callback->OnSuccess("id", false); }).join();
    EXPECT_EQ(DeviceUtility::AdvertisingId(), "id");
    EXPECT_FALSE(DeviceUtility::LimitAdTracking());

    // An error after a good answer takes the identifier back and reports tracking as limited.
    callback->OnError("refused");
    EXPECT_EQ(DeviceUtility::AdvertisingId(), zeros);
    EXPECT_TRUE(DeviceUtility::LimitAdTracking());
}

TEST_F(DeviceUtilityTest, VersionAndUnixTimes) {
    EXPECT_EQ(DeviceUtility::AppVersion(), "3.0 (120)");
    Fakes().clock.utcOffsetSeconds = 3600;
    // With an offset of one hour, five seconds past one o'clock local time is five seconds past
    // midnight UTC, hence 5.
    const Engine::DateTime local(1970, 1, 1, 1, 0, 5);
    EXPECT_EQ(DeviceUtility::ToUtcUnixTime(local), 5);
    EXPECT_EQ(DeviceUtility::ToLocalDateTime(5), local);
    EXPECT_EQ(DeviceUtility::ToUnixTimeMilliSeconds(DeviceUtility::ToUtcDateTime(5)), "5000");
}

TEST_F(DeviceUtilityTest, TurningATabletResizesTheCamerasBeforeListenersHearOfIt) {
    Restart({.device = Engine::DeviceKind::Tablet});
    auto& canvas = SceneObject::CreateRect("canvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleFactor(1);
    // This camera sits under the canvas and must keep its size of 5, while the one outside it is
    // resized.
    auto& underCanvas = canvas.AddChild("camera").AddComponent<Engine::Camera>();
    auto& viewport = SceneObject::Create("viewport").AddComponent<Engine::Camera>();
    for (auto* camera : {&underCanvas, &viewport}) camera->SetOrthographicSize(5);
    SceneObject::Create("start").AddComponent<OnStartSceneInitializer>();
    Step();
    // The factor was set to 1 above, so the initializer must have replaced it within the first
    // step.
    EXPECT_EQ(scaler.ScaleFactor(), DeviceUtility::ScaleFactor());

    std::vector<DeviceUtility::DeviceOrientation> heard;
    ScreenOrientationObserver::Instance().OnOrientationDidChanged.Subscribe([&](auto orientation) {
        // Checked inside the listener, because the order matters: the camera must already fit the
        // new screen when the event arrives.
        EXPECT_EQ(viewport.OrthographicSize(), Engine::Screen::SizeInPoints().y / 2);
        heard.push_back(orientation);
    });
    ScreenOrientationObserver::Instance().ForceOrientationChange();
    Engine::Screen::Turn();
    Step();
    // A changed scale without a turn must not be reported. The listener hears of the forced change
    // and the real turn, and of nothing else.
    scaler.SetScaleFactor(1);
    Step();

    EXPECT_THAT(heard, ::testing::ElementsAre(PORTRAIT, LANDSCAPE));
    EXPECT_EQ(underCanvas.OrthographicSize(), 5);
}

TEST_F(DeviceUtilityTest, WithoutAMainCanvasTheObserverWarnsAndStandsAlone) {
    EXPECT_EQ(ScreenOrientationObserver::Instance().Owner().Name(), "(singleton)DefaultOrientationObserver");
    // The second call must return the existing observer without another warning.
    ScreenOrientationObserver::Instance();
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace Pelmar::Utility
