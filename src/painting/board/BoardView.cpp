/*
 * Builds the board and keeps the record of which gem lies on which slot. `LoadCreation` makes a
 * view for each slot of the drawing and starts a spatial index on a worker; `ApplyProgress` then
 * fills slots from a save. In play, `CreatePair` announces a gem on its way, `AddPair` records it
 * on arrival, and `DestroyPair` takes it off. `pairs_` holds the pairs in order of recording, and
 * `pairOfSlot_` holds an iterator into it for each slot, so the two have to change together.
 */
#include "painting/board/BoardView.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

#include "engine/physics/RigidBody.hpp"
#include "engine/rendering/SpriteRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tasks/Workers.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/batches/GPUSpriteManager.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/board/SlotNumbers.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/model/ACreation.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

/// On the board's layer, all under the gems and their shadows.
constexpr int kPaperOrder = 0, kEmbossOrder = 10, kNumberOrder = 20;
/// In drawing units.
constexpr float kPaperShadowReach = 40;
// Numbers are drawn above the embosses, so keeping them under the shadows keeps all three board
// orders there.
static_assert(kNumberOrder < Gems::Gem::kShadowOrder);

/// Stops the board dead while a finger or a focus move steers it.
constexpr float kSteeredLinearDrag = 100;

struct SharedEmbossMaterial {
    Engine::MaterialPtr material = Gems::GPURendererEmboss::GetNewMaterialWithVisibleInsideMask();
};

/// On the board's layer once the game has named it.
template <class T>
T& AddBoardRenderer(Engine::SceneObject& board, std::string name, int order) {
    T& renderer = board.AddChild(std::move(name)).AddComponent<T>();
    renderer.SetSortingOrder(order);
    renderer.SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    return renderer;
}

}  // namespace

BoardView& BoardView::Build() {
    auto& root = Engine::SceneObject::Create("BoardView");
    auto& board = root.AddComponent<BoardView>();
    board.ribidBody2D_ = &root.AddComponent<Engine::RigidBody>();
    board.panLinenarDrag_ = kSteeredLinearDrag;
    board.vorlinSlotViewGPUTemplate_ = &BoardSlotView::Build;
    board.paperShadow_ = &AddBoardRenderer<Engine::SpriteRenderer>(root, "PaperShadow", kPaperOrder);
    board.background_ = &AddBoardRenderer<Engine::SpriteRenderer>(root, "Paper", kPaperOrder);
    board.numbers_ = &AddBoardRenderer<SlotNumbers>(root, "Numbers", kNumberOrder);
    return board;
}

void BoardView::OnDestroy() {
    Gems::GPURendererEmboss::DestroyGPUEmbossRenderersOf(GetTransform());
    if (Gems::GPUSpriteManager* batches = game_.batches.Get()) batches->CleanUpCaches();
}

void BoardView::LoadCreation(const ACreation& creation, const GameContext& game) {
    // The slot views keep the address of this member, so it has to be filled before they are made
    // and must stay in place while they live.
    game_ = game;
    for (Engine::Renderer* renderer : std::initializer_list<Engine::Renderer*>{paperShadow_, background_, numbers_}) {
        renderer->SetSortingLayerName(game_.gameplay->sortingLayers.board);
    }
    numbers_->Init(game_);
    drawingModel_ = creation.GetDrawingModel();
    // `pairs_.end()` stands for a slot without a pair. This needs a container whose iterators, the
    // end included, stay valid while other pairs come and go.
    pairOfSlot_.assign(drawingModel_->slots.size(), pairs_.end());
    inFilter_.assign(drawingModel_->slots.size(), false);
    CreateSlotViews(creation.GetSlotScaleFactor());
    IndexSlots();
}

