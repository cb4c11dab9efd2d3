#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Utility::Events {

/// The base of every gameplay event. An event is a plain struct with one public base and no virtual function. It may be
/// delivered later than it was raised, so it owns its data and names scene objects by `Handle`.
struct BaseEvent {};

template <class T>
concept EventType = std::derived_from<T, BaseEvent> && !std::is_polymorphic_v<T>;

/// `sender` is null when there was none or it is gone.
template <class T>
using EventListener = std::function<void(Engine::Object* sender, const T& event)>;

/// The bus of gameplay events. Handlers are grouped in named slices, and within a slice by owner.
///
/// The handlers that one owner registers under a slice are that owner's own part of it, enabled, disabled and dropped
/// as a whole by naming the slice and the owner, as if it were a slice of its own: two games that use the same slice
/// never silence or drop each other's handlers. Handlers registered without an owner share the slice's ownerless part.
///
/// Delivery is synchronous, slice by slice, and within a slice from the event's type up through its bases. Whatever a
/// handler asks of the bus is queued, and carried out in order once the delivery has ended.
namespace EventsManager {

inline constexpr std::string_view kDefaultSlice = "default";

namespace Detail {
void Register(std::string slice, Engine::ObjectId owner, const std::type_info& type, EventListener<BaseEvent> handler);
void Invoke(const std::type_info& type, Handle<Engine::Object> sender, std::shared_ptr<const BaseEvent> event);

template <EventType T, class Handler>
EventListener<BaseEvent> Erase(Handler handler) {
    return [handler = std::move(handler)]([[maybe_unused]] Engine::Object* sender, const BaseEvent& event) mutable {
        if constexpr (std::invocable<Handler&, Engine::Object*, const T&>) {
            handler(sender, static_cast<const T&>(event));
        } else {
            handler(static_cast<const T&>(event));
        }
    };
}
}  // namespace Detail

/// Adds a handler of `T` and of the events derived from it to the slice's ownerless part. It takes `(sender, event)`,
/// or the event alone.
template <EventType T, class Handler>
void RegisterEvent(std::string_view slice, Handler handler) {
    Detail::Register(std::string(slice), {}, typeid(T), Detail::Erase<T>(std::move(handler)));
}

template <EventType T, class Handler>
void RegisterEvent(Handler handler) {
    RegisterEvent<T>(kDefaultSlice, std::move(handler));
}

/// Adds the handler to `owner`'s part of the slice. It falls silent once `owner` is gone, so it may capture it: a part
/// dropped during a delivery still hears that event and those queued ahead.
template <EventType T, class Handler>
void RegisterEvent(std::string_view slice, const Engine::Object& owner, Handler handler) {
    Detail::Register(std::string(slice), owner.Id(), typeid(T), Guard(owner, Detail::Erase<T>(std::move(handler))));
}

/// Delivers the event as a `T`. What a handler throws ends that delivery and, once the queue is empty, reaches the
/// caller.
template <EventType T>
void Invoke(Engine::Object* sender, T event = {}) {
    Detail::Invoke(typeid(T), sender, std::make_shared<const T>(std::move(event)));
}

/// Each of these acts on the slice's ownerless part, or with `owner` on that owner's part alone.
void EnableEvents(std::string_view slice);
void EnableEvents(std::string_view slice, const Engine::Object& owner);
/// The part keeps its handlers, and takes new ones, but hears nothing.
void DisableEvents(std::string_view slice);
void DisableEvents(std::string_view slice, const Engine::Object& owner);
/// Drops the part, unless it is disabled.
void UnregisterEvents(std::string_view slice);
void UnregisterEvents(std::string_view slice, const Engine::Object& owner);
/// Drops every part of every slice but the disabled ones.
void Clear();

}  // namespace EventsManager

}  // namespace Pelmar::Utility::Events

namespace Pelmar {
using Utility::Events::BaseEvent;
namespace EventsManager = Utility::Events::EventsManager;
}  // namespace Pelmar
