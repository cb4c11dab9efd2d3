#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Random.hpp"

namespace Pelmar::Vorlin {

namespace BoolExtensions {

constexpr std::int64_t ToLong(bool flag) {
    return flag ? 1 : 0;
}

}  // namespace BoolExtensions

namespace StringExtensions {

/// 32 lower-case hexadecimal digits.
std::string Md5Hash(std::string_view text);
/// Whether the whole text is a bare mail address, with no display name.
bool IsValidEmail(std::string_view text);

}  // namespace StringExtensions

namespace ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Engine::Random::Range(i, count)]);
}

}  // namespace ListExtensions

namespace ObjectExtensions {

template <class T>
std::vector<T> PrependToParamArray(T item, std::vector<T> items) {
    items.insert(items.begin(), std::move(item));
    return items;
}

}  // namespace ObjectExtensions
}  // namespace Pelmar::Vorlin
