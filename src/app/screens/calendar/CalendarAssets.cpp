/*
 * Hands the types of the calendar's grid and header to the asset registry in one call, as template
 * arguments.
 */
#include "app/screens/calendar/CalendarAssets.hpp"

#include "app/screens/calendar/DateGridCollectionView.hpp"
#include "app/screens/calendar/DateGridView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterCalendarAssets() {
    Engine::Assets::RegisterTemplates<DateGridCollectionView, DateGridView>();
}

}  // namespace Pelmar::Vorlin
