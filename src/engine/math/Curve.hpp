#pragma once

#include <initializer_list>
#include <vector>

namespace Pelmar::Engine {

/// A keyframed curve: cubic between its keys, constant beyond them, and 0 when it has none.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace Pelmar::Engine
