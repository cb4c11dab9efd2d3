/*
 * Answers questions about the device by passing them to the engine's screen, clock and services,
 * and converts the results to the game's units. Pixels are divided by the scale factor to give
 * points, and times go through UTC. The advertising identifier is the one piece of state: a
 * request fills it later, and the getters read whatever is there at that moment.
 */
#include "core/device/DeviceUtility.hpp"

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "core/device/AdvertisingIdPluginCallback.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/services/Device.hpp"

namespace Pelmar::Utility::DeviceUtility {
namespace {

namespace Screen = Engine::Screen;

/// Shared with the device, whose answer may come after the run has ended.
struct Advertising {
    // Shared ownership keeps the receiver alive for a late answer, even when this struct is gone.
    std::shared_ptr<AdvertisingIdPluginCallback> receiver = std::make_shared<AdvertisingIdPluginCallback>();
};

const std::shared_ptr<AdvertisingIdPluginCallback>& AdvertisingReceiver() {
    return Engine::Runtime::Get<Advertising>().receiver;
}

Engine::IDevice& Plugin() {
    return Engine::Service<Engine::IDevice>();
}

int PointsRoundedUp(int pixels) {
    // The cast makes the division a real one, so there is a fraction to round up: 1081 pixels at
    // scale 3 are 360.33 points and give 361.
    return static_cast<int>(std::ceil(static_cast<float>(pixels) / ScaleFactor()));
}

}  // namespace

float ScaleFactor() {
    return Screen::Scale();
}

bool IsTablet() {
    return Screen::IsTablet();
}

Device DeviceType() {
    return IsTablet() ? Device::PAD : Device::PHONE;
}

DeviceOrientation Orientation() {
    // Every value other than `Portrait` counts as landscape.
    const bool isPortrait = Screen::Orientation() == Engine::ScreenOrientation::Portrait;
    return isPortrait ? DeviceOrientation::PORTRAIT : DeviceOrientation::LANDSCAPE;
}

int Width() {
    return PointsRoundedUp(Screen::Width());
}

int Height() {
    return PointsRoundedUp(Screen::Height());
}

Insets SafeAreaInset() {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size().ToVec2();
    Insets insets;
    // The safe area is measured from the bottom, so the top inset is what remains above it. On a
    // screen 2400 pixels high, with y 60, height 2200 and scale 2, the top is 140 / 2 = 70 and the
    // bottom 60 / 2 = 30.
    insets.top = (screen.y - safe.y - safe.height) / ScaleFactor();
    insets.bottom = safe.y / ScaleFactor();
    insets.left = safe.x / ScaleFactor();
    insets.right = (screen.x - safe.x - safe.width) / ScaleFactor();
    return insets;
}

float TopMargin() {
    return SafeAreaInset().top;
}

float BottomMargin() {
    return SafeAreaInset().bottom;
}

Rect SafeAreaRect() {
    const Rect safe = Screen::SafeArea();
    const float scale = ScaleFactor();
    return {safe.x / scale, safe.y / scale, safe.width / scale, safe.height / scale};
}

std::string AppVersion() {
    return fmt::format("{} ({})", Plugin().VersionName(), Plugin().VersionCode());
}

std::string OsVersion() {
    return Plugin().OsVersion();
}

bool IsAndroidAppInstalled(std::string_view packageName) {
    return Plugin().CheckIfAppInstalled(packageName);
}

void RefreshAdvertisingID() {
    // Returns without waiting for the answer. When it comes, it overwrites values put in by the
    // two setters.
    Plugin().RequestAdvertisingId(AdvertisingReceiver());
}

std::string AdvertisingId() {
    return AdvertisingReceiver()->Read().advertisingId;
}

void SetAdvertisingId(std::string id) {
    // Changes the identifier alone and leaves the flag as it was; `SetLimitAdTracking` does the
    // reverse.
    AdvertisingReceiver()->Update([&](auto& identity) { identity.advertisingId = std::move(id); });
}

bool LimitAdTracking() {
    return AdvertisingReceiver()->Read().limitAdTracking;
}

void SetLimitAdTracking(bool limit) {
    AdvertisingReceiver()->Update([&](auto& identity) { identity.limitAdTracking = limit; });
}

void PlayHapticFeedback() {
    Engine::Service<Engine::IHaptics>().PerformHapticFeedback(Engine::IHaptics::kVirtualKey);
}

std::int64_t UtcNowUnixTime() {
    return ToUtcUnixTime(Engine::Clock::UtcNow());
}

std::int64_t ToUtcUnixTime(const Engine::DateTime& dateTime) {
    // The division drops the fraction towards zero: 1999 ms give 1, and -1500 ms give -1.
    return Engine::Clock::ToUtc(dateTime).SinceEpoch() / Engine::TimeSpan::kMillisecondsPerSecond;
}

Engine::DateTime ToLocalDateTime(std::int64_t unixTime) {
    return Engine::Clock::ToLocal(ToUtcDateTime(unixTime));
}

Engine::DateTime ToUtcDateTime(std::int64_t unixTime) {
    // The date is marked as UTC, otherwise a later conversion would take it as local and shift it.
    return Engine::DateTime::FromEpoch(unixTime * Engine::TimeSpan::kMillisecondsPerSecond,
                                       Engine::DateTime::Kind::Utc);
}

std::string ToUnixTimeMilliSeconds(const Engine::DateTime& dateTime) {
    // Keeps the milliseconds that `ToUtcUnixTime` drops.
    return std::to_string(Engine::Clock::ToUtc(dateTime).SinceEpoch());
}

}  // namespace Pelmar::Utility::DeviceUtility
