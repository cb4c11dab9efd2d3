#pragma once

#include "app/data/records/SemiCreation.hpp"
#include "engine/culture/DateTime.hpp"

namespace Pelmar::Vorlin {

/// One day of the calendar.
struct DateGridData {
    enum class AvaillabilityStatus {
        AVAILABLE,
        /// Today's picture, still veiled.
        PENDING,
        /// A day to come.
        NO
    };

    /// At midnight.
    Engine::DateTime Date;
    Vorlin::SemiCreation SemiCreation;
    AvaillabilityStatus Status = AvaillabilityStatus::NO;
};

}  // namespace Pelmar::Vorlin
