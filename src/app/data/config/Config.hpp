#pragma once

#include <string>
#include <typeinfo>

#include "app/data/config/ConfigEntry.hpp"

namespace Pelmar::Vorlin {

/// The base of the settings of a family of screens. It knows the device and the orientation, and resolves its entries
/// against them at each read:
///
///     struct GalleryConfig : Config {
///         float spacing = 8;
///         float ColumnCount() const { return Read(columnCount_); }
///
///     private:
///         GenericConfigEntry<float> columnCount_{2, 3, 4};  // phone, upright tablet, tablet on its side
///     };
class Config {
public:
    virtual ~Config() = default;

    DeviceUtility::Device device = DeviceUtility::Device::PHONE;
    DeviceUtility::DeviceOrientation orientation = DeviceUtility::DeviceOrientation::PORTRAIT;

    void ChangeOrientation(DeviceUtility::Device newDevice, DeviceUtility::DeviceOrientation newOrientation);
    /// `type` is the class that asks, if any.
    std::string GenerateKey(const std::type_info* type, const ConfigEntry& entry) const;

    template <class T>
    T Read(const GenericConfigEntry<T>& entry) const {
        return entry.GetValue(GenerateKey(nullptr, entry));
    }
    /// A view passes `typeid(*this)`, so a subclass is looked up under its own name.
    template <class T>
    T Read(const GenericConfigEntry<T>& entry, const std::type_info& type) const {
        return entry.GetValue(GenerateKey(&type, entry));
    }
};

}  // namespace Pelmar::Vorlin
