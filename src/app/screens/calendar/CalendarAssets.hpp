#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the calendar.
void RegisterCalendarAssets();

}  // namespace Pelmar::Vorlin
