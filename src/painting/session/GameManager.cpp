/*
 * Builds a game's scene inside a view and routes every request of the modes and gesture handlers
 * to the board or the paint engine. The scene parts are held by handles that empty when the parts
 * go, while `kept_` owns the modes and handlers and plain pointers stack the replaced ones. Events
 * travel back the other way: board and tray events are filtered by sender, then hide or show tray
 * items. `Boot` has to come first, since the tray, the viewport moves and the painting calls all
 * dereference what it makes.
 */
#include "painting/session/GameManager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/device/DeviceUtility.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/data/Random.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/gestures/DefaultGameGestures.hpp"
#include "painting/gestures/GameGestureAdapter.hpp"
#include "painting/gestures/GameGestureCollider.hpp"
#include "painting/model/ACreation.hpp"
#include "painting/model/GemPlacements.hpp"
#include "painting/model/ProgressText.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/ViewportConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/Shop.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// The shares of the fingers' pan, pinch and turn that the board follows.
constexpr float kMoveDrag = 0.9f;
constexpr float kScaleDrag = 0.5f;
constexpr float kRotateDrag = 0.5f;

constexpr float kFocusTiltDegrees = 10;
constexpr float kItemReturnFadeSeconds = 0.3f;
/// The zoom for which sparkles and effects are sized until the board first reports its own.
constexpr float kInitialEffectsScale = 2;
constexpr int kMaskBackOrder = -10;
constexpr int kMaskFrontOrder = 100;

// One slot that the newest game overwrites. When that game is gone the handle reads as none, even
// if an older game is still alive.
struct LatestGame {
    Handle<GameManager> manager;
};

template <class T>
T& InstantiateTemplate(Engine::Transform* parent = nullptr) {
    return Engine::Assets::FindTemplate<T>().Instantiate(parent);
}

}  // namespace

// The slot is set in the body, after all members are initialised, so a game whose context could
// not be gathered never becomes the latest.
GameManager::GameManager(std::shared_ptr<ACreation> creationToPaint) : creation(std::move(creationToPaint)) {
    Engine::Runtime::Get<LatestGame>().manager = this;
}

GameManager& GameManager::Instance() {
    return *Engine::Runtime::Get<LatestGame>().manager;
}

GameManager* GameManager::ExistingInstance() {
    return Engine::Runtime::Get<LatestGame>().manager.Get();
}

bool GameManager::IsFromThisGame(const Engine::Object* sender) const {
    // Before `Boot` and after `Destroy` the handles below yield null, so a null sender would match
    // them without this check.
    if (!sender) return false;
    if (sender == this || sender == board_.Get() || sender == paintEngine_.Get()) return true;
    return std::ranges::any_of(kept_, [sender](const std::unique_ptr<Engine::Object>& kept) {
        // A gesture handler is kept inside its adapter, so events that the handler itself raises
        // carry a sender that only the adapter can name.
        const auto* adapter = dynamic_cast<const GameGestureAdapter*>(kept.get());
        return kept.get() == sender || (adapter && &adapter->Gestures() == sender);
    });
}

void GameManager::Boot(UI::UIView& viewport) {
    // The drawing and the progress are read before anything is built, so a corrupt drawing throws
    // with the view untouched.
    const float pictureSize = creation->GetDrawingModel()->MaxViewBoxSize();
    const GemPlacements progress = creation->GemsProgress();
    const Vec2 size = Extensions::Size(viewport);
    viewport_ = &viewport;

    CreateCollider();
    board_ = &InstantiateTemplate<BoardView>(&gameGestureCollider_->GetTransform());
    // The shorter side of the view decides. A view of 400 by 800 and a picture of 1000 give 0.4,
    // and with a board scale of 0.9 the default scale is 0.36.
    board_->SetDefaultScale(std::min(size.x, size.y) / pictureSize * context_.board->scale);
    paintEngine_ = &InstantiateTemplate<PaintEngine>();
    CreateMask();
    // Attaching the four owners to the view ties their lifetime to it; the manager itself keeps
    // only handles.
    for (auto* part :
         {&gameGestureCollider_->Owner(), &board_->Owner(), &paintEngine_->Owner(), &spriteMask_->Owner()}) {
        viewport.AddSubObject(*part);
    }

    paintEngine_->Init(*this);
    board_->LoadCreation(*creation, context_);
    board_->OnScaleChanging(kInitialEffectsScale);
    board_->ApplyProgress(progress);

    gestureManager.InitGestures(context_);
    gestureManager.Enable();
    RegisterHandlers();
}

