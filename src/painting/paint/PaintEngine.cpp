/*
 * Fills and empties slots: it has a gem's motion played and enters the result on the board.
 * Fillings wait in a queue that each physics step drains in part, while a dropped gem skips the
 * queue; both go through `Fly`, which reports start and end as events. Automatic fills and replays
 * go through `VisitInTurn` instead, which takes their items in order on a single tween. Strokes,
 * fills and replays share one particle effect. `Init` must come before any of this.
 */
#include "painting/paint/PaintEngine.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/effects/PaintParticleSystem.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/paint/PaintEngineConfig.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/IShopItem.hpp"
#include "painting/shop/ShopConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

constexpr int kMinGemCountToDequeueBySec = 20;
/// A fill that is skipped places thousands of gems in one frame, and a burst on each would stall the next second.
constexpr int kMostBurstsAFrame = 60;

/// How many of the `queued` fillings take off in one physics step.
int AnimationCountToDequeue(const PaintEngineConfig& config, int queued) {
    const float seconds = config.gemBufferMaxDuration;
    // At least 1, so that a duration of zero does not lead to a division by zero.
    const int stepsToEmpty = std::max(static_cast<int>(seconds / Engine::Time::kPhysicsStep), 1);
    // Rounds up: 120 fillings over 50 steps give (120 + 49) / 50 = 3, and a single one gives 1, so
    // a queue that is not empty always moves on.
    const int share = (queued + stepsToEmpty - 1) / stepsToEmpty;
    return std::min(queued, std::max(share, kMinGemCountToDequeueBySec / stepsToEmpty));
}

}  // namespace

PaintEngine& PaintEngine::Build() {
    return Engine::SceneObject::Create("PaintEngine").AddComponent<PaintEngine>();
}

void PaintEngine::Init(GameManager& manager) {
    manager_ = &manager;
    game_ = manager.Context();
    board_ = &manager.Board();
    // Comes last, as it takes the effect from the context stored above.
    InitPaintEffect();
}

void PaintEngine::OnDestroy() {
    // The effect has a scene object of its own, which goes with the engine. There is none if
    // `Init` never ran.
    if (paintVorlinVFX_) paintVorlinVFX_->Owner().Destroy();
}

void PaintEngine::AddSlotFillingToAnimationQueue(BoardSlotView& slot, IShopItem& source) {
    // Marked on joining the queue and not at takeoff, so the slot no longer counts as untouched
    // while it waits.
    slot.SetState(BoardSlotView::STATES::FILLING);
    gemAnimationQueue_.push_back({&source, &slot});
}

void PaintEngine::OnPhysicsStep() {
    if (gemAnimationQueue_.empty() || !manager_) return;
    int count = AnimationCountToDequeue(*game_.paintEngine, static_cast<int>(gemAnimationQueue_.size()));
    // The queue is checked again each time round, because a handler of the `Began` event may drain
    // it through `CompleteAllPaintingSequences`.
    for (; count > 0 && !gemAnimationQueue_.empty(); --count) StartNextFilling();
}

void PaintEngine::StartQueuedFillings() {
    while (!gemAnimationQueue_.empty()) StartNextFilling();
}

template <class AddEvent>
void PaintEngine::Fly(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source,
                      const AnimationsManager::PaintAnimationDelegate& animation) {
    // Reads the queue's length when called, so `Ended` reports the length at landing and not at
    // takeoff.
    const auto announce = [this, item = Handle<IShopItem>(&source), target = Handle<BoardSlotView>(&slot)](
                              AnimationState state, int inProgress) {
        EventsManager::Invoke(this,
                              AddEvent(state, item, target, static_cast<int>(gemAnimationQueue_.size()), inProgress));
    };
    // Flights are counted by gem id. The reference is held until the gem lands, so the container
    // has to keep its elements in place while other ids are added.
    int& flights = animationInProgressCounts_[gem.ID()];
    // Neither event counts the gem that it is about: two overlapping flights of one id report 0
    // and 1 as they begin, then 1 and 0 as they end.
    announce(AnimationState::Began, flights++);
    // The pair is made at takeoff but offered to the board only on landing, and before `Ended` is
    // sent, so that handlers of that event find the board up to date.
    animation(gem, slot, source, Guard(*this, [this, announce, &flights, pair = board_->CreatePair(slot, gem)] {
                  --flights;
                  OnGemAnimationComplete(pair, true);
                  announce(AnimationState::Ended, flights);
              }));
}

