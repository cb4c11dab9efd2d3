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

/// The bus of gameplay events. Handlers are grouped in named slices, which are silenced or dropped as a whole.
///
/// Delivery is synchronous, slice by slice, and within a slice from the event's type up through its bases. Whatever a
/// handler asks of the bus is queued, and carried out in order once the delivery has ended.
namespace EventsManager {

inline constexpr std::string_view kDefaultSlice = "default";

namespace Detail {
void Register(std::string slice, const std::type_info& type, EventListener<BaseEvent> handler);
void Invoke(const std::type_info& type, Handle<Engine::Object> sender, std::shared_ptr<const BaseEvent> event);
}  // namespace Detail

/// Adds a handler of `T` and of the events derived from it. It takes `(sender, event)`, or the event alone.
template <EventType T, class Handler>
void RegisterEvent(std::string_view slice, Handler handler) {
    Detail::Register(
        std::string(slice), typeid(T),
        [handler = std::move(handler)]([[maybe_unused]] Engine::Object* sender, const BaseEvent& event) mutable {
            if constexpr (std::invocable<Handler&, Engine::Object*, const T&>) {
                handler(sender, static_cast<const T&>(event));
            } else {
                handler(static_cast<const T&>(event));
            }
        });
}

template <EventType T, class Handler>
void RegisterEvent(Handler handler) {
    RegisterEvent<T>(kDefaultSlice, std::move(handler));
}

/// The handler falls silent once `owner` is gone, so it may capture it: a slice dropped during a delivery still hears
/// that event and those queued ahead.
template <EventType T, class Handler>
void RegisterEvent(std::string_view slice, const Engine::Object& owner, Handler handler) {
    if constexpr (std::invocable<Handler&, Engine::Object*, const T&>) {
        RegisterEvent<T>(slice, EventListener<T>(Guard(owner, std::move(handler))));
    } else {
        RegisterEvent<T>(slice, std::function<void(const T&)>(Guard(owner, std::move(handler))));
    }
}

/// Delivers the event as a `T`. What a handler throws ends that delivery and, once the queue is empty, reaches the
/// caller.
template <EventType T>
void Invoke(Engine::Object* sender, T event = {}) {
    Detail::Invoke(typeid(T), sender, std::make_shared<const T>(std::move(event)));
}

void EnableEvents(std::string_view slice);
/// The slice keeps its handlers, and takes new ones, but hears nothing.
void DisableEvents(std::string_view slice);
/// Drops the slice, unless it is disabled.
void UnregisterEvents(std::string_view slice);
/// Drops every slice but the disabled ones.
void Clear();

}  // namespace EventsManager

}  // namespace Pelmar::Utility::Events

namespace Pelmar {
using Utility::Events::BaseEvent;
namespace EventsManager = Utility::Events::EventsManager;
}  // namespace Pelmar
