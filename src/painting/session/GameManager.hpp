#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/events/EventsManager.hpp"
#include "engine/runtime/Handle.hpp"
#include "painting/gestures/GestureManager.hpp"
#include "painting/gestures/IGameGestureDelegate.hpp"
#include "painting/paint/AnimationsManager.hpp"
#include "painting/session/GameContext.hpp"
#include "painting/session/IGameMode.hpp"

namespace Pelmar::Engine {
class SpriteMask;
}
namespace Pelmar::UI {
class UIView;
}

namespace Pelmar::Gameplay::Vorlin {

class ACreation;
class BoardView;
class PaintEngine;
struct BoardViewPair;

/// Runs one game, the painting of one creation: it builds the board, the tray and the paint engine in a view, and
/// carries out what the current mode and gesture handler ask. Its owner calls, in order: `Boot`, `CreateDefaultShop`,
/// `Start`, `Leave` and `Destroy`.
///
/// It keeps every mode and handler that it is given for as long as it lives, so each may replace itself from inside its
/// own callbacks.
class GameManager final : public Engine::Object {
public:
    using Callback = std::function<void()>;

    struct Progress {
        /// A `ProgressText::Entry` for each gem, in the order in which the gems were placed.
        std::vector<std::string> entries;
        int count = 0;
    };

    static constexpr std::string_view kHandlers = "vorlin-manager";

    explicit GameManager(std::shared_ptr<ACreation> creationToPaint);

    /// The last one constructed, for code that has no game at hand; what the game makes is given the game instead. Once
    /// that is gone, `Instance` throws and `ExistingInstance` is none.
    static GameManager& Instance();
    static GameManager* ExistingInstance();

    /// Whether an event with this sender comes from this game: from the manager, its board or paint engine, or a mode
    /// or gesture handler that it keeps. Two games may be open at once, and each hears only its own.
    bool IsFromThisGame(const Engine::Object* sender) const;
    /// Registers, in `owner`'s part of `slice`, a handler of the events of type `Event` that this game raises, and of
    /// no other game's. It takes the event alone.
    template <Utility::Events::EventType Event, class Handler>
    void ListenToThisGame(std::string_view slice, const Engine::Object& owner, Handler handler) {
        EventsManager::RegisterEvent<Event>(slice, owner,
                                            [game = Handle<GameManager>(this), handler = std::move(handler)](
                                                Engine::Object* sender, const Event& event) mutable {
                                                if (game && game->IsFromThisGame(sender)) handler(event);
                                            });
    }

    /// What it builds is destroyed with `viewport`. Throws, having built nothing, when the drawing is corrupt.
    void Boot(UI::UIView& viewport);
    /// Registers the tray as the element `IShop`.
    void CreateDefaultShop();
    /// With `DefaultGameGestures`.
    void Start(std::unique_ptr<IGameMode> mode);
    void Start(std::unique_ptr<IGameMode> mode, std::unique_ptr<IGameGestureDelegate> gestures);
    /// Stops the input, lands every gem that is queued or in flight, saves, and raises `GameLeaveEvent`.
    void Leave();
    void Destroy();

    /// What the game hands the parts that it makes, gathered when it is made.
    const GameContext& Context() const { return context_; }

    /// These throw unless the game is booted and not yet destroyed.
    BoardView& Board() const { return *board_; }
    PaintEngine& GetPaintEngine() const { return *paintEngine_; }
    GameGestureCollider& GetGameGestureCollider() const { return *gameGestureCollider_; }
    Engine::SpriteMask& GetSpriteMask() const { return *spriteMask_; }
    UI::UIView& GetViewport() const { return *viewport_; }
    bool HasBoard() const { return static_cast<bool>(board_); }

    /// Throws when there is a `T` already, and keeps that one.
    template <class T>
    void RegisterElement(T& element) {
        if (!elements_.try_emplace(typeid(T), Handle<T>(&element)).second) {
            throw std::logic_error("The game already has an element of this type");
        }
    }
    template <class T>
    [[nodiscard]] T* GetElement() const {
        const auto found = elements_.find(typeid(T));
        return found == elements_.end() ? nullptr : std::any_cast<const Handle<T>&>(found->second).Get();
    }

    /// Setting one disables the current one and stacks it; resetting goes back to that, and is false when none is left.
    IGameMode* GameMode() const { return gameMode_; }
    void SetGameMode(std::unique_ptr<IGameMode> mode);
    bool ResetGameMode();
    void SetGestureDelegate(std::unique_ptr<IGameGestureDelegate> gestures);
    bool ResetGestureDelegate();

    /// A gem that follows the finger from the tray. The last three do nothing while none is dragged.
    void GrabShopItem(IShopItem& item, Vec2 screenPoint);
    void DragShopItem(Vec2 screenPoint);
    /// Into the nearest empty slot of the board's filter under the gem, or else back to `source`.
    void DropShopItem(IShopItem& source);
    /// Back to its item, whatever lies under it.
    void ReturnShopItem();

    void PaintSlot(BoardSlotView& slot, IShopItem& source);
    void PaintSlots(std::span<BoardSlotView* const> slots, IShopItem& source);
    /// The first slot of a stroke.
    void StartPaintSlot(BoardSlotView& slot, IShopItem& source);
    /// `pan` is true within a stroke.
    void RemovePair(const BoardViewPair& pair, bool pan);
    void RemovePairs(std::span<const BoardViewPair> pairs, bool pan);

    /// The dust under the first finger; `Auto` colours it after the gems that the finger passes.
    void StartPaintEffect();
    void StartPaintEffectAuto();
    void StopPaintEffect();

    void MoveViewport(const Engine::GestureRecognizer& gesture);
    /// Flings the board.
    void StopMoveViewport(const Engine::GestureRecognizer& gesture);
    /// A pinch may go a little beyond the zoom's limits; `ResetViewportScale` springs back.
    void ScaleViewport(const Engine::ScaleGesture& gesture);
    void ResetViewportScale(const Engine::ScaleGesture& gesture);
    void RotateViewport(const Engine::RotateGesture& gesture);

    /// Glides to the nearest empty slot. `automatic` is false when the player asked. Without a `rotation`, in degrees,
    /// the board tilts a little either way.
    void FocusEmptyEmboss(bool automatic, Callback callback = {});
    void FocusEmptyEmboss(bool automatic, float delay, Callback callback = {});
    void FocusEmptyEmboss(bool automatic, float delay, std::optional<float> rotation, Callback callback);

    Progress GetProgress() const;
    /// Saves the creation, and raises `GameSaveEvent`.
    void SaveProgress();

    GestureManager gestureManager;
    AnimationsManager animationsManager{*this};
    const std::shared_ptr<ACreation> creation;

private:
    void CreateCollider();
    void CreateMask();
    void RegisterHandlers();
    void DestroyElements();

    GameContext context_ = GameContext::Gather();
    Handle<UI::UIView> viewport_;
    Handle<GameGestureCollider> gameGestureCollider_;
    Handle<BoardView> board_;
    Handle<PaintEngine> paintEngine_;
    Handle<Engine::SpriteMask> spriteMask_;
    std::map<std::type_index, std::any> elements_;

    std::vector<std::unique_ptr<Engine::Object>> kept_;
    IGameMode* gameMode_ = nullptr;
    std::vector<IGameMode*> gameModes_;
    std::vector<IGestureDelegate*> gestureDelegates_;

    Handle<Gems::Gem> currentlyDraggedGem_;
    Handle<IShopItem> draggedItem_;
};

}  // namespace Pelmar::Gameplay::Vorlin
