#pragma once

#include <vector>

#include "engine/math/Color.hpp"

namespace Pelmar::Engine {

/// Colour and alpha along a time from 0 to 1, each with its own keys in order of time. Without keys it is opaque white.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    /// White, appearing until `fullFrom` and vanishing from `fullUntil`.
    static Gradient FadeInOut(float fullFrom, float fullUntil) {
        return {{}, {{0, 0}, {1, fullFrom}, {1, fullUntil}, {0, 1}}};
    }

    Color Evaluate(float time) const;
};

}  // namespace Pelmar::Engine
