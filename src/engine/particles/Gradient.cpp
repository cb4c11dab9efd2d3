/*
 * Evaluates colour and alpha separately, each by linear blending between the keys around the time,
 * and joins the results.
 */
#include "engine/particles/Gradient.hpp"

#include <algorithm>

#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {
namespace {

template <class Key, class Value>
Value BetweenKeys(const std::vector<Key>& keys, Value Key::*value, float time) {
    // A default key supplies the value: white for colour, 1 for alpha.
    if (keys.empty()) return Key{}.*value;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key& previous = *(next - 1);
    return Lerp(previous.*value, (*next).*value, InverseLerp(previous.time, next->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // The alpha inside a colour key is replaced, so only `alphaKeys` count.
    return BetweenKeys(colorKeys, &ColorKey::color, time).WithAlpha(BetweenKeys(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace Pelmar::Engine
