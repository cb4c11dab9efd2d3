/*
 * Keeps a table from message type to dispatcher in the runtime, which the header's templates
 * search by type and cast back to the typed interface.
 */
#include "core/messaging/MessageBus.hpp"

#include <typeindex>
#include <unordered_map>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::MessageBus {
namespace {

struct Subscribers {
    std::unordered_map<std::type_index, std::shared_ptr<IAbstractDispatcher>> byType;
};

auto& Dispatchers() {
    return Engine::Runtime::Get<Subscribers>().byType;
}

}  // namespace

std::shared_ptr<IAbstractDispatcher> Detail::Find(const std::type_info& type) {
    const auto found = Dispatchers().find(type);
    return found != Dispatchers().end() ? found->second : nullptr;
}

void Detail::Store(const std::type_info& type, std::shared_ptr<IAbstractDispatcher> dispatcher) {
    Dispatchers()[type] = std::move(dispatcher);
}

void UnSubscribeAll() {
    // The table is emptied before the loop starts, so the walk is over a detached copy. Clearing
    // each dispatcher still counts, since a delivery under way may hold one alive.
    for (const auto& [type, dispatcher] : std::exchange(Dispatchers(), {})) dispatcher->RemoveAllListeners();
}

}  // namespace Pelmar::MessageBus
