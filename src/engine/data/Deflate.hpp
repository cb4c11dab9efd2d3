#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/data/Bytes.hpp"

/// Raw DEFLATE streams, with no header and no checksum.
namespace Pelmar::Engine::Deflate {

inline constexpr std::size_t kDefaultSizeLimit = 64 << 20;

Bytes Compress(ByteView data);

/// None when the stream is damaged, is cut short, or inflates to more than `sizeLimit` bytes.
[[nodiscard]] std::optional<std::string> Inflate(ByteView stream, std::size_t sizeLimit = kDefaultSizeLimit);

}  // namespace Pelmar::Engine::Deflate
