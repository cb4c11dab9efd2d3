#pragma once

#include <cstdint>

/// A switch as the analytics events carry it.
namespace Pelmar::Vorlin::BoolExtensions {

constexpr std::int64_t ToLong(bool flag) {
    return flag ? 1 : 0;
}

}  // namespace Pelmar::Vorlin::BoolExtensions
