#pragma once

#include <memory>
#include <utility>

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

template <class Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> provider;
};

/// The provider of a service, shared with a worker task that may outlast the service.
template <class Interface>
const std::shared_ptr<Interface>& SharedService() {
    auto& slot = Runtime::Get<ServiceSlot<Interface>>();
    if (!slot.provider) slot.provider = Interface::CreateForPlatform();
    return slot.provider;
}

/// The provider of a service outside the game, as in `Service<IHaptics>().Tick()`: the one that was installed, or else
/// the platform's, made on first use.
template <class Interface>
Interface& Service() {
    return *SharedService<Interface>();
}

/// Puts another provider in the place of the platform's.
template <class Interface>
void InstallService(std::shared_ptr<Interface> provider) {
    Runtime::Get<ServiceSlot<Interface>>().provider = std::move(provider);
}

}  // namespace Pelmar::Engine
