/*
 * Tracks progress through the gem index: which level the main-pack gems are filling, and which new
 * gems still wait to be shown. Init must run after construction, as it numbers the levels, sets
 * their gauge starts and loads the saved queue. UnlockedGems then writes to the save and appends
 * to the queue, and DequeueNewIdsToNextLevel takes gems off its front. Both store the changed
 * queue in the preferences.
 */
#include "app/data/gemdex/GemdexLevelManager.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/config/Constants.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemManagerExtensions.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/data/Json.hpp"
#include "engine/data/Strings.hpp"
#include "engine/storage/Preferences.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Vorlin {
namespace {

struct RunningGemdex {
    std::optional<GemdexLevelManager> manager;
};

int UnlockedMainGemCount() {
    return GemManagerExtensions::GetUnlockedCount(Gems::PACK::vorlin);
}

}  // namespace

GemdexLevelManager& GemdexLevelManager::Instance() {
    auto& manager = Engine::Runtime::Get<RunningGemdex>().manager;
    if (!manager) throw std::logic_error("The gem index is read before start-up has loaded it");
    return *manager;
}

void GemdexLevelManager::SetInstance(GemdexLevelManager manager) {
    Engine::Runtime::Get<RunningGemdex>().manager = std::move(manager);
}

GemdexLevelManager::GemdexLevelManager(const Engine::Json& progression) {
    // The order of the data is kept and must run by rising count, since ComputeLevel takes the
    // first match.
    for (const Engine::Json& level : progression["levels"].Items()) {
        levels_.push_back(
            {.count = level["count"].AsInt(), .gem = level["gem"].AsString(), .vorlin = level["vorlin"].AsStrings()});
    }
    if (levels_.empty()) throw std::invalid_argument("the game's data is damaged: the gem index has no level");
}

void GemdexLevelManager::Init() {
    int number = 0;
    int start = 0;
    for (GemdexLevel& level : levels_) {
        level.level = ++number;
        // exchange hands over the previous count and keeps this one: counts 10, 25, 45 give starts
        // 0, 10, 25.
        level.start = std::exchange(start, level.count);
    }
    totalGemCount_ = UnlockedMainGemCount();
    // Needs the numbering above, for it keeps the level's number from 1, not its index.
    currentLevel_ = ComputeLevel(totalGemCount_).level;

    newIds_ = Engine::Strings::Split(Engine::Preferences::GetString(Constants::kNewGemsKey), ",");
    // Ids that the catalogue does not know are dropped, in memory only until StoreQueue next runs.
    std::erase_if(newIds_, [](const std::string& id) { return !Gems::GemDB::FindGemInfos(id); });
}

int GemdexLevelManager::UnlockedGems(const std::vector<std::string>& gems, bool byPlaying) {
    const std::vector<std::string> added = VorlinDB::UnlockGems(gems);
    if (added.empty()) return 0;

    newIds_.insert(newIds_.end(), added.begin(), added.end());
    StoreQueue();
    totalGemCount_ = UnlockedMainGemCount();
    AnalyticsManager::LogEvent("new_gem_collected", "gem_count", totalGemCount_);
    if (byPlaying) gemCountWaitingForRecap += static_cast<int>(added.size());

    if (const int reached = ComputeLevel(totalGemCount_).level; reached > currentLevel_) {
        currentLevel_ = reached;
        // Only the key's presence is tested here, so its own name serves as the value.
        if (!Engine::Preferences::HasKey(Constants::kNewLevelKey)) {
            Engine::Preferences::SetString(Constants::kNewLevelKey, Constants::kNewLevelKey);
        }
    }
    return static_cast<int>(newIds_.size());
}

std::vector<std::string> GemdexLevelManager::DequeueNewIdsToNextLevel() {
    const int queued = static_cast<int>(newIds_.size());
    // Queued gems count as not yet shown. With 12 main-pack gems, 5 of them queued, and levels
    // ending at 10 and 25, shown is 7 and room is 3; the next call finds 10 shown and room for 15,
    // and takes the last 2.
    const int shown = UnlockedMainGemCount() - queued;
    const int room = ComputeLevel(shown).count - shown;
    // Past the last level there is no gauge left to hold gems back for.
    const auto end = newIds_.begin() + (room > 0 ? std::min(room, queued) : queued);

    std::vector<std::string> taken(newIds_.begin(), end);
    newIds_.erase(newIds_.begin(), end);
    UpdateProperties();
    return taken;
}

void GemdexLevelManager::UpdateProperties() {
    MessageBus::Send(CollectedGemCountMessage(static_cast<int>(newIds_.size())));
    StoreQueue();
}

void GemdexLevelManager::StoreQueue() const {
    if (newIds_.empty()) {
        Engine::Preferences::DeleteKey(Constants::kNewGemsKey);
    } else {
        Engine::Preferences::SetString(Constants::kNewGemsKey, Engine::Strings::Join(newIds_, ","));
    }
}

// A level is complete once its count is reached: with counts 10 and 25, 10 gems already give the
// second level.
const GemdexLevel& GemdexLevelManager::ComputeLevel(int unlockedGemCount) const {
    const auto found =
        std::ranges::find_if(levels_, [&](const GemdexLevel& level) { return level.count > unlockedGemCount; });
    return found == levels_.end() ? levels_.back() : *found;
}

// The pointer leads into levels_ and is no longer valid once SetInstance replaces the manager.
const GemdexLevel* GemdexLevelManager::GetLevelByGem(std::string_view gemId) const {
    const auto found = std::ranges::find(levels_, gemId, &GemdexLevel::gem);
    return found == levels_.end() ? nullptr : &*found;
}

std::vector<GemdexLevel> GemdexLevelManager::UnlockedLevels() const {
    std::vector<GemdexLevel> unlocked = levels_;
    // Only strictly smaller counts stay, so the current level is left out too.
    std::erase_if(unlocked, [&](const GemdexLevel& level) { return level.count >= CurrentLevel().count; });
    return unlocked;
}

}  // namespace Pelmar::Vorlin
