/*
 * Joins the shared render queue while the renderer is enabled, and leaves it when disabled.
 */
#include "engine/rendering/Renderer.hpp"

#include "engine/rendering/RenderQueue.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

Renderer::Renderer() : creationRank_(Runtime::Get<RenderQueue>().NextCreationRank()) {}

void Renderer::SetSorting(SortingKey sorting) {
    if (sorting == sorting_) return;
    sorting_ = sorting;
    if (queueIndex_ == kNotQueued) return;
    auto& queue = Runtime::Get<RenderQueue>();
    // The queue's entry holds a copy of the key, so a new key needs a new entry.
    queue.Remove(*this);
    queue.Add(*this);
}

void Renderer::OnEnable() {
    Runtime::Get<RenderQueue>().Add(*this);
}

void Renderer::OnDisable() {
    Runtime::Get<RenderQueue>().Remove(*this);
}

}  // namespace Pelmar::Engine
