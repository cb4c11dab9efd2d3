#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/messaging/Message.hpp"
#include "core/messaging/MessageDispatcher.hpp"

/// The bus on which the data layer and the screens tell the screens that something has changed. A message is delivered
/// at once, to those who had subscribed to exactly its type when it was sent, in the order in which they did.
namespace Pelmar::MessageBus {

namespace Detail {

/// Shared, because a callback may empty the bus while its dispatcher is at work.
std::shared_ptr<IAbstractDispatcher> Find(const std::type_info& type);
void Store(const std::type_info& type, std::shared_ptr<IAbstractDispatcher> dispatcher);

template <class T>
std::shared_ptr<IMessageDispatcher<T>> Find() {
    return std::static_pointer_cast<IMessageDispatcher<T>>(Find(typeid(T)));
}

template <class T>
IMessageDispatcher<T>& GetMessageDispatcher() {
    if (!Find<T>()) Store(typeid(T), std::make_shared<MessageDispatcher<T>>());
    return *Find<T>();
}

}  // namespace Detail

/// The subscription ends with `owner`, so the callback may capture it.
template <std::derived_from<Message> T>
void Subscribe(const Engine::Object& owner, MessageCallback<T> callback) {
    Detail::GetMessageDispatcher<T>().AddListener(owner.Id(), std::move(callback), false);
}

/// For the rest of the run.
template <std::derived_from<Message> T>
void Subscribe(MessageCallback<T> callback) {
    Detail::GetMessageDispatcher<T>().AddListener({}, std::move(callback), false);
}

/// For the next message only. Made while a `T` is being delivered, the subscription ends with that delivery, unheard.
template <std::derived_from<Message> T>
void SubscribeOnce(const Engine::Object& owner, MessageCallback<T> callback) {
    Detail::GetMessageDispatcher<T>().AddListener(owner.Id(), std::move(callback), true);
}

template <std::derived_from<Message> T>
void Send(const T& param) {
    if (const auto dispatcher = Detail::Find<T>()) dispatcher->Dispatch(param);
}

/// Ends the owner's latest subscription to `T`, and one for the next message only: an owner subscribed both ways stays
/// subscribed for good.
template <std::derived_from<Message> T>
void UnSubscribe(const Engine::Object& owner) {
    if (const auto dispatcher = Detail::Find<T>()) dispatcher->RemoveListener(owner.Id());
}

void UnSubscribeAll();

}  // namespace Pelmar::MessageBus
