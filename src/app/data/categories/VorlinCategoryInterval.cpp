/*
 * Parses one showing from its text and compares it with the local clock. The constructor either
 * sets both ends or throws, so the other methods can rely on two valid dates; they read the clock
 * at each call and store nothing.
 */
#include "app/data/categories/VorlinCategoryInterval.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/culture/Clock.hpp"
#include "engine/data/Strings.hpp"

namespace Pelmar::Vorlin {

VorlinCategoryInterval::VorlinCategoryInterval(std::string_view interval) {
    const std::vector<std::string> ends = Engine::Strings::Split(interval, "->");
    const auto first = Engine::DateTime::Parse(ends[0]);
    // A text without "->" has just one part, and the check on the size keeps `ends[1]` from being
    // read past the end.
    const auto last = ends.size() > 1 ? Engine::DateTime::Parse(ends[1]) : std::nullopt;
    if (!first || !last) throw std::invalid_argument("'" + std::string(interval) + "' is not an interval of dates");
    start = *first;
    end = *last;
}

bool VorlinCategoryInterval::AlreadyStarted() const {
    return start <= Engine::Clock::Now();
}

bool VorlinCategoryInterval::Active() const {
    return AlreadyStarted() && end >= Engine::Clock::Now();
}

int VorlinCategoryInterval::NumberOfPastDays() const {
    // The earlier of now and the end stops the count when the showing is over: from 1 May to 4
    // May, both at midnight, it stays at 3 from 4 May on. Before the start the difference is
    // negative; `VorlinCategory` asks only active showings.
    return (std::min(end, Engine::Clock::Now()) - start).Days();
}

}  // namespace Pelmar::Vorlin
