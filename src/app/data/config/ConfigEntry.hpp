#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/device/DeviceUtility.hpp"

namespace Pelmar::Vorlin {

/// What a config value may depend on.
struct ConfigEntry {
    bool isTypeSpecific = false;
    bool isDeviceSpecific = false;
    bool isOrientationSpecific = false;

    /// The parts that count, joined by dots, as in "SettingsView.1.0".
    std::string Key(std::string_view className, DeviceUtility::Device device,
                    DeviceUtility::DeviceOrientation orientation) const;
};

template <class T>
struct ConfigEntryPropertyOverride {
    /// The short name of the view class that asks.
    std::string classType;
    DeviceUtility::Device device = DeviceUtility::Device::PHONE;
    DeviceUtility::DeviceOrientation orientation = DeviceUtility::DeviceOrientation::PORTRAIT;
    T value{};
};

/// A value with overrides for some classes, devices or orientations. `Config::Read` picks the one that applies.
template <class T>
class GenericConfigEntry : public ConfigEntry {
public:
    /// The same everywhere.
    GenericConfigEntry(T value = {}) : value_(value) {}

    GenericConfigEntry(T value, ConfigEntry flags, const std::vector<ConfigEntryPropertyOverride<T>>& configVariants)
        : ConfigEntry(flags), value_(value) {
        for (const auto& variant : configVariants) {
            variantValues_.emplace(Key(variant.classType, variant.device, variant.orientation), variant.value);
        }
    }

    /// One value for phones and one for tablets.
    GenericConfigEntry(T phone, T tablet)
        : GenericConfigEntry(phone, {.isDeviceSpecific = true}, {{.device = kPad, .value = tablet}}) {}

    GenericConfigEntry(T phone, T tabletPortrait, T tabletLandscape)
        : GenericConfigEntry(phone, {.isDeviceSpecific = true, .isOrientationSpecific = true},
                             {{.device = kPad, .value = tabletPortrait},
                              {.device = kPad, .orientation = kLandscape, .value = tabletLandscape}}) {}

    /// `value` for every class but those listed.
    static GenericConfigEntry ByClass(T value, const std::vector<std::pair<std::string, T>>& exceptions) {
        std::vector<ConfigEntryPropertyOverride<T>> variants;
        for (const auto& [className, own] : exceptions) variants.push_back({.classType = className, .value = own});
        return {value, ConfigEntry{.isTypeSpecific = true}, variants};
    }

    T GetValue(const std::string& key) const {
        const auto found = variantValues_.find(key);
        return found == variantValues_.end() ? value_ : found->second;
    }

private:
    static constexpr auto kPad = DeviceUtility::Device::PAD;
    static constexpr auto kLandscape = DeviceUtility::DeviceOrientation::LANDSCAPE;

    T value_;
    std::map<std::string, T> variantValues_;
};

}  // namespace Pelmar::Vorlin
