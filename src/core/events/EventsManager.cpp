/*
 * Keeps event handlers in parts keyed by slice and owner, and passes each change and delivery
 * through one queue on a bus held by the runtime. The public functions only build an operation and
 * request it. The outermost request drains the queue in order, while one made from inside a
 * handler is appended and returns at once. Delivery reads the enabled map alone, so disabling a
 * part means moving its table to the other map.
 */
#include "core/events/EventsManager.hpp"

#include <cxxabi.h>

#include <deque>
#include <exception>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/patterns/GapFillingMap.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Utility::Events::EventsManager {
namespace {

using HandlerTable = std::unordered_map<std::type_index, std::vector<EventListener<BaseEvent>>>;

/// A slice's part that one owner registered, or its ownerless part.
struct Part {
    std::string slice;
    Engine::ObjectId owner;

    bool operator==(const Part&) const = default;
};

// Read from the compiler's own type information, so that an event cannot name a wrong base or forget to name one.
const std::type_info* BaseTypeOf(const std::type_info& type) {
    // The cast succeeds for a class with one public, non-virtual base at offset zero. BaseEvent
    // has no base, so it gives null there and ends the walk up the hierarchy.
    const auto* derived = dynamic_cast<const abi::__si_class_type_info*>(&type);
    return derived != nullptr ? derived->__base_type : nullptr;
}

class EventBus {
public:
    using Operation = std::function<void(EventBus&)>;

    /// Carries the operation out at once, with all that it leads to, unless another is under way.
    void Request(Operation operation) {
        operations_.push_back(std::move(operation));
        // A nested request finds the flag already set and leaves its operation to the outer loop.
        // No handler list is therefore altered while a delivery is iterating over it.
        if (std::exchange(busy_, true)) return;

        std::exception_ptr firstFailure;
        while (!operations_.empty()) {
            // Taken off the queue before it runs, so an operation that throws is not met again.
            const Operation next = std::move(operations_.front());
            operations_.pop_front();
            try {
                next(*this);
            } catch (...) {
                // Later operations still run after a failure. If the second and third of three
                // throw, the caller receives the second's exception.
                if (!firstFailure) firstFailure = std::current_exception();
            }
        }
        // Reset before rethrowing, or every later request would be queued and never carried out.
        busy_ = false;
        if (firstFailure) std::rethrow_exception(firstFailure);
    }

    HandlerTable& TableOf(const Part& part) {
        // Both maps are searched first, so a disabled part gathers new handlers without waking up.
        // A part found in neither starts out enabled.
        if (HandlerTable* table = enabled.Find(part)) return *table;
        if (HandlerTable* table = disabled.Find(part)) return *table;
        return enabled.Set(part, {});
    }

    void Deliver(const std::type_info& type, Handle<Engine::Object> sender, const BaseEvent& event) const {
        enabled.ForEach([&](const Part&, const HandlerTable& table) {
            // If B derives from A and A from BaseEvent, raising a B calls this part's handlers for
            // B, then A, then BaseEvent.
            for (const std::type_info* current = &type; current != nullptr; current = BaseTypeOf(*current)) {
                const auto entry = table.find(*current);
                if (entry == table.end()) continue;
                for (const auto& handler : entry->second) handler(sender.Get(), event);
            }
        });
    }

    Patterns::GapFillingMap<HandlerTable, Part> enabled;
    Patterns::GapFillingMap<HandlerTable, Part> disabled;

private:
    std::deque<Operation> operations_;
    bool busy_ = false;
};

void Request(EventBus::Operation operation) {
    Engine::Runtime::Get<EventBus>().Request(std::move(operation));
}

}  // namespace

void Detail::Register(std::string slice, Engine::ObjectId owner, const std::type_info& type,
                      EventListener<BaseEvent> handler) {
    // Holding the type by reference is sound even if the operation waits, because type_info
    // objects last until the program ends.
    Request([part = Part{std::move(slice), owner}, &type, handler = std::move(handler)](EventBus& bus) {
        bus.TableOf(part)[type].push_back(handler);
    });
}

void Detail::Invoke(const std::type_info& type, Handle<Engine::Object> sender, std::shared_ptr<const BaseEvent> event) {
    Request([&type, sender, event = std::move(event)](EventBus& bus) { bus.Deliver(type, sender, *event); });
}

namespace {

void Enable(Part part) {
    Request([part = std::move(part)](EventBus& bus) {
        // A part that is not in the disabled map is left as it is, so enabling it twice has no
        // further effect.
        if (auto table = bus.disabled.Take(part)) bus.enabled.Set(part, std::move(*table));
    });
}

void Disable(Part part) {
    Request([part = std::move(part)](EventBus& bus) {
        if (auto table = bus.enabled.Take(part)) bus.disabled.Set(part, std::move(*table));
    });
}

void Unregister(Part part) {
    Request([part = std::move(part)](EventBus& bus) { bus.enabled.Take(part); });
}

}  // namespace

void EnableEvents(std::string_view slice) {
    Enable({std::string(slice), {}});
}

void EnableEvents(std::string_view slice, const Engine::Object& owner) {
    Enable({std::string(slice), owner.Id()});
}

void DisableEvents(std::string_view slice) {
    Disable({std::string(slice), {}});
}

void DisableEvents(std::string_view slice, const Engine::Object& owner) {
    Disable({std::string(slice), owner.Id()});
}

void UnregisterEvents(std::string_view slice) {
    Unregister({std::string(slice), {}});
}

void UnregisterEvents(std::string_view slice, const Engine::Object& owner) {
    Unregister({std::string(slice), owner.Id()});
}

void Clear() {
    Request([](EventBus& bus) { bus.enabled = {}; });
}

}  // namespace Pelmar::Utility::Events::EventsManager