void GameManager::CreateCollider() {
    gameGestureCollider_ = &InstantiateTemplate<GameGestureCollider>();
    Extensions::SetSize(gameGestureCollider_, Extensions::Size(viewport_));
    gameGestureCollider_->GetTransform().SetPosition(viewport_->GetTransform().Position());
    // The collider's box is sized separately from its layout rectangle, and both must match the
    // view for touches to reach its edges.
    gameGestureCollider_->Owner().GetComponent<Engine::BoxCollider>()->size = Extensions::Size(viewport_);
}

void GameManager::CreateMask() {
    const auto& layers = context_.gameplay->sortingLayers;
    spriteMask_ = &viewport_->Owner().AddChild("GameMask").AddComponent<Engine::SpriteMask>();
    // Rounding up keeps a fractional edge covered: a width of 390.5 gives a mask of 391.
    spriteMask_->SetSize({std::ceil(Extensions::Width(viewport_)), std::ceil(Extensions::Height(viewport_))});
    spriteMask_->SetRange({Engine::SortingLayers::FromName(layers.board), kMaskBackOrder},
                          {Engine::SortingLayers::FromName(layers.vfx), kMaskFrontOrder});
}

/// A tray item is hidden for as long as one of its gems is in the player's hand or in the air.
void GameManager::RegisterHandlers() {
    ListenToThisGame<ShopItemGrabEvent>(kHandlers, *this,
                                        [](const ShopItemGrabEvent& event) { event.shopItem->Hide(); });
    ListenToThisGame<BoardAnimationEvent::Add>(kHandlers, *this, [](const BoardAnimationEvent::Add& event) {
        // Only an event that reports nothing else in progress switches the item, so several gems
        // from one source hide it once and show it once. An event without a source has no item to
        // switch.
        if (event.inProgress != 0 || !event.source) return;
        if (event.state == AnimationState::Began) {
            event.source->Hide();
        } else {
            event.source->Show(kItemReturnFadeSeconds);
        }
    });
    ListenToThisGame<BoardAnimationEvent::Release>(kHandlers, *this, [](const BoardAnimationEvent::Release& event) {
        // The returning gem has landed only at `Ended`. The item then appears without a fade and
        // shakes, with neither effects nor sound.
        if (event.state != AnimationState::Ended || !event.target) return;
        event.target->Show();
        ShopItemExtensions::TryShake(event.target.Get(), false, false);
    });
}

void GameManager::CreateDefaultShop() {
    Shop& shop = InstantiateTemplate<Shop>(&gameGestureCollider_->GetTransform());
    shop.SetLayout(*viewport_, context_);
    viewport_->AddSubObject(shop.Owner());
    // The type is spelled out because elements are looked up by exact type: `GetElement<IShop>`
    // finds the tray and `GetElement<Shop>` does not. A second tray makes this throw.
    RegisterElement<IShop>(shop);
}

void GameManager::Start(std::unique_ptr<IGameMode> mode) {
    Start(std::move(mode), std::make_unique<DefaultGameGestures>());
}

void GameManager::Start(std::unique_ptr<IGameMode> mode, std::unique_ptr<IGameGestureDelegate> gestures) {
    // The pointer is taken first, since `mode` is empty after the move. The event goes out last,
    // when both the mode and the gestures are in place for its listeners.
    IGameMode* const started = mode.get();
    SetGameMode(std::move(mode));
    SetGestureDelegate(std::move(gestures));
    EventsManager::Invoke(this, GameStartEvent{{}, started});
}

void GameManager::Leave() {
    // Input stops first so that no touch starts new work, and the queued gems are landed before
    // the save so that it includes them.
    gestureManager.Disable();
    if (board_) {
        AnimationsManager::CompleteAllPaintingSequences();
        board_->StopFocus();
        // Without a board the progress would read as empty, and wipe the save.
        SaveProgress();
    }
    EventsManager::Invoke<GameLeaveEvent>(this);
}

void GameManager::Destroy() {
    gestureManager.Destroy();
    // Only the current mode needs this, as stacked ones were disabled when they were replaced. It
    // happens while the board is still reachable.
    if (gameMode_) gameMode_->Disable();
    EventsManager::UnregisterEvents(kHandlers, *this);
    DestroyElements();
}

// Drops the handles without destroying the objects, which go with the view. From here on
// `HasBoard` is false and `GetProgress` is empty.
void GameManager::DestroyElements() {
    gameGestureCollider_ = nullptr;
    board_ = nullptr;
    paintEngine_ = nullptr;
    spriteMask_ = nullptr;
    elements_.clear();
}

