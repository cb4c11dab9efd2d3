// The filter of `BoardView`, and what lies under a touch.

#include <algorithm>

#include "engine/rendering/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/settings/BoardConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {

// Takes back only the marks of the old filter, so the cost follows the filter's size and not the
// board's. `slotFilters_` and `inFilter_` must change together. Ids outside the picture are
// dropped, and a repeated id stays repeated in `slotFilters_`. `ids` must not view `slotFilters_`
// itself, which is cleared before `ids` is read.
void BoardView::SetFilters(std::span<const int> ids) {
    for (const int id : slotFilters_) inFilter_[id] = false;
    slotFilters_.clear();
    for (const int id : ids) {
        if (id < 0 || id >= std::ssize(slots_)) continue;
        slotFilters_.push_back(id);
        inFilter_[id] = true;
    }
}

void BoardView::SetFiltersFromType(Gems::GemInfos::shape_type type) {
    std::vector<int> ids;
    for (const BoardSlotView* slot : slots_) {
        if (slot->Type() == type) ids.push_back(slot->Index());
    }
    SetFilters(ids);
}

void BoardView::SetFiltersFromGemId(std::string_view gemId) {
    std::vector<int> ids;
    // `pairs_` holds recorded pairs only, so a gem still on its way to a slot does not bring that
    // slot into the filter.
    for (const BoardViewPair& pair : pairs_) {
        if (pair.gem->ID() == gemId) ids.push_back(pair.slot->Index());
    }
    SetFilters(ids);
}

// With no filter set, no slot is marked, and the result is empty rather than the whole list.
BoardView::SlotViews BoardView::ToFiltered(SlotViews slots) const {
    std::erase_if(slots, [this](const BoardSlotView* slot) { return !IsInFilter(slot->Index()); });
    return slots;
}

BoardView::RawSlots BoardView::ToFiltered(RawSlots rawSlots) const {
    std::erase_if(rawSlots, [this](const Slot* slot) { return !IsInFilter(slot->Index); });
    return rawSlots;
}

BoardView::SlotViews BoardView::SlotsToEmbosses(SlotViews slots) {
    std::erase_if(slots, [](const BoardSlotView* slot) { return !slot->IsEmpty(); });
    return slots;
}

RTree::Envelope BoardView::EnvelopeAt(Vec2 worldPos) const {
    // The square is laid out in world units and then mapped into the drawing. On a board at scale
    // 2, a radius of 10 reaches 5 units of the drawing to each side. On a turned board the bounds
    // of the turned square are somewhat larger than the square.
    const Rect reach = Rect::FromCenter(worldPos, Vec2(2 * game_.board->defaultTouchRadius));
    return RTree::Envelope::FromRect(GetTransform().LocalToWorld().Inverse().MapBounds(reach));
}

BoardView::RawSlots BoardView::GetRawSlotsAt(Vec2 pos) const {
    return rTree_.Search(EnvelopeAt(game_.camera->ScreenToWorld(pos)));
}

BoardView::SlotViews BoardView::GetSlotsAt(Vec2 pos, bool useFilters) const {
    return RawSlotsToSlots(useFilters ? ToFiltered(GetRawSlotsAt(pos)) : GetRawSlotsAt(pos), pos);
}

BoardSlotView* BoardView::GetSlotAt(Vec2 pos, bool useFilters) const {
    const SlotViews slots = GetSlotsAt(pos, useFilters);
    return slots.empty() ? nullptr : slots.front();
}

BoardSlotView* BoardView::TryGetEmptySlotAt(Vec2 pos, bool useFilters) const {
    const SlotViews slots = TryGetEmptySlotsAt(pos, useFilters);
    return slots.empty() ? nullptr : slots.front();
}

std::optional<BoardViewPair> BoardView::GetPairAt(Vec2 pos, bool useFilters) const {
    // The nearest slot is chosen before its pair is looked up, so an empty slot in front hides a
    // gem farther off. `TryGetEmptySlotAt` works the other way round: it drops the taken slots
    // first and then picks the nearest.
    const BoardSlotView* slot = GetSlotAt(pos, useFilters);
    return slot ? TryGetPair(*slot) : std::nullopt;
}

BoardView::SlotViews BoardView::RawSlotsToSlots(const RawSlots& rawSlots, Vec2 pos) const {
    SlotViews views;
    views.reserve(rawSlots.size());
    for (const Slot* slot : rawSlots) {
        // Slots whose view is disabled cannot be hit, though the tree still finds them.
        if (slots_[slot->Index]->Enabled()) views.push_back(slots_[slot->Index]);
    }
    const Vec2 worldPos = game_.camera->ScreenToWorld(pos);
    // Squared distances give the same order as distances. Slots equally far away come in no fixed
    // order.
    std::ranges::sort(views, {}, [worldPos](const BoardSlotView* view) { return view->SqrMagnitudeTo(worldPos); });
    return views;
}

std::vector<BoardViewPair> BoardView::RawSlotsToPairs(const RawSlots& rawSlots, Vec2 pos) const {
    std::vector<BoardViewPair> pairs;
    for (const BoardSlotView* slot : RawSlotsToSlots(rawSlots, pos)) {
        if (const auto pair = TryGetPair(*slot)) pairs.push_back(*pair);
    }
    return pairs;
}

}  // namespace Pelmar::Gameplay::Vorlin
