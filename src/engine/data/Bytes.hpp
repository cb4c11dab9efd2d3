#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The same memory seen as bytes.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The same memory seen as text.
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A copy of the text's bytes.
inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace Pelmar::Engine
