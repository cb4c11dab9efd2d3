#pragma once

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/tweens/Tween.hpp"
#include "painting/board/BoardSlotView.hpp"
#include "painting/board/BoardViewPair.hpp"
#include "painting/model/DrawingModel.hpp"
#include "painting/rtree/RTree.hpp"
#include "painting/session/GameContext.hpp"

namespace Pelmar::Engine {
class RigidBody;
class SpriteRenderer;
}  // namespace Pelmar::Engine

namespace Pelmar::Gameplay::Vorlin {

class ACreation;
class GemPlacements;

/// The picture on the screen: its paper, its slots and the gems on them, and the moves of the whole. Its own space is
/// the drawing's, and it shows only inside a `SpriteMask`. Screen points are in pixels. Its slot views last as long as
/// it does.
class BoardView final : public Engine::Component {
public:
    using Callback = std::function<void()>;
    using SlotViews = std::vector<BoardSlotView*>;
    using RawSlots = std::vector<const Slot*>;

    /// The id of the focus move and of the zoom's spring-back.
    static constexpr std::string_view kViewportAnimation = "ViewportAnimation";
    /// The sprite of the shipped paper.
    static constexpr std::string_view kPaperSprite = "board/paper";

    static BoardView& Build();

    /// Makes the slots, once, with what the game hands it, which the board keeps and hands on to its slots. Hit tests
    /// find nothing until a worker has indexed them, a frame or so later.
    void LoadCreation(const ACreation& creation, const GameContext& game);
    const GameContext& Context() const { return game_; }
    /// Puts saved gems back, and raises no event. Skips a slot that the picture lacks or that is taken, and with a
    /// warning a gem that the catalogue lacks.
    void ApplyProgress(const GemPlacements& progress);
    const DrawingModelPtr& GetDrawingModel() const { return drawingModel_; }

    /// By slot index.
    const SlotViews& Slots() const { return slots_; }
    /// Throws for an index that the picture lacks.
    BoardSlotView& GetSlotById(int id) const { return *slots_.at(id); }
    SlotViews GetSlotsById(std::span<const int> ids) const;

    // Pairs. Each change raises its `BoardGemEvent`.

    /// The gems that lie on slots, in the order in which they came.
    const std::list<BoardViewPair>& Pairs() const { return pairs_; }
    /// For a gem on its way: the slot is filling, and the pair is not recorded yet.
    BoardViewPair CreatePair(BoardSlotView& slot, Gems::Gem& gem);
    /// Records the pair and seats its gem. False, and nothing changes, when the slot holds a pair already.
    bool AddPair(BoardViewPair pair);
    /// Empties the slot. False, and nothing changes, unless this very pair is the one on it.
    bool RemovePair(BoardViewPair pair);
    /// Removes the pair if it is recorded, and destroys its gem either way.
    void DestroyPair(BoardViewPair pair);
    void DestroyPairs(std::span<const int> slotIds);
    [[nodiscard]] std::optional<BoardViewPair> TryGetPair(int slotIndex) const;
    [[nodiscard]] std::optional<BoardViewPair> TryGetPair(const BoardSlotView& slot) const {
        return Owns(slot) ? TryGetPair(slot.Index()) : std::nullopt;
    }
    /// Whether the slot is one of this board's. A game that is leaving while the next one opens may hand it another's,
    /// which the board refuses.
    bool Owns(const BoardSlotView& slot) const {
        return slot.Index() >= 0 && slot.Index() < std::ssize(slots_) && slots_[slot.Index()] == &slot;
    }
    [[nodiscard]] std::optional<BoardViewPair> TryGetPairFromSlot(const BoardSlotView& slot) const {
        return TryGetPair(slot);
    }
    bool IsCompleted() const { return pairs_.size() == slots_.size(); }
    /// Of equally used gems, the one laid first; none on an empty board.
    std::optional<std::string> GetMostUsedGemId() const;

    // The filter: the slots that are in play.

    void SetFilters(std::span<const int> ids);
    void SetFiltersFromType(Gems::GemInfos::shape_type type);
    void SetFiltersFromGemId(std::string_view gemId);
    void ClearFilters() { SetFilters({}); }
    bool IsInFilter(int slotIndex) const { return inFilter_[slotIndex]; }
    SlotViews ToFiltered(SlotViews slots) const;
    RawSlots ToFiltered(RawSlots rawSlots) const;
    /// The empty ones.
    static SlotViews SlotsToEmbosses(SlotViews slots);
    /// The filter's empty slots, in slot order.
    SlotViews GetFilteredEmbosses() const { return SlotsToEmbosses(ToFiltered(slots_)); }

    // Hit tests. Slot views and pairs come nearest first.

