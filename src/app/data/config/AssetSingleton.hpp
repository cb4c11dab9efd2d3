#pragma once

#include <stdexcept>

#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

/// The base of a settings asset that is loaded by its class's name, and initialised, on first use.
template <class T>
class AssetSingleton {
public:
    virtual ~AssetSingleton() = default;

    static T Build() { return {}; }

    /// Throws when the asset has not been registered.
    static T& Instance() {
        T*& instance = Engine::Runtime::Get<Loaded>().instance;
        if (!instance) {
            instance = Engine::Assets::LoadSettings<T>();
            if (!instance) throw std::logic_error("AssetSingleton is null for " + Engine::NameOf<T>().shortName);
            static_cast<AssetSingleton*>(instance)->Init();
        }
        return *instance;
    }

protected:
    virtual void Init() {}

private:
    struct Loaded {
        T* instance = nullptr;
    };
};

}  // namespace Pelmar::Vorlin
