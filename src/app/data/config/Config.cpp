/*
 * Builds the keys under which settings are told apart by type, device and orientation. The config
 * holds the current device and orientation, and each entry's flags decide which of the parts enter
 * its key. After a change of orientation, keys must be generated anew.
 */
#include "app/data/config/Config.hpp"

#include "engine/runtime/TypeName.hpp"

namespace Pelmar::Vorlin {

// Each part brings its own dot and the last dot is removed. With all three flags, a class "Shop",
// device 1 and orientation 0 the key is "Shop.1.0"; with the device flag alone it is "1". The
// numbers are the enumerators' values, so reordering those enums changes the keys.
std::string ConfigEntry::Key(std::string_view className, DeviceUtility::Device device,
                             DeviceUtility::DeviceOrientation orientation) const {
    std::string key;
    if (isTypeSpecific) key += std::string(className) + '.';
    if (isDeviceSpecific) key += std::to_string(static_cast<int>(device)) + '.';
    if (isOrientationSpecific) key += std::to_string(static_cast<int>(orientation)) + '.';
    // An entry without flags has an empty key, and `pop_back` on an empty string is undefined.
    if (!key.empty()) key.pop_back();
    return key;
}

void Config::ChangeOrientation(DeviceUtility::Device newDevice, DeviceUtility::DeviceOrientation newOrientation) {
    device = newDevice;
    orientation = newOrientation;
}

std::string Config::GenerateKey(const std::type_info* type, const ConfigEntry& entry) const {
    // The type's name is looked up only if the entry uses it, and a null `type` counts as an empty
    // name.
    return entry.Key(type && entry.isTypeSpecific ? Engine::NameOf(*type).shortName : "", device, orientation);
}

}  // namespace Pelmar::Vorlin
