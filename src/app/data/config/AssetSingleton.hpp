#pragma once

#include <utility>

#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Vorlin {

/// The base of a settings asset that is loaded by its class's name, and initialised, on first use. It is found as
/// every settings asset is, through `ConfigSingleton`; `Init` runs once on each copy that is loaded.
template <class T>
class AssetSingleton {
public:
    virtual ~AssetSingleton() = default;

    static T Build() { return {}; }

    /// Throws when the asset has not been registered.
    static T& Instance() {
        T& instance = Gameplay::Vorlin::ConfigSingleton<T>::Instance();
        AssetSingleton& asset = instance;
        if (!std::exchange(asset.initialized_, true)) asset.Init();
        return instance;
    }

protected:
    virtual void Init() {}

private:
    bool initialized_ = false;
};

}  // namespace Pelmar::Vorlin
