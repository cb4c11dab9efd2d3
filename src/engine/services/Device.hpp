#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Service.hpp"

namespace Pelmar::Engine {

/// Receives the advertising identifier, on a thread of the device's choosing.
class IAdvertisingCallback {
public:
    virtual ~IAdvertisingCallback() = default;

    virtual void OnSuccess(const std::string& advertisingId, bool limitAdTracking) = 0;
    virtual void OnError(const std::string& errorMessage) = 0;
};

/// Facts about the device and the installed game. Those of its screen are `Screen`'s.
class IDevice {
public:
    static std::unique_ptr<IDevice> CreateForPlatform();
    virtual ~IDevice() = default;

    virtual std::string Model() const = 0;
    virtual std::string OsVersion() const = 0;
    /// The system's name and version.
    virtual std::string OperatingSystem() const = 0;

    virtual std::string PackageIdentifier() const = 0;
    virtual std::string VersionName() const = 0;
    virtual std::int64_t VersionCode() const = 0;
    virtual bool CheckIfAppInstalled(std::string_view packageName) const = 0;

    /// The language tag of the player's locale, such as "fr-FR"; empty when there is none.
    virtual std::string Locale() const = 0;
    /// The one of the comma-separated keys that suits the locale best, or else the locale's own language.
    std::string GetCurrentLanguageCode(std::string_view supportedKeys) const;

    /// False when the device has no network at all.
    virtual bool IsNetworkReachable() const = 0;
    virtual void RequestAdvertisingId(std::shared_ptr<IAdvertisingCallback> callback) = 0;
};

class IHaptics {
public:
    static std::unique_ptr<IHaptics> CreateForPlatform();
    virtual ~IHaptics() = default;

    /// The feedback of a pressed key: one short tick.
    static constexpr int kVirtualKey = 1;

    /// Gives whether the device performed it.
    virtual bool PerformHapticFeedback(int feedbackConstant) = 0;
};

/// Radians a second about each axis.
struct AngularRate {
    float x = 0;
    float y = 0;
    float z = 0;
};

class IGyroscope {
public:
    static std::unique_ptr<IGyroscope> CreateForPlatform();
    virtual ~IGyroscope() = default;

    virtual void SetEnabled(bool enabled) = 0;
    /// Zero while disabled.
    virtual AngularRate RotationRate() const = 0;
};

}  // namespace Pelmar::Engine
