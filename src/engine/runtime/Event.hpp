#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Object.hpp"

namespace Pelmar::Engine {

/// A list of listeners, called in the order in which they subscribed. A listener may subscribe, unsubscribe, raise the
/// event again or destroy it; one added during a raise is first called by the next.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The subscription ends with `owner`, so the listener may capture it.
    void Subscribe(const Object& owner, Listener listener) { Add(owner.Id(), std::move(listener)); }
    /// For a listener that captures nothing which could die before the event.
    void Subscribe(Listener listener) { Add({}, std::move(listener)); }

    /// Removes every listener of `owner`.
    void Unsubscribe(const Object& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner.Id(); });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasListeners() const {
        if (!entries_) return false;
        for (const auto& entry : *entries_) {
            if (entry->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... arguments) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry->IsLive()) entry->listener(arguments...);
        }
    }

private:
    struct Entry {
        ObjectId owner;
        Listener listener;
        bool removed = false;

        bool IsLive() const { return !removed && (owner == ObjectId{} || owner.IsAlive()); }
    };

    void Add(ObjectId owner, Listener listener) {
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        Editable().push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (!entries_) return;
        std::erase_if(Editable(), [&](const auto& entry) { return entry->removed = predicate(*entry); });
    }

    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// A raise shares the list rather than copying it, so that it allocates nothing; a change meanwhile makes the copy.
    Entries& Editable() {
        if (entries_.use_count() != 1) entries_ = std::make_shared<Entries>(entries_ ? *entries_ : Entries{});
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
};

}  // namespace Pelmar::Engine
