#pragma once

#include <cstddef>
#include <vector>

#include "core/patterns/Singleton.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Gems {

class Gem;

namespace Vector3Extensions {

/// The component of the largest magnitude, with its sign; of equals, the first.
float MaxAbsComponent(float x, float y, float z);

}  // namespace Vector3Extensions

/// Turns every enabled gem: slowly by the clock, and faster when the device turns. Once a frame it publishes the shared
/// turn to the shaders as "frameIndex", and lets each gem follow its transform and sparkle.
class GemManager final : public Patterns::Singleton<GemManager> {
public:
    /// The board's zoom.
    float screenScale = 1;
    void SetScreenScale(float currentScale) { screenScale = currentScale; }

    /// A gem calls these itself; each takes constant time.
    void AddGem(Gem& gem);
    void RemoveGem(Gem& gem);
    void RemoveAllGems();
    std::size_t GemCount() const { return gems_.size() - gaps_; }

    /// Has every gem place its shadow again, as it must while the board turns.
    void NotifyShadowUpdateIsNeeded() { areShadowsOutdated_ = true; }
    /// Brings every gem's place up to date now, without advancing the turn.
    void ForceUpdateTransforms();

private:
    void Init() override;
    void OnDestroy() override;

    void UpdateGems();
    /// The shared turn, from 0 up to 1.
    float AdvanceTurn();
    void PlaceGem(Gem& gem) const;
    void CloseGaps();

    /// In turns.
    float automaticRotation_ = 0;
    float gyroRotation_ = 0;
    float secondsPerTurn_ = 5;
    bool areShadowsOutdated_ = true;
    /// In order of registration. A removed gem leaves a gap until the next pass.
    std::vector<Gem*> gems_;
    std::size_t gaps_ = 0;
};

}  // namespace Pelmar::Gems
