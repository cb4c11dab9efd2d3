#pragma once

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Extensions {

/// A parameter that takes a scene object or any component on it, by reference, pointer or handle.
class ObjectRef {
public:
    ObjectRef(Engine::SceneObject& object) : object_(object) {}
    ObjectRef(const Engine::Component& component) : object_(component.Owner()), givenAsComponent_(true) {}
    template <class T>
    ObjectRef(T* pointer) : ObjectRef(Handle<T>(pointer)) {}
    template <class T>
    ObjectRef(const Handle<T>& handle) : ObjectRef(*handle) {}

    Engine::SceneObject* operator->() const { return &object_; }
    bool GivenAsComponent() const { return givenAsComponent_; }

private:
    Engine::SceneObject& object_;
    bool givenAsComponent_ = false;
};

}  // namespace Pelmar::Extensions