void PaintEngine::StartNextFilling() {
    const auto [source, slot] = gemAnimationQueue_.front();
    // Leaves the queue before the flight begins, so that a handler that drains the queue cannot
    // start it twice, and the event's count leaves it out.
    gemAnimationQueue_.pop_front();
    Fly<BoardAnimationEvent::Add::Paint>(CreateFlyingGem(*source), *slot, *source,
                                         manager_->animationsManager.paintAnimation);
}

void PaintEngine::DropGem(IShopItem& source, Gems::Gem& gem, BoardSlotView& slot) {
    Fly<BoardAnimationEvent::Add::Drop>(gem, slot, source, manager_->animationsManager.dropAnimation);
}

Gems::Gem& PaintEngine::CreateFlyingGem(const IShopItem& source) {
    // A child of the board, as the flight compares its local position with the slot's. The
    // camera's angle keeps it upright on the screen when the view is turned.
    Gems::Gem& gem = GemExtensions::CreateGem(game_, source.GetGemId(), Depth::FRONT, &board_->GetTransform(), true);
    gem.SetEnableShadow(false);
    gem.GetTransform().SetAngle(game_.camera->GetTransform().Angle());
    gem.SetWorldSize(Vec2(game_.shop->itemSize));
    return gem;
}

void PaintEngine::OnGemAnimationComplete(const BoardViewPair& pair, bool shadows) {
    pair.gem->SetEnableSparkle(true);
    pair.gem->SetEnableShadow(shadows);
    pair.gem->AdaptShadowPosition();
    // When the board refuses the pair, the gem is destroyed, and a slot that is still the board's
    // goes to `FILLED` rather than staying at `FILLING`.
    if (board_->AddPair(pair)) return;
    pair.gem->Owner().Destroy();
    if (board_->Owns(*pair.slot)) pair.slot->SetState(BoardSlotView::STATES::FILLED);
}

void PaintEngine::AnimateGemToShop(Gems::Gem& gem, IShopItem& item) {
    using Release = BoardAnimationEvent::Release;
    const PaintEngineConfig& config = *game_.paintEngine;
    const Handle<IShopItem> home = &item;
    EventsManager::Invoke(this, Release(AnimationState::Began, home));

    // The item is asked each frame: the tray scrolls to the next step's gem just as the last one is sent back.
    const auto fly = [&gem, home, start = gem.GetTransform().Position()](float share) {
        if (home) gem.GetTransform().SetPosition(Lerp(start, home->GetItemPosition(), share));
    };
    // Has an id of its own, so `CompleteAllPaintingSequences` does not end it. If the item
    // disappears, the gem stays where it is until the tween ends and destroys it.
    Tweens::Value(gem.Owner(), 0.f, 1, config.gemToShopDuration, fly)
        .SetEase(config.gemToShopEase)
        .SetId("AnimateGemToShop")
        .SetLink(*this)
        .OnComplete([this, &gem, home] {
            EventsManager::Invoke(this, Release(AnimationState::Ended, home));
            gem.Owner().Destroy();
        });
}

