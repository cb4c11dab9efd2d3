#include "engine/data/Guid.hpp"

#include <fmt/format.h>

#include <random>

namespace Pelmar::Engine {

std::string NewGuid() {
    std::random_device entropy;
    // The "4" and the two high bits of the fourth group mark a GUID as random.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xFFFFU, entropy() & 0xFFFU,
                       (entropy() & 0x3FFFU) | 0x8000U, entropy() & 0xFFFFU, entropy());
}

}  // namespace Pelmar::Engine
