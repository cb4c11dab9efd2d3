#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

#include "app/data/config/Config.hpp"

namespace Pelmar::Vorlin {

/// Holds the one copy of each config, and keeps them all told of the device and the orientation. A config joins when
/// it is first read, so a screen adds its own without this class knowing of it.
class ConfigIndex {
public:
    /// Called once, at start-up.
    void Init(DeviceUtility::Device device, DeviceUtility::DeviceOrientation orientation) {
        ChangeOrientation(device, orientation);
    }
    void ChangeOrientation(DeviceUtility::Device device, DeviceUtility::DeviceOrientation orientation);

    template <std::derived_from<Config> T>
    T& Get() {
        const auto found = configs_.find(typeid(T));
        return static_cast<T&>(found != configs_.end() ? *found->second : Add(typeid(T), std::make_unique<T>()));
    }

private:
    Config& Add(std::type_index type, std::unique_ptr<Config> config);

    std::map<std::type_index, std::unique_ptr<Config>> configs_;
    DeviceUtility::Device device_ = DeviceUtility::Device::PHONE;
    DeviceUtility::DeviceOrientation orientation_ = DeviceUtility::DeviceOrientation::PORTRAIT;
};

}  // namespace Pelmar::Vorlin
