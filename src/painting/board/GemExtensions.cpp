/*
 * Creates gems, puts them on the sorting layer that belongs to their depth, and shakes them.
 * `CreateGem` picks the kind of gem by depth and then sends it through the same mask and depth
 * functions that serve gems already made. Layer names, effects and sound settings come from the
 * game passed in, and nothing is kept here between calls. A shake first ends the one before it on
 * the same gem, and its burst and click wait until the tween starts.
 */
#include "painting/board/GemExtensions.hpp"

#include "core/utility/TransformExtensions.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/effects/DropGemParticleSystem.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/GPUGemImpl.hpp"
#include "gems/views/SceneGemImpl.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/settings/AudioPlayer.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"

namespace Pelmar::Gameplay::Vorlin::GemExtensions {
namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr std::string_view kGemShakeId = "GemShake";

std::string_view LayerNameOf(const GameContext& game, Depth depth) {
    const auto& layers = game.gameplay->sortingLayers;
    switch (depth) {
        case Depth::BOARD:
            return layers.board;
        case Depth::BACK:
            return layers.back;
        case Depth::UI:
            return layers.ui;
        case Depth::FRONT:
            return layers.front;
    }
    // Reached only by a value that is none of the four depths.
    return {};
}

void PlayBurstOn(const GameContext& game, Gems::Gem& gem) {
    auto& burst = game.effects->Get<VFX::DropGemParticleSystem>();
    // The burst is drawn over gems on the board and under those at the depths UI and FRONT.
    VFX::GemParticleSystemExtensions::SetDepth(burst, LayerNameOf(game, Depth::BACK), 0);
    burst.PlayOn(gem);
    VFX::GemParticleSystemExtensions::ReleaseAfterDisappearance(burst);
}

}  // namespace

Gems::Gem& CreateGem(const GameContext& game, std::string_view gemId, Depth depth, Engine::Transform* parent,
                     bool blur) {
    // The cast gives both branches one type, which the conditional needs. `blur` reaches batched
    // gems only.
    Gems::Gem& gem = depth == Depth::UI ? static_cast<Gems::Gem&>(Gems::SceneGemImpl::Instantiate(gemId, parent))
                                        : Gems::GPUGemImpl::Instantiate(gemId, parent, blur);
    SetVisibilityInsideMask(gem, true);
    // The `false` is for the gem's next change of layer. A gem made with blur at FRONT is blurred
    // there, and loses the blur when a later call takes it to BOARD.
    SetDepth(game, gem, depth, false);
    return gem;
}

void SetDepth(const GameContext& game, Gems::Gem& gem, Depth depth, bool blur) {
    // In this order, a gem made with blur keeps it for its flight and loses it when it lands.
    gem.SetSortingLayer(LayerNameOf(game, depth));
    if (auto* batched = dynamic_cast<Gems::GPUGemImpl*>(&gem)) batched->SetBlurFlagForNextLayerChange(blur);
}

void SetVisibilityInsideMask(Gems::Gem& gem, bool active) {
    // Reaches the renderers that the gem has now; one added later keeps its own setting.
    for (auto* renderer : gem.Owner().FindAllInChildren<Engine::SpriteRenderer>(Engine::Search::All)) {
        renderer->SetMaskInteraction(active ? Engine::MaskInteraction::VisibleInsideMask
                                            : Engine::MaskInteraction::None);
    }
}

Tween Shake(const GameContext& game, Gems::Gem& gem, bool vfx, bool sfx) {
    // Otherwise the new shake would take a pose from the middle of the old one for the gem's place of rest.
    Tweens::Kill({gem, kGemShakeId});
    return Utility::Shake::TransformExtensions::Shake(gem.GetTransform(), kShakeSeconds, 1)
        .SetTarget(gem)
        .SetId(kGemShakeId)
        .OnStart([game, &gem, vfx, sfx] {
            if (vfx) PlayBurstOn(game, gem);
            if (sfx) AudioPlayer::PlayGemClick(*game.gameplay);
        });
}

}  // namespace Pelmar::Gameplay::Vorlin::GemExtensions
