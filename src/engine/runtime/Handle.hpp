#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A weak reference that reads as none once its object is gone. `T` is a class derived from `Object`, or an interface
/// that such a class implements; it may be incomplete except where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    /// Through an interface, throws `std::bad_cast` when the implementer is not an `Object`.
    Handle(T* object) : object_(object) {
        if (object) id_ = dynamic_cast<const Object&>(*object).Id();
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : object_(other.Get()), id_(other.Id()) {}

    T* Get() const { return id_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.IsAlive(); }
    ObjectId Id() const { return id_; }

    /// Throws when the object is gone; the engine logs that and abandons the running callback.
    T* operator->() const {
        if (!id_.IsAlive()) ThrowEmptyHandle(typeid(Handle));
        return object_;
    }
    T& operator*() const { return *operator->(); }

    /// All handles that read as none are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !id_.IsAlive(); }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

/// Wraps `callback` so that it does nothing once `owner` is gone; it may then capture `owner` by reference.
template <class Callback>
auto Guard(const Object& owner, Callback callback) {
    return [id = owner.Id(), guarded = std::move(callback)](auto&&... arguments) mutable {
        if (id.IsAlive()) guarded(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Pelmar::Engine

namespace Pelmar {
using Engine::Guard;
using Engine::Handle;
}  // namespace Pelmar
