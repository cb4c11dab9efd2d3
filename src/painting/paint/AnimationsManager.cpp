/*
 * Builds the tween sequences that carry a gem into a slot and out of it, and ends them early on
 * demand. The constructor puts the default motions into three public delegates, which the paint
 * engine calls. Each default sequence has the gem as its target and carries a shared id, so a
 * single motion can be ended through its gem and all of them through the id. The callbacks passed
 * in run at set points of the sequence and tell the caller when to update the board.
 */
#include "painting/paint/AnimationsManager.hpp"

#include <cmath>
#include <utility>

#include "engine/data/Random.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/effects/GemTrailParticleSystem.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/BoardSlotView.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/paint/PaintEngineConfig.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/IShopItem.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// The share of its flight for which a painted gem keeps the size that it had in the tray.
constexpr float kFullSizeShare = 0.2f;

// The starting width is read when the tween is built, not when it starts, so the gem must not be
// resized in between. Width and height get the same value.
Tween ResizeToSlot(Gems::Gem& gem, const BoardSlotView& slot, float duration) {
    return Tweens::Value(gem, gem.Size().x, slot.GemSize(), duration,
                         [&gem](float size) {
                             gem.SetSize({size, size});
                         })
        .SetEase(Ease::Linear);
}

/// Ends a flight. Flights are laid out in the board's space, which the player may move and turn meanwhile.
AnimationsManager::Callback Landing(const GameContext& game, Gems::Gem& gem, BoardSlotView& slot, bool sfx) {
    // The context is captured by value because the callback runs long after this function has
    // returned. `Seat` comes first, so that the shake starts from the final place.
    return [game, &gem, target = Handle<BoardSlotView>(&slot), sfx] {
        target->Seat(gem);
        GemExtensions::Shake(game, gem, true, sfx);
    };
}

}  // namespace

// The defaults are bound to `this`, so the delegates of a copy would still run on the original.
// `manager_` can be set last, since binding calls nothing.
AnimationsManager::AnimationsManager(GameManager& manager)
    : paintAnimation(std::bind_front(&AnimationsManager::DefaultPaintAnimation, this)),
      dropAnimation(std::bind_front(&AnimationsManager::DefaultDropAnimation, this)),
      removalAnimation(std::bind_front(&AnimationsManager::DefaultRemovalAnimation, this)),
      manager_(manager) {}

const GameContext& AnimationsManager::Context() const {
    return manager_.Context();
}

// The id is what lets `CompleteAllPaintingSequences` find the sequence, so a replacement motion
// has to carry it as well to be ended there.
Sequence AnimationsManager::NewPaintingSequence(const Engine::Object& target) {
    return Tweens::NewSequence(target).SetId(kPaintingSequenceName);
}

Sequence AnimationsManager::NewPaintingSequence() const {
    return NewPaintingSequence(manager_.GetPaintEngine());
}

void AnimationsManager::CompleteGemAnimation(Gems::Gem& target) {
    Tweens::Complete(target);
}

void AnimationsManager::CompleteAllPaintingSequences() {
    // Static, as the tweens are found by their id whoever asks; the fillings still queued are the latest game's.
    const GameManager* game = GameManager::ExistingInstance();
    // Queued fillings take off first, so that their flights exist when the next line ends
    // everything with the id. In the other order they would still be in the air after the call.
    if (game && game->HasBoard()) game->GetPaintEngine().StartQueuedFillings();
    Tweens::Complete(kPaintingSequenceName);
}

std::array<Vec2, 3> AnimationsManager::ComputePaintWayPoints(const PaintEngineConfig& config, Vec2 start, Vec2 end) {
    // A unit vector at right angles to the way. From (0, 0) to (0, 10) it is (1, 0); with an
    // influence point of 0.5 and an offset of 2, the bend is (2, 5). Both control points lie
    // there, so the curve passes through (1.5, 5) halfway. A negative offset bends it to the other
    // side.
    const Vec2 sideways = Normalized({end.y - start.y, start.x - end.x});
    const float offset = Engine::Random::Range(-config.bezierOffsetMax, config.bezierOffsetMax);
    const Vec2 bend = Lerp(start, end, Clamp01(config.influencePointOffset)) + sideways * offset;
    return {end, bend, bend};
}

