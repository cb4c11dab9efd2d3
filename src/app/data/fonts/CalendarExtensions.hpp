#pragma once

#include <string>
#include <string_view>

#include "core/localisation/LocalizationManager.hpp"
#include "engine/culture/Culture.hpp"

/// Gregorian dates in the player's language, or with English names when that language has another calendar.
namespace Pelmar::Vorlin::CalendarExtensions {

inline Engine::Culture GetActualOrGregorianCulture() {
    const Engine::Culture& culture = Loc::LocalizationManager::CurrentCulture();
    return culture.UsesGregorianCalendar() ? culture : Engine::Culture::Invariant();
}

inline std::string ToStringInActualOrGregorianCalendar(const Engine::DateTime& dateTime, std::string_view format) {
    return GetActualOrGregorianCulture().Format(dateTime, format);
}

}  // namespace Pelmar::Vorlin::CalendarExtensions
