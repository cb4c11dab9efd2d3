/*
 * Ties an object to its transform and components, and spreads activity and destruction through the
 * hierarchy. Creation goes through the current scene, which owns the objects. Destruction only
 * marks and queues here; switching an object on or off updates the flags of its whole branch
 * before any component hook runs.
 */
#include "engine/scene/SceneObject.hpp"

#include <stdexcept>

#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/Scene.hpp"

namespace Pelmar::Engine {

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(std::move(transform)) {
    transform_->owner_ = this;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Scene::Current().Add(std::move(name), std::make_unique<Transform>(), parent);
}

SceneObject& SceneObject::CreateRect(std::string name, Transform* parent) {
    return Scene::Current().Add(std::move(name), std::make_unique<LayoutRect>(), parent);
}

void SceneObject::Destroy() {
    if (!std::exchange(marked_, true)) Scene::Current().markedObjects_.emplace_back(this);
}

// `Destroy` marks only the object it is called on, so the ancestors have to be searched too.
bool SceneObject::IsBeingDestroyed() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (object->marked_) return true;
    }
    return false;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

LayoutRect& SceneObject::GetLayoutRect() const {
    LayoutRect* rect = transform_->AsLayoutRect();
    if (!rect) throw std::logic_error("'" + name_ + "' has no layout rectangle");
    return *rect;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const Transform* child : transform_->Children()) {
        if (child->Owner().name_ == name) return &child->Owner();
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t& classHooks) {
    component->owner_ = this;
    component->classHooks_ = &classHooks;
    Component& added = *components_.emplace_back(std::move(component));
    // The scene has already taken this object out, so the newcomer is queued to be retired with
    // it, and its id noted so that its handles expire.
    if (leaving_) {
        Scene::Current().latecomers_.emplace_back(&added);
        Scene::Current().leavingIds_.push_back(added.Id());
    }
    // Last, since `OnCreate` may run in here and needs the owner and class hooks in place.
    Scene::Current().Welcome(added);
}

void SceneObject::UpdateActiveInHierarchy() {
    // Under an inactive parent this stays false, so `SetActive(true)` there is only remembered
    // until the parent comes on.
    const bool active = activeSelf_ && (!Parent() || Parent()->activeInHierarchy_);
    if (active == activeInHierarchy_) return;

    // All flags first: the hooks see the final state, and may change the hierarchy.
    std::vector<Component*> affected;
    PropagateActive(active, affected);
    for (Component* component : affected) component->UpdateRunning();
}

void SceneObject::PropagateActive(bool active, std::vector<Component*>& affected) {
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines end even on a component that was not running and so gets no `OnDisable`.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : transform_->Children()) {
        // A child that is itself switched off is inactive either way, so its branch needs no
        // change.
        if (child->Owner().activeSelf_) child->Owner().PropagateActive(active, affected);
    }
}

}  // namespace Pelmar::Engine
