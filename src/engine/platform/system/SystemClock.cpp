/*
 * Reads the system's wall clock and the local time zone through the standard library, behind the
 * interface that `CreateForPlatform` hands out.
 */
#include <chrono>
#include <ctime>

#include "engine/culture/Clock.hpp"

namespace Pelmar::Engine {
namespace {

class SystemClock final : public IWallClock {
public:
    std::int64_t UnixMilliseconds() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

    int UtcOffsetSeconds(std::int64_t unixMilliseconds) const override {
        // The offset is the one in force at the given instant, not now, so dates on either side of
        // a clock change can differ. An instant that cannot be converted counts as UTC.
        const std::time_t instant = unixMilliseconds / TimeSpan::kMillisecondsPerSecond;
        std::tm local{};
        return ::localtime_r(&instant, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

}  // namespace

std::unique_ptr<IWallClock> IWallClock::CreateForPlatform() {
    return std::make_unique<SystemClock>();
}

}  // namespace Pelmar::Engine