void GameManager::SetGameMode(std::unique_ptr<IGameMode> mode) {
    if (gameMode_) {
        gameMode_->Disable();
        gameModes_.push_back(gameMode_);
    }
    // The new mode is current and owned before `Enable` runs, so it may already call back into the
    // manager. Setting A and then B leaves A on the stack and B enabled.
    gameMode_ = mode.get();
    kept_.push_back(std::move(mode));
    gameMode_->Enable(*this);
}

bool GameManager::ResetGameMode() {
    // The pointer is cleared before `Disable`, so the ending mode is no longer current while it
    // cleans up. After A and B were set, the first reset returns to A with true; the second
    // disables A, leaves no mode and gives false.
    if (IGameMode* ended = std::exchange(gameMode_, nullptr)) ended->Disable();
    if (gameModes_.empty()) return false;
    gameMode_ = gameModes_.back();
    gameModes_.pop_back();
    gameMode_->Enable(*this);
    return true;
}

void GameManager::SetGestureDelegate(std::unique_ptr<IGameGestureDelegate> gestures) {
    if (gestureManager.HasGestureDelegate()) gestureDelegates_.push_back(gestureManager.GetGestureDelegate());
    auto adapter = std::make_unique<GameGestureAdapter>(*this, std::move(gestures));
    IGestureDelegate* const next = adapter.get();
    kept_.push_back(std::move(adapter));
    gestureManager.SetGestureDelegate(next);
}

bool GameManager::ResetGestureDelegate() {
    IGestureDelegate* const former = gestureDelegates_.empty() ? nullptr : gestureDelegates_.back();
    if (former) gestureDelegates_.pop_back();
    // With an empty stack this passes null, which removes the current handler. The removed one
    // stays alive in `kept_`, as it may be the caller.
    gestureManager.SetGestureDelegate(former);
    return former != nullptr;
}

void GameManager::GrabShopItem(IShopItem& item, Vec2 screenPoint) {
    // A gem still in hand goes back first, because its handle is about to be overwritten.
    ReturnShopItem();
    currentlyDraggedGem_ = &paintEngine_->CreateFlyingGem(item);
    draggedItem_ = &item;
    DragShopItem(screenPoint);
    // Raised once the gem is in place under the finger; this game's own handler answers by hiding
    // the tray item.
    EventsManager::Invoke(this, ShopItemGrabEvent{{}, &item, currentlyDraggedGem_});
}

void GameManager::DragShopItem(Vec2 screenPoint) {
    if (!currentlyDraggedGem_) return;
    currentlyDraggedGem_->GetTransform().SetPosition(context_.camera->ScreenToWorld(screenPoint));
}

void GameManager::DropShopItem(IShopItem& source) {
    // The hand is emptied before anything else, so a repeated drop finds no gem and returns. The
    // same holds if the gem has been destroyed meanwhile.
    Gems::Gem* gem = std::exchange(currentlyDraggedGem_, nullptr).Get();
    if (!gem) return;
    // The slot is sought under the gem itself, so its world position is turned back into a screen
    // point.
    const Vec2 screenPoint = context_.camera->WorldToScreen(gem->GetTransform().Position());
    if (BoardSlotView* slot = board_->TryGetEmptySlotAt(screenPoint, true)) {
        slot->SetState(BoardSlotView::STATES::FILLING);
        paintEngine_->DropGem(source, *gem, *slot);
    } else {
        paintEngine_->AnimateGemToShop(*gem, source);
    }
}

void GameManager::ReturnShopItem() {
    Gems::Gem* gem = std::exchange(currentlyDraggedGem_, nullptr).Get();
    // `draggedItem_` is not cleared after a drop, but it is read only while a gem is held, and
    // `GrabShopItem` sets the two together.
    if (gem) paintEngine_->AnimateGemToShop(*gem, *draggedItem_);
}

void GameManager::PaintSlot(BoardSlotView& slot, IShopItem& source) {
    paintEngine_->AddSlotFillingToAnimationQueue(slot, source);
}

void GameManager::PaintSlots(std::span<BoardSlotView* const> slots, IShopItem& source) {
    for (BoardSlotView* slot : slots) PaintSlot(*slot, source);
}

void GameManager::StartPaintSlot(BoardSlotView& slot, IShopItem& source) {
    // The slot is queued before the event, so listeners find the stroke's first filling already
    // waiting.
    PaintSlot(slot, source);
    EventsManager::Invoke<PaintSequenceWillStartEvent>(this);
}