void PaintEngine::AnimateGemRemovalFromSlotToShop(const BoardViewPair& pair, bool pan) {
    using Remove = BoardAnimationEvent::Remove;
    // `pair` may be the board's own record, which is about to go.
    const BoardViewPair leaving = pair;
    // The pair leaves the board before the gem moves, and is destroyed only after the motion. If
    // the board does not remove it, no event is sent and nothing is played.
    if (!board_->RemovePair(leaving)) return;
    EventsManager::Invoke(this, Remove(AnimationState::Began, leaving.slot));

    // Captures the context and the gem but not the engine, as it is passed on without `Guard`.
    const auto detach = [game = game_, gem = leaving.gem] {
        gem->SetEnableShadow(false);
        GemExtensions::SetDepth(game, *gem, Depth::BACK, true);
    };
    const auto destroy = [this, leaving] {
        EventsManager::Invoke(this, Remove(AnimationState::Ended, leaving.slot));
        board_->DestroyPair(leaving);
    };
    manager_->animationsManager.removalAnimation(*leaving.gem, *leaving.slot, pan, detach, Guard(*this, destroy));
}

void PaintEngine::AnimateReplay(Callback callback) {
    // With no gems the visit would run from 0 to -1; the callback still has to be called.
    if (board_->Pairs().empty()) {
        if (callback) callback();
        return;
    }
    VFX::GemParticleSystemExtensions::UnParentGemParticleSystems(board_->Owner(), false);
    std::vector<Handle<Gems::Gem>> gems;
    for (const BoardViewPair& pair : board_->Pairs()) {
        pair.gem->Owner().SetActive(false);
        gems.push_back(pair.gem);
    }

    // Taken before `gems` is moved into `reveal`, which leaves the vector without its contents.
    const int count = static_cast<int>(gems.size());
    const auto reveal = [this, gems = std::move(gems)](int index, int /*last*/) {
        // A gem may disappear while the replay runs; its turn then passes without effect.
        Gems::Gem* gem = gems[index].Get();
        if (!gem) return;
        gem->Owner().SetActive(true);
        if (gem->ID() != currentPaintEffectGemInfosId_) SetGemIDForVFX(gem->ID());
        SetPaintEffectPosition(gem->GetTransform());
    };
    VisitInTurn(count, reveal, std::move(callback));
}

Tween PaintEngine::AnimateSlotFilling(std::span<BoardSlotView* const> slots, std::string gemId, Callback callback) {
    // Ends an earlier fill or replay and lands the gems in flight, so that `FillSlot` finds their
    // slots taken and passes over them.
    AnimationsManager::CompleteAllPaintingSequences();
    SetGemIDForVFX(gemId);
    // The list is copied, as a span does not own its elements and the fill goes on after this
    // call. If one frame visits 0 to 999, only the 60 slots from 940 to 999 get a burst: 999 - 940
    // is 59, 999 - 939 is 60.
    const auto fill = [this, slots = std::vector(slots.begin(), slots.end()), gemId = std::move(gemId)](
                          int index, int last) { FillSlot(*slots[index], gemId, last - index < kMostBurstsAFrame); };
    return VisitInTurn(static_cast<int>(slots.size()), fill, std::move(callback)).SetLink(*board_);
}

void PaintEngine::FillSlot(BoardSlotView& slot, const std::string& gemId, bool burst) {
    SetPaintEffectPosition(slot.GetTransform());
    // The effect passes over a taken slot as well; only the new gem is left out.
    if (board_->TryGetPair(slot)) return;
    Gems::Gem& gem = slot.InsertNewGem(gemId);
    GemExtensions::Shake(game_, gem, burst, false);
    // There is no flight here, but the same ending as for one, so sparkle, shadow and pair are set
    // alike.
    OnGemAnimationComplete(board_->CreatePair(slot, gem), true);
}

