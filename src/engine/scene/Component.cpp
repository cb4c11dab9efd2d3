/*
 * Derives whether a component runs from its own flags and its object's state, and calls the enable
 * and disable hooks only when that answer changes. Removal is merely queued with the scene.
 */
#include "engine/scene/Component.hpp"

#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

LayoutRect& Component::GetLayoutRect() const {
    return owner_->GetLayoutRect();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    if (!Log::Assert(this != &GetTransform(), "A transform goes only with its object")) return;
    // The mark keeps a second call from queuing it twice.
    if (!std::exchange(marked_, true)) Scene::Current().markedComponents_.emplace_back(this);
}

bool Component::IsBeingDestroyed() const {
    return marked_ || owner_->IsBeingDestroyed();
}

void Component::UpdateRunning() {
    const bool running = created_ && enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls `SetEnabled` compares against the new
    // state.
    if (std::exchange(running_, running) == running) return;
    if (running) Scene::Current().Schedule(*this);
    Log::Protect([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Pelmar::Engine
