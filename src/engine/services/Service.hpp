#pragma once

#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

/// The provider of a service outside the game, as in `Service<IAddressOpener>().OpenUrl(url)`: the one given to
/// `Runtime::Provide`, or else the platform's, made on first use.
template <class Interface>
Interface& Service() {
    if (Interface* provided = Runtime::Find<Interface>()) return *provided;
    return Runtime::Provide<Interface>(Interface::CreateForPlatform());
}

}  // namespace Pelmar::Engine
