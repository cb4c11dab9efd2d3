/*
 * Keeps the renderers as a sorted run of sortedCount_ entries, followed by newcomers in order of
 * arrival. A renderer that leaves only blanks its entry, so the indices held by the others stay
 * valid. Settle sorts the newcomers, merges them in, drops the blanks and renumbers the rest; Draw
 * calls it when needed and then walks the sorted run.
 */
#include "engine/rendering/RenderQueue.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/graphics/DrawContext.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/rendering/Renderer.hpp"
#include "engine/rendering/SpriteMask.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {
namespace {

/// How many dead entries may pile up, beyond one for each live one, while no frame is drawn.
constexpr std::size_t kSpareQueueEntries = 1024;

}  // namespace

void RenderQueue::Add(Renderer& renderer) {
    // Settling moves entries, so it must not happen under Draw's loop. With 3000 entries it takes
    // more than 3000 / 2 + 1024 = 2524 dead ones to get here.
    if (!drawing_ && leftCount_ > entries_.size() / 2 + kSpareQueueEntries) Settle();
    renderer.queueIndex_ = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({renderer.Sorting(), renderer.CreationRank(), &renderer});
}

void RenderQueue::Remove(Renderer& renderer) {
    if (renderer.queueIndex_ == Renderer::kNotQueued) return;
    entries_[std::exchange(renderer.queueIndex_, Renderer::kNotQueued)].renderer = nullptr;
    ++leftCount_;
}

void RenderQueue::Settle() {
    const auto newcomers = entries_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
    std::sort(newcomers, entries_.end());
    merged_.clear();
    std::merge(entries_.begin(), newcomers, newcomers, entries_.end(), std::back_inserter(merged_));
    // Dead entries keep their key and rank, so both runs stay in order for the merge; they must go
    // before the renumbering below, which follows each pointer.
    std::erase_if(merged_, [](const Entry& entry) { return !entry.renderer; });
    entries_.swap(merged_);

    for (std::uint32_t index = 0; index < entries_.size(); ++index) entries_[index].renderer->queueIndex_ = index;
    sortedCount_ = entries_.size();
    leftCount_ = 0;
}

const SpriteMask* RenderQueue::MaskFor(SortingKey key) const {
    const auto found =
        std::find_if(masks_.rbegin(), masks_.rend(), [&](const auto* mask) { return mask->Covers(key); });
    return found == masks_.rend() ? nullptr : *found;
}

void RenderQueue::Draw(const Camera& camera, DrawContext& context) {
    // Dead entries are cheaper to step over than to remove one frame at a time.
    if (sortedCount_ < entries_.size() || leftCount_ > entries_.size() / 4) Settle();

    drawing_ = true;
    const SpriteMask* clippedBy = nullptr;
    for (std::size_t index = 0; index < sortedCount_; ++index) {
        // A copy, as the vector may grow while a renderer draws. Entries added meanwhile land
        // beyond sortedCount_ and wait for a later Draw.
        const Entry entry = entries_[index];
        if (!entry.renderer || !(camera.CullingMask() & SortingLayers::MaskOf({entry.key.layer}))) continue;

        const bool masked =
            entry.renderer->GetMaskInteraction() != MaskInteraction::None && !camera.IgnoresSpriteMasks();
        const SpriteMask* mask = masked ? MaskFor(entry.key) : nullptr;
        if (masked && !mask) continue;
        // At most one clip is pushed at a time, and neighbours under the same mask share it.
        if (mask != clippedBy) {
            if (clippedBy) context.PopClip();
            if (mask) context.PushClip(mask->WorldRect());
            clippedBy = mask;
        }
        Log::Protect([&] { entry.renderer->Draw(context); });
    }
    if (clippedBy) context.PopClip();
    drawing_ = false;
}

}  // namespace Pelmar::Engine