    /// What a touch at that world point reaches of the drawing, whatever the zoom.
    RTree::Envelope EnvelopeAt(Vec2 worldPos) const;
    RawSlots GetRawSlotsAt(Vec2 pos) const;
    SlotViews GetSlotsAt(Vec2 pos, bool useFilters) const;
    [[nodiscard]] BoardSlotView* GetSlotAt(Vec2 pos, bool useFilters) const;
    [[nodiscard]] SlotViews TryGetEmptySlotsAt(Vec2 pos, bool useFilters) const {
        return SlotsToEmbosses(GetSlotsAt(pos, useFilters));
    }
    [[nodiscard]] BoardSlotView* TryGetEmptySlotAt(Vec2 pos, bool useFilters) const;
    /// The pair on the nearest slot, if that has one.
    [[nodiscard]] std::optional<BoardViewPair> GetPairAt(Vec2 pos, bool useFilters) const;
    SlotViews RawSlotsToSlots(const RawSlots& rawSlots, Vec2 pos) const;
    std::vector<BoardViewPair> RawSlotsToPairs(const RawSlots& rawSlots, Vec2 pos) const;

    // Appearance.

    /// Gives these slots the number `index`, which fades in on the empty ones.
    void AddNumbers(std::span<const int> indexes, int index, Color color);
    void HideAllNumbers(bool animate);
    /// Tiles the picture's view box with the sprite.
    void SetBackgroundPaper(Engine::SpritePtr sprite);
    /// Tints the paper.
    Tween SetColor(Color color, float duration, Callback callback = {});
    /// Fades the embosses of the empty slots in or out, and the numbers out. An empty tween when they are so already.
    Tween ToggleSlots(bool show, float duration, Ease ease);
    void SetShadowVisibility(bool visible);
    static Engine::SpritePtr Emboss(std::string_view embossType);

    // The viewport. At rest the board stands unturned at its parent's origin, at the default scale.

    float DefaultScale() const { return defaultScale_; }
    /// Also takes that scale.
    void SetDefaultScale(float scale);
    /// The largest zoom: at least 2, and enough to show the smallest slot at scale 1.
    float MaxScale() const { return maxScale_; }
    void SetMaxScale(float scale) { maxScale_ = scale; }

    void Translate(Vec2 worldOffset);
    /// These keep the drawing's point under the screen point where it is. Scaling takes over from a spring-back.
    void SetScaleAround(float px, float py, float scale);
    void RotateAround(float screenPivotX, float screenPivotY, float angle);
    /// Glides to that zoom.
    void ResetScale(float screenPivotX, float screenPivotY, float scale);
    /// Flings the board, at so many points a second.
    void StopTransform(Vec2 velocity);
    void ResetVelocity();
    /// Glides back to rest, and then calls `callback`.
    void ResetTransformation(Callback callback = {});

    /// Glides to the empty slot nearest the middle of the screen (of the filter, if there is one), turning by
    /// `rotation` degrees. Does nothing, and drops `callback`, while a focus move runs or when there is no such slot.
    void FocusEmptyEmboss(float duration, float delay, float rotation, Callback callback = {});
    [[nodiscard]] BoardSlotView* GetClosestEmptySlot(std::span<const int> slotIds) const;
    [[nodiscard]] BoardSlotView* GetClosestEmptySlot() const;
    /// Glides until that rectangle of the drawing fills the view, as far as the zoom allows.
    void FitRectOnScreen(const Rect& rect, float duration, float delay, float rotation, Callback callback = {});
    bool IsFocusing() const { return focusing_; }
    void StopFocus();

    /// Tell the gems and the effects.
    void OnScaleChanging(float scale);
    void OnRotationChanging(float angle);

private:
    void OnDestroy() override;

    void CreateSlotViews(float slotScaleFactor);
    void IndexSlots();
    void Record(const BoardViewPair& pair);
    template <class Event>
    void Raise(const BoardViewPair& pair);
    BoardSlotView* ClosestEmptyOf(const SlotViews& candidates) const;

    GameContext game_;
    Engine::Template<BoardSlotView> vorlinSlotViewGPUTemplate_;
    Engine::SpriteRenderer* background_ = nullptr;
    Engine::SpriteRenderer* paperShadow_ = nullptr;
    SlotNumbers* numbers_ = nullptr;
    Engine::RigidBody* ribidBody2D_ = nullptr;
    float panLinenarDrag_ = 0;
    float defaultLinearDrag_ = 12;

    DrawingModelPtr drawingModel_;
    SlotViews slots_;
    RTree::RTree<Slot> rTree_;
    std::list<BoardViewPair> pairs_;
    /// By slot index; the end of `pairs_` for a slot without a pair.
    std::vector<std::list<BoardViewPair>::iterator> pairOfSlot_;
    std::vector<int> slotFilters_;
    /// The same, by slot index.
    std::vector<bool> inFilter_;
    bool slotsVisible_ = true;

    bool focusing_ = false;
    Tween springBack_;
    float defaultScale_ = 1;
    float maxScale_ = 2;
};

}  // namespace Pelmar::Gameplay::Vorlin
