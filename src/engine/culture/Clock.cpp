#include "engine/culture/Clock.hpp"

#include "engine/services/Service.hpp"

namespace Pelmar::Engine::Clock {
namespace {

std::int64_t OffsetMillisecondsAt(std::int64_t unixMilliseconds) {
    return Service<IWallClock>().UtcOffsetSeconds(unixMilliseconds) * TimeSpan::kMillisecondsPerSecond;
}

}  // namespace

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime UtcNow() {
    return DateTime::FromEpoch(Service<IWallClock>().UnixMilliseconds(), DateTime::Kind::Utc);
}

DateTime Today() {
    return Now().Date();
}

TimeSpan UtcOffset() {
    return {OffsetMillisecondsAt(UtcNow().SinceEpoch())};
}

DateTime ToUtc(const DateTime& time) {
    if (time.IsUtc()) return time;
    // The offset belongs to the instant that is sought; a first guess finds the right side of a change of clocks.
    const std::int64_t guess = time.SinceEpoch() - OffsetMillisecondsAt(time.SinceEpoch());
    return DateTime::FromEpoch(time.SinceEpoch() - OffsetMillisecondsAt(guess), DateTime::Kind::Utc);
}

DateTime ToLocal(const DateTime& time) {
    if (!time.IsUtc()) return time;
    return DateTime::FromEpoch(time.SinceEpoch() + OffsetMillisecondsAt(time.SinceEpoch()), DateTime::Kind::Local);
}

}  // namespace Pelmar::Engine::Clock