void BoardView::CreateSlotViews(float slotScaleFactor) {
    // Under a node of their own, the slots cost nothing when the board moves until one of them is asked for its place.
    Engine::Transform& holder = Owner().AddChild("Slots").GetTransform();
    std::vector<Engine::Transform*> transforms;
    std::vector<Engine::SpritePtr> images;
    for (Slot& slot : drawingModel_->slots) {
        slot.SetSlotScaleFactor(slotScaleFactor, *game_.board);
        // The smallest slot decides: scales of 0.5 and 0.25 give 2 and 4, and 4 is kept.
        maxScale_ = std::max(maxScale_, 1 / slot.s);
        const EmbossType emboss = slot.GetEmbosseType();
        BoardSlotView& view = vorlinSlotViewGPUTemplate_.Instantiate(&holder);
        view.Init(slot, *numbers_, game_, emboss.flipX, emboss.flipY);
        slots_.push_back(&view);
        transforms.push_back(&view.GetTransform());
        images.push_back(Emboss(emboss.key));
    }

    const auto embosses = Gems::GPURendererEmboss::CreateEmbossFromVorlinSlotViewData(
        GetTransform(), transforms, images, Engine::Runtime::Get<SharedEmbossMaterial>().material,
        Engine::SortingLayers::IndexOf(background_->GetSortingLayer()), kEmbossOrder);
    // The embosses come in the order of the loop above but are picked by the slot's own index, so
    // each slot's `Index` must equal its position in the drawing. The lookups in `slots_` and
    // `pairOfSlot_` rely on the same rule.
    for (BoardSlotView* view : slots_) view->InitGPUSprite(embosses[view->Index()]);
}

void BoardView::IndexSlots() {
    using Tree = RTree::RTree<Slot>;
    // The worker has its own copy of the boxes, so the board and its model may go at any time.
    auto load = [batch = Tree::Batch(drawingModel_->slots)]() mutable {
        Tree tree;
        tree.BulkLoad(std::move(batch));
        return tree;
    };
    // `RunThen` returns before the new tree is in place: until the callback runs, `rTree_` stays
    // as it was, without these slots.
    Engine::Workers::RunThen(std::move(load), Guard(*this, [this](Tree tree) { rTree_ = std::move(tree); }));
}

void BoardView::ApplyProgress(const GemPlacements& progress) {
    std::map<std::string_view, int> unknownGems;
    for (const auto& [slotIndex, gemId] : progress.InOrder()) {
        // The first gem recorded for a slot wins, and later entries for it are skipped. An unknown
        // gem records nothing, so a later entry can still fill that slot.
        if (slotIndex < 0 || slotIndex >= std::ssize(slots_) || TryGetPair(slotIndex)) continue;
        if (Gems::GemDB::FindGemInfos(gemId)) {
            // `InsertNewGem` has already seated the gem and marked the slot filled, so only the
            // record is left to make. No board event is raised for restored gems, unlike in
            // `AddPair`.
            Record({slots_[slotIndex], &slots_[slotIndex]->InsertNewGem(gemId)});
        } else {
            ++unknownGems[gemId];
        }
    }
    for (const auto& [gemId, count] : unknownGems) {
        Log::Warning("The saved gem '{}' is not in the catalogue: {} slot(s) left empty", gemId, count);
    }
}

BoardView::SlotViews BoardView::GetSlotsById(std::span<const int> ids) const {
    SlotViews views;
    views.reserve(ids.size());
    for (const int id : ids) views.push_back(&GetSlotById(id));
    return views;
}

BoardViewPair BoardView::CreatePair(BoardSlotView& slot, Gems::Gem& gem) {
    const BoardViewPair pair{&slot, &gem};
    // A slot that holds a pair will refuse this one, and nothing would make it filled again.
    if (Owns(slot) && !TryGetPair(slot)) slot.SetState(BoardSlotView::STATES::FILLING);
    Raise<BoardGemAddingEvent>(pair);
    return pair;
}

bool BoardView::AddPair(BoardViewPair pair) {
    // On false nothing has changed, and the gem is still the caller's to deal with.
    if (!Owns(*pair.slot) || TryGetPair(*pair.slot)) return false;
    // Recorded before the event goes out, so that a listener that asks `TryGetPair` finds the new
    // pair.
    Record(pair);
    pair.slot->Seat(*pair.gem);
    GemExtensions::SetDepth(game_, *pair.gem, Depth::BOARD, false);
    pair.slot->SetState(BoardSlotView::STATES::FILLED);
    Raise<BoardGemAddedEvent>(pair);
    return true;
}

bool BoardView::RemovePair(BoardViewPair pair) {
    // A removal ends up to a second later, and the slot may hold a new gem by then.
    if (TryGetPair(*pair.slot) != pair) return false;
    // The exchange marks the slot as having no pair and hands the old iterator to `erase`; left in
    // place, that iterator would point to an erased entry.
    pairs_.erase(std::exchange(pairOfSlot_[pair.slot->Index()], pairs_.end()));
    pair.slot->SetState(BoardSlotView::STATES::EMPTY);
    Raise<BoardGemRemovingEvent>(pair);
    return true;
}

void BoardView::DestroyPair(BoardViewPair pair) {
    // The result is ignored: when the slot has since taken another gem, that one stays recorded,
    // while this gem is still destroyed and reported as removed.
    RemovePair(pair);
    if (pair.gem) pair.gem->Owner().Destroy();
    Raise<BoardGemRemovedEvent>(pair);
}

