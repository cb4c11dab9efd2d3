#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/math/Vector.hpp"
#include "engine/tweens/Tween.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Gameplay::Vorlin {

class BoardSlotView;
class GameManager;
class IShopItem;
struct GameContext;
struct PaintEngineConfig;

/// The three motions of a gem, each replaceable: from the tray into a slot, from the finger into a slot, and out again.
class AnimationsManager {
public:
    using Callback = std::function<void()>;
    /// Calls `attach` exactly once, when the gem is in place.
    using PaintAnimationDelegate =
        std::function<void(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source, Callback attach)>;
    using DropAnimationDelegate = PaintAnimationDelegate;
    /// Calls `detach` when the gem leaves the slot, and `destroy` at the end. `pan` is true within a stroke.
    using RemovalAnimationDelegate =
        std::function<void(Gems::Gem& gem, BoardSlotView& slot, bool pan, Callback detach, Callback destroy)>;

    /// The id of every tween that `CompleteAllPaintingSequences` ends.
    static constexpr std::string_view kPaintingSequenceName = "PaintingSequence";

    explicit AnimationsManager(GameManager& manager);

    /// `target` is a component or a scene object; by default, the paint engine.
    static Sequence NewPaintingSequence(const Engine::Object& target);
    Sequence NewPaintingSequence() const;

    static void CompleteGemAnimation(Gems::Gem& target);
    /// Within this call, every gem that is queued or in flight lands, and any fill or replay plays to its end.
    static void CompleteAllPaintingSequences();

    /// The end and the two control points of a curve from `start` that bends to a random side.
    static std::array<Vec2, 3> ComputePaintWayPoints(const PaintEngineConfig& config, Vec2 start, Vec2 end);

    PaintAnimationDelegate paintAnimation;
    DropAnimationDelegate dropAnimation;
    RemovalAnimationDelegate removalAnimation;

private:
    const GameContext& Context() const;
    void DefaultPaintAnimation(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source, Callback attach) const;
    void DefaultDropAnimation(Gems::Gem& gem, BoardSlotView& slot, IShopItem& source, Callback attach) const;
    void DefaultRemovalAnimation(Gems::Gem& gem, BoardSlotView& slot, bool pan, Callback detach,
                                 Callback destroy) const;

    GameManager& manager_;
};

}  // namespace Pelmar::Gameplay::Vorlin
