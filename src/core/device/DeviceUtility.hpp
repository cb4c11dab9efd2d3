#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/culture/DateTime.hpp"
#include "engine/math/Rect.hpp"

/// The one place where the game learns facts about the device. Lengths are in layout points.
namespace Pelmar::Utility::DeviceUtility {

enum class DeviceOrientation { PORTRAIT = 0, LANDSCAPE = 1 };
enum class Device { PHONE = 0, PAD = 1 };

/// Pixels a point. This and the next two are fixed for the run.
float ScaleFactor();
bool IsTablet();
Device DeviceType();

DeviceOrientation Orientation();
/// The screen's size, rounded up.
int Width();
int Height();

Insets SafeAreaInset();
float TopMargin();
float BottomMargin();
/// From the screen's bottom-left corner.
Rect SafeAreaRect();

/// As in "3.0 (120)".
std::string AppVersion();
std::string OsVersion();
bool IsAndroidAppInstalled(std::string_view packageName);

/// Asks the device for the identifier. Until it answers, the identifier is all zeros and tracking is limited.
void RefreshAdvertisingID();
std::string AdvertisingId();
void SetAdvertisingId(std::string id);
bool LimitAdTracking();
void SetLimitAdTracking(bool limit);

/// One short tick.
void PlayHapticFeedback();

/// Unix times are in whole seconds. A date that is not marked as UTC is taken as local.
std::int64_t UtcNowUnixTime();
std::int64_t ToUtcUnixTime(const Engine::DateTime& dateTime);
Engine::DateTime ToLocalDateTime(std::int64_t unixTime);
Engine::DateTime ToUtcDateTime(std::int64_t unixTime);
std::string ToUnixTimeMilliSeconds(const Engine::DateTime& dateTime);

/// This platform has no debug menu to update.
inline void DebugMenuPageUpdateDeviceInfo() {}

}  // namespace Pelmar::Utility::DeviceUtility

namespace Pelmar {
namespace DeviceUtility = Utility::DeviceUtility;
}  // namespace Pelmar
