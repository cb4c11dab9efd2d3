#pragma once

#include <string_view>

#include "engine/tweens/Tween.hpp"
#include "gems/views/Gem.hpp"

namespace Pelmar::Gameplay::Vorlin {

struct GameContext;

/// Where a gem is drawn, from back to front.
enum class Depth { BOARD, BACK, UI, FRONT };

/// Gems as painting makes and moves them, on the layers and with the effects of the game that `game` describes.
namespace GemExtensions {

/// Made of scene sprites at the depth UI, and batched at any other. It shows only inside the board's mask.
Gems::Gem& CreateGem(const GameContext& game, std::string_view gemId, Depth depth, Engine::Transform* parent,
                     bool blur);

/// `blur` holds from a batched gem's next change of depth, and not for this one.
void SetDepth(const GameContext& game, Gems::Gem& gem, Depth depth, bool blur);
void SetVisibilityInsideMask(Gems::Gem& gem, bool active);

/// A short wobble about the place that the gem has now, with a burst of particles and a click if asked. It replaces a
/// running one, and however it ends it leaves the gem at that place. The tween's target is the gem.
Tween Shake(const GameContext& game, Gems::Gem& gem, bool vfx, bool sfx);

}  // namespace GemExtensions
}  // namespace Pelmar::Gameplay::Vorlin
