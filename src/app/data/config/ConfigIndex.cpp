/*
 * Relays the device and the orientation to the stored configs, and keeps both so that a config
 * added later starts from them.
 */
#include "app/data/config/ConfigIndex.hpp"

namespace Pelmar::Vorlin {

void ConfigIndex::ChangeOrientation(DeviceUtility::Device device, DeviceUtility::DeviceOrientation orientation) {
    device_ = device;
    orientation_ = orientation;
    for (const auto& [type, config] : configs_) config->ChangeOrientation(device, orientation);
}

Config& ConfigIndex::Add(std::type_index type, std::unique_ptr<Config> config) {
    config->ChangeOrientation(device_, orientation_);
    // Get adds only a type it did not find, so no config already handed out is replaced.
    return *(configs_[type] = std::move(config));
}

}  // namespace Pelmar::Vorlin
