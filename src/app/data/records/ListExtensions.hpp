#pragma once

#include <utility>
#include <vector>

#include "engine/data/Random.hpp"

/// Two helpers on lists that nothing in the game calls: a shuffle in place, and a copy of a list with one more in
/// front.
namespace Pelmar::Vorlin {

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