Tween PaintEngine::VisitInTurn(int count, std::function<void(int, int)> visit, Callback callback) {
    const PaintEngineConfig& config = *game_.paintEngine;
    // At 0.1 s per gem and a maximum of 3 s, 20 gems take 2 s, and 100 take 3 s instead of 10.
    const float duration = std::min(config.autoFillDurationPerGem * count, config.autoFillMaxDuration);
    // The tween's value can jump several places in a frame: 0 followed by 4 visits 1, 2, 3 and 4.
    // The counter never goes back, so no index is visited twice, even if the easing swings back.
    // It is shared because `visitUpTo` is copied into both the tween and `OnStart`.
    const auto visitUpTo = [count, visit = std::move(visit), next = std::make_shared<int>(0)](int last) {
        while (*next <= last && *next < count) visit((*next)++, last);
    };
    return Tweens::Value(*this, 0, count - 1, duration, visitUpTo)
        .SetId(AnimationsManager::kPaintingSequenceName)
        .SetEase(config.autoFillEase)
        .OnStart([this, visitUpTo] {
            // The first visit puts the effect in place before it plays; otherwise it would start
            // where it last stood.
            visitUpTo(0);
            paintVorlinVFX_->Play();
        })
        .OnComplete([this, callback = std::move(callback)] {
            paintVorlinVFX_->Stop(false);
            if (callback) callback();
        });
}

void PaintEngine::InitPaintEffect() {
    paintVorlinVFX_ = &game_.effects->Get<VFX::PaintParticleSystem>();
    VFX::GemParticleSystemExtensions::SetDepth(*paintVorlinVFX_, game_.gameplay->sortingLayers.vfx, 0);
}

void PaintEngine::StartPaintEffectFollow(bool effectAutoAdaptation) {
    paintVorlinVFX_->Play();
    isPaintEffectAdaptingAspect_ = effectAutoAdaptation;
    isPaintEffectFollowingUserInput_ = true;
}

void PaintEngine::StopPaintEffectFollow(bool clear) {
    if (paintVorlinVFX_) paintVorlinVFX_->Stop(clear);
    isPaintEffectFollowingUserInput_ = false;
}

void PaintEngine::SetGemIDForVFX(std::string_view gemId) {
    paintVorlinVFX_->SetGemInfos(Gems::GemDB::GetGemInfos(gemId));
    // Has to match what the effect shows, because `AnimateReplay` and `AdaptPaintEffect` compare
    // it with a gem's id to decide whether a change is needed.
    currentPaintEffectGemInfosId_ = gemId;
}

void PaintEngine::SetPaintEffectPosition(const Engine::Transform& transform) {
    paintVorlinVFX_->GetTransform().SetPosition(transform.Position());
}

void PaintEngine::SetPaintEffectPosition(Vec2 screenPoint) {
    paintVorlinVFX_->GetTransform().SetPosition(game_.camera->ScreenToWorld(screenPoint));
}

void PaintEngine::OnUpdate() {
    if (!isPaintEffectFollowingUserInput_) return;
    const std::vector<Engine::Touch> touches = game_.input->Touches();
    // Without a touch the effect stays where it is; with several, the first one leads it.
    if (touches.empty()) return;
    SetPaintEffectPosition(touches.front().position);
    if (isPaintEffectAdaptingAspect_) AdaptPaintEffect(touches.front().position);
}

void PaintEngine::AdaptPaintEffect(Vec2 screenPoint) {
    const std::optional<BoardViewPair> pair = board_->GetPairAt(screenPoint, false);
    if (!pair || pair->gem->ID() == currentPaintEffectGemInfosId_) return;
    // The effect is exchanged and not changed in place: the old one fades out with the look of its
    // own gem, while a new one is placed and set up before it plays.
    paintVorlinVFX_->Stop(false);
    VFX::GemParticleSystemExtensions::ReleaseAfterDisappearance(*paintVorlinVFX_);
    InitPaintEffect();
    SetPaintEffectPosition(screenPoint);
    SetGemIDForVFX(pair->gem->ID());
    paintVorlinVFX_->Play();
}

}  // namespace Pelmar::Gameplay::Vorlin