void AnimationsManager::DefaultPaintAnimation(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source,
                                              Callback attach) const {
    const PaintEngineConfig& config = *Context().paintEngine;
    const float duration = config.gemMoveDuration;
    const Engine::Transform& target = slot.GetTransform();
    Engine::Transform& transform = gem.GetTransform();
    // The gem goes to the tray item first, as the curve starts from the local position that it has
    // there. That position can be compared with the slot's only while both have the same parent.
    transform.SetPosition(source.GetItemPosition());
    const auto [end, firstBend, secondBend] =
        ComputePaintWayPoints(config, transform.LocalPosition(), target.LocalPosition());

    using Trail = Pelmar::Vorlin::GemTrailParticleSystem;
    const Handle<Trail> trail = &Context().effects->Get<Trail>();
    // Behind the flying gems, so that the glitter never hides their colour.
    VFX::GemParticleSystemExtensions::SetDepth(*trail, Context().gameplay->sortingLayers.front, 0);
    // The sign of the scale is dropped, so a mirrored slot still gives a positive size.
    trail->PlayOn(gem, std::abs(target.LocalScale().x));

    // With a duration of 1 s, the gem keeps its tray size for 0.2 s and takes on the slot's size
    // over the other 0.8 s, so that the resizing ends with the move. `Landing` is the last step
    // and `OnComplete` follows it: the gem is seated before `attach` runs.
    NewPaintingSequence(gem)
        .Append(Tweens::LocalMoveAlong(transform, Engine::Path().CurveTo(firstBend, secondBend, end), duration)
                    .SetEase(config.gemMoveEasing))
        .Join(Tweens::LocalRotate(transform, target.LocalAngle(), duration).SetEase(config.gemRotateEasing))
        .Insert(kFullSizeShare * duration, ResizeToSlot(gem, slot, (1 - kFullSizeShare) * duration))
        .AppendCallback(Landing(Context(), gem, slot, false))
        .OnComplete([trail, attach = std::move(attach)] {
            // The trail may be gone before the flight ends. `attach` has to run regardless, or the
            // gem's pair would never join the board.
            if (trail) {
                trail->Stop();
                VFX::GemParticleSystemExtensions::ReleaseAfterDisappearance(*trail);
            }
            attach();
        });
}

void AnimationsManager::DefaultDropAnimation(Gems::Gem& gem, BoardSlotView& slot, IShopItem& /*source*/,
                                             Callback attach) const {
    const PaintEngineConfig& config = *Context().paintEngine;
    const float duration = config.gemMoveDuration;
    const Engine::Transform& target = slot.GetTransform();
    Engine::Transform& transform = gem.GetTransform();

    // Resizing, move and turn all take the whole duration. `RotateBy` needs the amount to turn and
    // not the final angle, hence `ComputeRotation`.
    NewPaintingSequence(gem)
        .Append(ResizeToSlot(gem, slot, duration))
        .Join(Tweens::LocalMove(transform, target.LocalPosition(), duration).SetEase(config.gemMoveEasing))
        .Join(Tweens::RotateBy(transform, PaintEngine::ComputeRotation(transform.Angle(), target.Angle()), duration))
        .AppendCallback(Landing(Context(), gem, slot, true))
        .OnComplete(std::move(attach));
}

void AnimationsManager::DefaultRemovalAnimation(Gems::Gem& gem, BoardSlotView& slot, bool pan, Callback detach,
                                                Callback destroy) const {
    const float duration = Context().paintEngine->gemMoveDuration;
    // A point in world space: for a viewport 10 high it is (0, 5).
    const Vec2 tray{0, Extensions::Height(manager_.GetViewport()) / 2};
    // Ends a flight of the same gem before the removal is built. Afterwards, this call would
    // complete the removal too, as it has the same target.
    CompleteGemAnimation(gem);

    const Sequence removal = NewPaintingSequence(gem);
    // Within a stroke the gem shakes in its slot and detaches after that; otherwise `detach` is
    // the first step.
    if (pan) removal.Append(GemExtensions::Shake(Context(), gem, true, false));
    removal.AppendCallback(std::move(detach))
        .Append(Tweens::Move(gem.GetTransform(), tray, duration))
        .Join(Tweens::Rotate(gem.GetTransform(), slot.GetTransform().Angle(), duration))
        .OnComplete(std::move(destroy));
}

}  // namespace Pelmar::Gameplay::Vorlin
