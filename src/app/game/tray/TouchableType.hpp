#pragma once

#include <optional>
#include <string_view>

namespace Pelmar::Vorlin {

enum class TouchableType { Shop, ShopGem };

namespace TouchableTypeExtensions {

/// The value that the tag names, or none.
constexpr std::optional<TouchableType> ToTouchableType(std::string_view tag) {
    if (tag == "Shop") return TouchableType::Shop;
    if (tag == "ShopGem") return TouchableType::ShopGem;
    return std::nullopt;
}

}  // namespace TouchableTypeExtensions
}  // namespace Pelmar::Vorlin
