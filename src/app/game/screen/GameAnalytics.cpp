/*
 * Translates the moments of a game into analytics events. Painting by numbers and free painting
 * share one parameter list for their start and end, while the tutorial sends its own events
 * without parameters at those points. Visualizing passes through the start and end functions
 * without an event.
 */
#include "app/game/screen/GameAnalytics.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <vector>

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "engine/services/Analytics.hpp"
#include "painting/shop/ShopItem.hpp"

namespace Pelmar::Vorlin::GameAnalytics {
namespace {

using Parameters = std::vector<Engine::AnalyticsParameter>;

constexpr const char* kLevelName = "level_name";

Parameters LevelParameters(const Creation& creation, GameMode mode, bool isContinued) {
    return {
        {kLevelName, creation.vorlin},
        {"by_numbers", std::int64_t{mode == GameMode::ByNumbers}},
        {"continue", std::int64_t{isContinued}},
        {"by_number_id", creation.id},
        {"new_cat", std::int64_t{Drawing::IsNew(creation.vorlin)}},
        {"level_category", creation.category},
    };
}

}  // namespace

void LogStart(const Creation& creation, GameMode mode, bool isContinued) {
    if (mode == GameMode::Tutorial) AnalyticsManager::LogEvent("tutorial_begin");
    // The tutorial stops here too, so it sends no level event besides its own.
    if (mode != GameMode::ByNumbers && mode != GameMode::Free) return;
    AnalyticsManager::LogEvent("level_start", LevelParameters(creation, mode, isContinued));
}

void LogEnd(const Creation& creation, GameMode mode, bool isContinued, bool isCompleted) {
    if (mode == GameMode::Tutorial) AnalyticsManager::LogEvent("tutorial_complete");
    if (mode != GameMode::ByNumbers && mode != GameMode::Free) return;
    Parameters parameters = LevelParameters(creation, mode, isContinued);
    // Places the success flag second, straight after the level name; the list is not empty here,
    // so the position exists.
    parameters.insert(parameters.begin() + 1,
                      {std::string(Engine::AnalyticsParameter::kSuccess), std::int64_t{isCompleted}});
    AnalyticsManager::LogEvent("level_end", parameters);
}

void LogTutorialStep(const Gameplay::Vorlin::ShopItem& item) {
    // The name counts from 1: the item with index 0 gives `gem_1_end`.
    AnalyticsManager::LogEvent("tutorial_step", "tutorial_step_name", fmt::format("gem_{}_end", item.Index() + 1));
}

void LogMagicGem(const Creation& creation) {
    AnalyticsManager::LogEvent("start_magic_gem", kLevelName, creation.vorlin);
}

}  // namespace Pelmar::Vorlin::GameAnalytics
