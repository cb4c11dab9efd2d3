#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tweens/Tween.hpp"
#include "painting/paint/AnimationsManager.hpp"
#include "painting/session/GameContext.hpp"

namespace Pelmar::VFX {
class PaintParticleSystem;
}

namespace Pelmar::Gameplay::Vorlin {

class BoardView;
struct BoardViewPair;

/// Puts gems into slots and takes them out again. It keeps the books (slot states, the board's pairs, the animation
/// events) and leaves the motions to the `AnimationsManager`. The fillings of a stroke wait in a queue and take off
/// over the following physics steps, as a stream.
class PaintEngine final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static PaintEngine& Build();
    /// Takes what it uses from the game: its board and its context.
    void Init(GameManager& manager);

    /// Reserves the slot at once.
    void AddSlotFillingToAnimationQueue(BoardSlotView& slot, IShopItem& source);
    /// Every filling that still waits takes off now.
    void StartQueuedFillings();

    /// A gem like the item's, as large and as upright on the screen, in front of the board.
    Gems::Gem& CreateFlyingGem(const IShopItem& source);
    void DropGem(IShopItem& source, Gems::Gem& gem, BoardSlotView& slot);
    /// The gem is destroyed on arrival.
    void AnimateGemToShop(Gems::Gem& gem, IShopItem& item);
    /// Does nothing when the pair has left the board already.
    void AnimateGemRemovalFromSlotToShop(const BoardViewPair& pair, bool pan);
    /// Records a gem that has landed. One that finds its slot taken is destroyed.
    void OnGemAnimationComplete(const BoardViewPair& pair, bool shadows);

    /// Hides the board's gems, and shows them again in the order in which they were placed.
    void AnimateReplay(Callback callback);
    /// Lands whatever is queued or in flight, and then fills those of `slots` that are still empty, one after another.
    Tween AnimateSlotFilling(std::span<BoardSlotView* const> slots, std::string gemId, Callback callback);

    /// The paint effect. With `effectAutoAdaptation` it takes the colours of the gems under the finger.
    void StartPaintEffectFollow(bool effectAutoAdaptation);
    void StopPaintEffectFollow(bool clear);
    void SetGemIDForVFX(std::string_view gemId);
    void SetPaintEffectPosition(const Engine::Transform& transform);
    void SetPaintEffectPosition(Vec2 screenPoint);

    Sequence NewPaintingSequence() const { return AnimationsManager::NewPaintingSequence(*this); }
    /// The turn from one angle to another, in degrees, with one whole turn more.
    static float ComputeRotation(float start, float end) { return end + 360 - start; }

private:
    struct GemAnimationData {
        Handle<IShopItem> source;
        Handle<BoardSlotView> slot;
    };

    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartNextFilling();
    /// `AddEvent` is raised at both ends of the flight.
    template <class AddEvent>
    void Fly(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source,
             const AnimationsManager::PaintAnimationDelegate& animation);
    void FillSlot(BoardSlotView& slot, const std::string& gemId, bool burst);
    /// Calls `visit` with each index below `count`, ever faster, while the paint effect plays. `last` is the last
    /// index that is due in the same frame.
    Tween VisitInTurn(int count, std::function<void(int index, int last)> visit, Callback callback);
    void InitPaintEffect();
    void AdaptPaintEffect(Vec2 screenPoint);

    Handle<GameManager> manager_;
    GameContext game_;
    Handle<BoardView> board_;
    std::deque<GemAnimationData> gemAnimationQueue_;
    /// The flights towards the board, by gem id.
    std::map<std::string, int> animationInProgressCounts_;

    Handle<VFX::PaintParticleSystem> paintVorlinVFX_;
    bool isPaintEffectFollowingUserInput_ = false;
    bool isPaintEffectAdaptingAspect_ = false;
    std::string currentPaintEffectGemInfosId_;
};

}  // namespace Pelmar::Gameplay::Vorlin
