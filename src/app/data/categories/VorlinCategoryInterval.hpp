#pragma once

#include <string_view>

#include "engine/culture/DateTime.hpp"

namespace Pelmar::Vorlin {

/// One showing of a banner, in local time; both ends belong to it.
struct VorlinCategoryInterval {
    /// Reads "start->end". Throws `std::invalid_argument` for any other text.
    explicit VorlinCategoryInterval(std::string_view interval);

    bool AlreadyStarted() const;
    bool Active() const;
    /// Whole days from the start until now or, once it is over, until the end.
    int NumberOfPastDays() const;

    Engine::DateTime start;
    Engine::DateTime end;
};

}  // namespace Pelmar::Vorlin
