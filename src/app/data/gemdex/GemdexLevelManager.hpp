#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/gemdex/GemdexLevel.hpp"

namespace Pelmar::Engine {
class Json;
}

namespace Pelmar::Vorlin {

/// The player's way through the gem index: the levels, the count of main-pack gems, and the queue of new gems that the
/// collection has not shown yet. The queue outlasts the run.
class GemdexLevelManager {
public:
    /// Throws until start-up has set it.
    static GemdexLevelManager& Instance();
    static void SetInstance(GemdexLevelManager manager);

    /// Reads {"levels": [{"count", "gem", "vorlin"}]}. Throws `std::invalid_argument` when there is no level.
    explicit GemdexLevelManager(const Engine::Json& progression);
    /// Numbers the levels and takes up the player's progress.
    void Init();

    /// Unlocks and queues those of the gems that are new. Gives the length of the whole queue, or 0 when none was new.
    int UnlockedGems(const std::vector<std::string>& gems, bool byPlaying);
    /// Takes from the queue, oldest first, as many gems as fit into the gauge that the collection shows.
    std::vector<std::string> DequeueNewIdsToNextLevel();
    /// Announces the length of the queue and stores the queue.
    void UpdateProperties();

    /// The first level that so many gems do not complete, or else the last.
    const GemdexLevel& ComputeLevel(int unlockedGemCount) const;
    /// None when no level rewards that gem.
    const GemdexLevel* GetLevelByGem(std::string_view gemId) const;
    /// Those before the current one.
    std::vector<GemdexLevel> UnlockedLevels() const;

    /// The last level is a teaser, which cannot be completed.
    const std::vector<GemdexLevel>& Levels() const { return levels_; }
    /// The level being filled.
    const GemdexLevel& CurrentLevel() const { return levels_[currentLevel_ - 1]; }
    int TotalGemCount() const { return totalGemCount_; }
    const std::vector<std::string>& NewIds() const { return newIds_; }

    /// Gems won by playing since the last recap; whoever shows them sets it back to 0.
    int gemCountWaitingForRecap = 0;

private:
    void StoreQueue() const;

    std::vector<GemdexLevel> levels_;
    int currentLevel_ = 1;
    int totalGemCount_ = 0;
    std::vector<std::string> newIds_;
};

}  // namespace Pelmar::Vorlin
