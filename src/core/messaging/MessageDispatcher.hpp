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

/// A listener is known by its owner, and ends with it. The default id stands for none.
template <class T>
class IMessageDispatcher : public IAbstractDispatcher {
public:
    virtual void Dispatch(const T& param) = 0;
    virtual void AddListener(Engine::ObjectId owner, MessageCallback<T> callback, bool once) = 0;
    /// Removes the owner's latest listener.
    virtual void RemoveListener(Engine::ObjectId owner) = 0;
};

/// The listeners of one message type.
template <class T>
class MessageDispatcher final : public IMessageDispatcher<T> {
public:
    void Dispatch(const T& param) override {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (listener->IsLive()) listener->callback(param);
        }
        std::erase_if(listeners_, [](const auto& listener) { return listener->once; });
    }

    void AddListener(Engine::ObjectId owner, MessageCallback<T> callback, bool once) override {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback), once}));
    }

    void RemoveListener(Engine::ObjectId owner) override {
        const auto latest = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                         [owner](const auto& listener) { return listener->owner == owner; });
        if (latest != listeners_.rend()) listeners_.erase(std::prev(latest.base()));
    }

    void RemoveAllListeners() override { listeners_.clear(); }

private:
    struct Listener {
        Engine::ObjectId owner;
        MessageCallback<T> callback;
        bool once;

        bool IsLive() const { return owner == Engine::ObjectId{} || owner.IsAlive(); }
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace Pelmar
