#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Pelmar::UI {

/// The address of one item of a collection view. Paths are ordered as the items are laid out.
struct IndexPath {
    int section = 0;
    int item = 0;

    static constexpr IndexPath Zero() { return {}; }
    /// No item.
    static constexpr IndexPath Undefined() { return {-1, -1}; }

    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(item) +
                                         (static_cast<std::uint32_t>(section) << 16));
    }
    std::string ToString() const { return std::to_string(section) + ' ' + std::to_string(item); }

    auto operator<=>(const IndexPath&) const = default;
};

}  // namespace Pelmar::UI