void GameManager::RemovePair(const BoardViewPair& pair, bool pan) {
    paintEngine_->AnimateGemRemovalFromSlotToShop(pair, pan);
}

void GameManager::RemovePairs(std::span<const BoardViewPair> pairs, bool pan) {
    for (const BoardViewPair& pair : pairs) RemovePair(pair, pan);
}

void GameManager::StartPaintEffect() {
    paintEngine_->StartPaintEffectFollow(false);
}

void GameManager::StartPaintEffectAuto() {
    paintEngine_->StartPaintEffectFollow(true);
}

void GameManager::StopPaintEffect() {
    // The check allows a stop before `Boot` or after `Destroy`, when there is no paint engine.
    if (paintEngine_) paintEngine_->StopPaintEffectFollow(false);
}

void GameManager::MoveViewport(const Engine::GestureRecognizer& gesture) {
    const Engine::Camera& camera = *context_.camera;
    // Converting both points and subtracting gives the pan in world units. A pan of 2 units moves
    // the board by 1.8.
    const Vec2 moved = camera.ScreenToWorld(gesture.Focus()) - camera.ScreenToWorld(gesture.Focus() - gesture.Delta());
    board_->Translate(moved * kMoveDrag);
}

void GameManager::StopMoveViewport(const Engine::GestureRecognizer& gesture) {
    board_->StopTransform(gesture.Velocity() / DeviceUtility::ScaleFactor());
}

void GameManager::ScaleViewport(const Engine::ScaleGesture& gesture) {
    const ViewportConfig& config = *context_.viewport;
    // Half of the pinch counts: a multiplier of 1.2 becomes 1.1. With the default settings the
    // lower limit here is 0.3 * 0.7 = 0.21.
    const float wanted = board_->GetTransform().LocalScale().x * Lerp(1.f, gesture.ScaleMultiplier(), kScaleDrag);
    const float scale = std::clamp(wanted, config.minScale * config.interactionMinScale,
                                   board_->MaxScale() * config.interactionMaxScale);
    board_->SetScaleAround(gesture.Focus().x, gesture.Focus().y, scale);
}

void GameManager::ResetViewportScale(const Engine::ScaleGesture& gesture) {
    // Clamps to the limits without the interaction factors, so a board pinched to 0.25 returns to
    // 0.3, and one within them keeps its scale.
    const float scale =
        std::clamp(board_->GetTransform().LocalScale().x, context_.viewport->minScale, board_->MaxScale());
    board_->ResetScale(gesture.Focus().x, gesture.Focus().y, scale);
}

void GameManager::RotateViewport(const Engine::RotateGesture& gesture) {
    board_->RotateAround(gesture.Focus().x, gesture.Focus().y, gesture.RotationDegreesDelta() * kRotateDrag);
}

void GameManager::FocusEmptyEmboss(bool automatic, Callback callback) {
    FocusEmptyEmboss(automatic, 0, std::move(callback));
}

void GameManager::FocusEmptyEmboss(bool automatic, float delay, Callback callback) {
    FocusEmptyEmboss(automatic, delay, std::nullopt, std::move(callback));
}

void GameManager::FocusEmptyEmboss(bool automatic, float delay, std::optional<float> rotation, Callback callback) {
    const float duration = context_.board->gemFocusDuration;
    EventsManager::Invoke(this, EmbossFocusEvent{{}, automatic, duration, delay});
    // Only an absent rotation is replaced, by 10 degrees to a random side; an explicit 0 stays and
    // keeps the board from tilting.
    if (!rotation) rotation = Engine::Random::Value() > 0.5f ? -kFocusTiltDegrees : kFocusTiltDegrees;
    board_->FocusEmptyEmboss(duration, delay, *rotation, std::move(callback));
}

GameManager::Progress GameManager::GetProgress() const {
    Progress progress;
    // Without a board the result is empty, just like that of an unpainted one, so callers that
    // save must check for the board first.
    if (!board_) return progress;
    for (const BoardViewPair& pair : board_->Pairs()) {
        progress.entries.push_back(ProgressText::Entry(pair.slot->Index(), pair.gem->ID()));
    }
    progress.count = static_cast<int>(progress.entries.size());
    return progress;
}

void GameManager::SaveProgress() {
    const Progress progress = GetProgress();
    creation->Save(progress.entries, progress.count);
    // Listeners are told only after the creation has been given the new entries.
    EventsManager::Invoke<GameSaveEvent>(this);
}

}  // namespace Pelmar::Gameplay::Vorlin
