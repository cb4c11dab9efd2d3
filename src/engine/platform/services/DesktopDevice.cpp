/*
 * Answers questions about the machine from uname, the DMI entry in /sys, environment variables and
 * the list of network interfaces. Nothing is cached, so a later call sees a changed network or
 * environment. Haptics and the gyroscope are implementations that accept calls and do nothing. The
 * classes are hidden in this file, and the factories at the end hand them out behind their
 * interfaces.
 */
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/culture/Unicode.hpp"
#include "engine/data/Strings.hpp"
#include "engine/platform/Version.hpp"
#include "engine/services/Device.hpp"
#include "engine/storage/Files.hpp"

namespace Pelmar::Engine {
namespace {

utsname SystemNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

// A variable that is set but empty counts as unset and gives the fallback.
std::string EnvironmentText(const char* variable, const char* fallback = "") {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0' ? value : fallback;
}

class DesktopDevice final : public IDevice {
public:
    std::string Model() const override {
        const std::string product = Files::ReadText("/sys/class/dmi/id/product_name").value_or("");
        // The entry in /sys ends with a line break, which would otherwise become part of the
        // model. The view points into `product`, so it is copied before that string goes.
        const std::string_view name = Unicode::Trim(product);
        return name.empty() ? SystemNames().machine : std::string(name);
    }
    std::string OsVersion() const override { return SystemNames().release; }
    std::string OperatingSystem() const override { return fmt::format("{} {}", SystemNames().sysname, OsVersion()); }

    std::string PackageIdentifier() const override { return "com.pelmar.vorlin"; }
    std::string VersionName() const override { return kVersionName; }
    std::int64_t VersionCode() const override { return kVersionCode; }

    bool CheckIfAppInstalled(std::string_view packageName) const override {
        const auto folders = Strings::Split(EnvironmentText("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ":");
        return std::ranges::any_of(folders, [&](const std::string& folder) {
            return Files::Exists(fmt::format("{}/applications/{}.desktop", folder, packageName));
        });
    }

    std::string Locale() const override {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const std::string setting = EnvironmentText(variable);
            if (setting.empty()) continue;
            // Cuts the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE" and is returned as
            // "de-DE". The first variable that is set decides alone, so LC_ALL=C gives an empty
            // locale even when LANG names a language.
            const std::string name = setting.substr(0, setting.find_first_of(".@"));
            return name == "C" || name == "POSIX" ? "" : Strings::ReplaceAll(name, "_", "-");
        }
        return {};
    }

    bool IsNetworkReachable() const override {
        ifaddrs* first = nullptr;
        // When it cannot be told, the request itself will find out.
        if (::getifaddrs(&first) != 0) return true;
        const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, &::freeifaddrs);
        for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
            // The loopback interface is running even on a machine without a network, so it must
            // not count.
            if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
        }
        return false;
    }

    void RequestAdvertisingId(std::shared_ptr<IAdvertisingCallback> callback) override {
        // The callback is answered before this call returns, so a caller must be ready for it by
        // then.
        callback->OnError("A desktop has no advertising identifier");
    }
};

class NoHaptics final : public IHaptics {
public:
    bool PerformHapticFeedback(int) override { return false; }
};

class StillGyroscope final : public IGyroscope {
public:
    void SetEnabled(bool) override {}
    AngularRate RotationRate() const override { return {}; }
};

}  // namespace

std::unique_ptr<IDevice> IDevice::CreateForPlatform() {
    return std::make_unique<DesktopDevice>();
}

std::unique_ptr<IHaptics> IHaptics::CreateForPlatform() {
    return std::make_unique<NoHaptics>();
}

std::unique_ptr<IGyroscope> IGyroscope::CreateForPlatform() {
    return std::make_unique<StillGyroscope>();
}

}  // namespace Pelmar::Engine
