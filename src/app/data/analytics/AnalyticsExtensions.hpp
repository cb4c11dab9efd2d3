/*
 * Turns a value and a name into an analytics parameter, taking the value first although the
 * parameter itself starts with the name. One overloaded function handles text, whole numbers and
 * flags, and the other helpers call it with a fixed name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/Analytics.hpp"

/// Builds the parameters of analytics events.
namespace Pelmar::Vorlin::AnalyticsExtensions {

using Parameter = Engine::AnalyticsParameter;

inline Parameter ToAnalyticsParameterCustom(std::string_view value, std::string_view name) {
    return {std::string(name), std::string(value)};
}

inline Parameter ToAnalyticsParameterCustom(int value, std::string_view name) {
    return {std::string(name), std::int64_t{value}};
}

/// A template, so that a text literal is not taken for a flag.
inline Parameter ToAnalyticsParameterCustom(std::same_as<bool> auto value, std::string_view name) {
    // Flags travel as text. The chosen literal is a character pointer, which the constraint on
    // bool turns away, so the call reaches the text overload and true becomes "True".
    return ToAnalyticsParameterCustom(value ? "True" : "False", name);
}

inline Parameter ToAnalyticsParameterName(std::string_view itemName) {
    return ToAnalyticsParameterCustom(itemName, Parameter::kItemName);
}

inline Parameter ToAnalyticsParameterID(std::string_view itemId) {
    return ToAnalyticsParameterCustom(itemId, Parameter::kItemId);
}

inline Parameter ToAnalyticsParameterID(int itemId) {
    return ToAnalyticsParameterCustom(itemId, Parameter::kItemId);
}

inline Parameter ToAnalyticsParameterSuccess(bool success) {
    return ToAnalyticsParameterCustom(success, Parameter::kSuccess);
}

}  // namespace Pelmar::Vorlin::AnalyticsExtensions