void BoardView::DestroyPairs(std::span<const int> slotIds) {
    for (const int id : slotIds) {
        // `TryGetPair` gives a copy, which outlives the list entry that `DestroyPair` erases. Ids
        // that are out of range or have no pair are skipped.
        if (const auto pair = TryGetPair(id)) DestroyPair(*pair);
    }
}

std::optional<BoardViewPair> BoardView::TryGetPair(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= std::ssize(pairOfSlot_) || pairOfSlot_[slotIndex] == pairs_.end())
        return std::nullopt;
    return *pairOfSlot_[slotIndex];
}

std::optional<std::string> BoardView::GetMostUsedGemId() const {
    std::map<std::string_view, int> counts;
    for (const BoardViewPair& pair : pairs_) ++counts[pair.gem->ID()];
    // On a tie the gem recorded earliest wins, as `max_element` returns the first of equals: A, B,
    // B, A counts two of each and gives A. Without pairs the result is empty.
    const auto mostUsed =
        std::ranges::max_element(pairs_, {}, [&](const BoardViewPair& pair) { return counts[pair.gem->ID()]; });
    return mostUsed == pairs_.end() ? std::nullopt : std::optional(mostUsed->gem->ID());
}

void BoardView::Record(const BoardViewPair& pair) {
    // The slot must not hold a pair yet. Otherwise the older entry would stay in `pairs_` with no
    // slot leading to it.
    pairOfSlot_[pair.slot->Index()] = pairs_.insert(pairs_.end(), pair);
}

template <class Event>
void BoardView::Raise(const BoardViewPair& pair) {
    EventsManager::Invoke<Event>(this, {{{}, this, pair.slot, pair.gem}});
}

void BoardView::AddNumbers(std::span<const int> indexes, int index, Color color) {
    // `index` is the number to write, and `indexes` are the slots that show it.
    const std::string text = std::to_string(index);
    for (BoardSlotView* slot : GetSlotsById(indexes)) {
        slot->SetText(text, color);
        slot->AppearNumber();
    }
}

void BoardView::HideAllNumbers(bool animate) {
    numbers_->HideAll(animate);
}

void BoardView::SetBackgroundPaper(Engine::SpritePtr sprite) {
    background_->SetSprite(std::move(sprite));
    background_->SetMode(Engine::SpriteMode::Tiled);
    // The drawing gives the size, so `LoadCreation` has to come first.
    background_->SetSize(drawingModel_->GetViewBox());

    paperShadow_->SetSprite(Engine::Sprite::Load("board/paper_shadow", Insets::All(2 * kPaperShadowReach)));
    paperShadow_->SetMode(Engine::SpriteMode::Sliced);
    // A paper of 1000 by 800 gets a shadow of 1080 by 880, which is 40 more on each side.
    paperShadow_->SetSize(drawingModel_->GetViewBox() + Vec2{2 * kPaperShadowReach});
}

Tween BoardView::SetColor(Color color, float duration, Callback callback) {
    // A tint still running would go on writing the same colour as the new one.
    Tweens::Kill(*background_);
    return Tweens::Tint(*background_, color, duration).OnComplete(std::move(callback));
}

Tween BoardView::ToggleSlots(bool show, float duration, Ease ease) {
    // A call that changes nothing still returns a tween, an empty one, so callers can chain onto
    // the result either way.
    if (std::exchange(slotsVisible_, show) == show) return Tweens::NewSequence(*this);
    HideAllNumbers(true);
    const auto setAlpha = [this](float alpha) {
        for (BoardSlotView* slot : slots_) {
            // Asked again at each step of the fade, so a slot that is filled meanwhile keeps its
            // emboss hidden.
            if (slot->IsEmpty()) slot->SetEmbosseAlpha(alpha);
        }
    };
    return Tweens::Value(*this, show ? 0.f : 1.f, show ? 1.f : 0.f, duration, setAlpha).SetEase(ease);
}

void BoardView::SetShadowVisibility(bool visible) {
    // Reaches the gems recorded at this moment; one that is still on its way, or is added later,
    // keeps its own setting.
    for (const BoardViewPair& pair : pairs_) pair.gem->SetEnableShadow(visible);
}

Engine::SpritePtr BoardView::Emboss(std::string_view embossType) {
    return Gems::GemDB::GetEmbossSprite(embossType);
}

}  // namespace Pelmar::Gameplay::Vorlin
