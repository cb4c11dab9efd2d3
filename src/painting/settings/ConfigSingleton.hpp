#pragma once

#include <stdexcept>

#include "engine/assets/Assets.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The base of a settings asset of which there is one, registered under its class's name.
template <class T>
struct ConfigSingleton {
    /// The shipped asset holds the defaults, unless `T` has a `Build` of its own.
    static T Build() { return {}; }

    /// Main thread only. Throws when the asset has not been registered.
    static T& Instance() {
        T* instance = Engine::Assets::LoadSettings<T>();
        if (!instance) throw std::logic_error("The settings asset " + Engine::NameOf<T>().shortName + " is missing");
        return *instance;
    }
};

}  // namespace Pelmar::Gameplay::Vorlin
