#pragma once

#include <cstdint>
#include <memory>

#include "engine/culture/DateTime.hpp"

namespace Pelmar::Engine {

/// The service behind `Clock`: the time of day and the time zone.
class IWallClock {
public:
    static std::unique_ptr<IWallClock> CreateForPlatform();
    virtual ~IWallClock() = default;

    virtual std::int64_t UnixMilliseconds() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual int UtcOffsetSeconds(std::int64_t unixMilliseconds) const = 0;
};

/// The date and time of day. For the time that frames take, see `Time`.
namespace Clock {

DateTime Now();
DateTime UtcNow();
/// The local midnight at which today began.
DateTime Today();
/// How far local time is ahead of UTC now.
TimeSpan UtcOffset();

DateTime ToUtc(const DateTime& time);
DateTime ToLocal(const DateTime& time);

}  // namespace Clock

}  // namespace Pelmar::Engine
