#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Object.hpp"

namespace Pelmar {

template <class T>
using MessageCallback = std::function<void(const T&)>;

class IAbstractDispatcher {
public:
    virtual ~IAbstractDispatcher() = default;

    virtual void RemoveAllListeners() = 0;
};

/// A listener is known by its owner, and ends with it. The default id stands for none. An owner's subscriptions to one
/// type count as one callback subscribed as many times.
template <class T>
class IMessageDispatcher : public IAbstractDispatcher {
public:
    virtual void Dispatch(const T& param) = 0;
    virtual void AddListener(Engine::ObjectId owner, MessageCallback<T> callback, bool once) = 0;
    /// Removes the owner's latest listener, and one of its claims to be heard once.
    virtual void RemoveListener(Engine::ObjectId owner) = 0;
};

/// The listeners of one message type. A subscription for the next message only is a listener like the others, and a
/// claim kept beside them: after each delivery every claim takes its owner's latest listener away. So an owner
/// subscribed once and then for good is heard twice by the next message, and from then on once, in the place where it
/// came first.
template <class T>
class MessageDispatcher final : public IMessageDispatcher<T> {
public:
    void Dispatch(const T& param) override {
        // Those who come or go meanwhile do not change who hears this message.
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (IsLive(listener->owner)) listener->callback(param);
        }
        // Read only now: a claim made meanwhile is settled too, and those that a message sent from a callback has
        // settled are gone.
        for (const Engine::ObjectId owner : oneTimelistenerReferences_) RemoveLatest(owner);
        oneTimelistenerReferences_.clear();
    }

    void AddListener(Engine::ObjectId owner, MessageCallback<T> callback, bool once) override {
        std::erase_if(listeners_, [](const auto& listener) { return !IsLive(listener->owner); });
        std::erase_if(oneTimelistenerReferences_, [](Engine::ObjectId claim) { return !IsLive(claim); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
        if (once) oneTimelistenerReferences_.push_back(owner);
    }

    void RemoveListener(Engine::ObjectId owner) override {
        RemoveLatest(owner);
        const auto claim = std::ranges::find(oneTimelistenerReferences_, owner);
        if (claim != oneTimelistenerReferences_.end()) oneTimelistenerReferences_.erase(claim);
    }

    void RemoveAllListeners() override {
        listeners_.clear();
        oneTimelistenerReferences_.clear();
    }

private:
    struct Listener {
        Engine::ObjectId owner;
        MessageCallback<T> callback;
    };

    static bool IsLive(Engine::ObjectId owner) { return owner == Engine::ObjectId{} || owner.IsAlive(); }

    void RemoveLatest(Engine::ObjectId owner) {
        const auto latest = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                         [owner](const auto& listener) { return listener->owner == owner; });
        if (latest != listeners_.rend()) listeners_.erase(std::prev(latest.base()));
    }

    /// In the order of subscription; an owner subscribed twice stands twice.
    std::vector<std::shared_ptr<Listener>> listeners_;
    /// The owners subscribed for the next message only, in the order of subscription.
    std::vector<Engine::ObjectId> oneTimelistenerReferences_;
};

}  // namespace Pelmar
