#pragma once

#include <type_traits>
#include <utility>

#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

/// What a tween changes, apart from all timing.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start values; called once, when the tween first plays.
    virtual void Begin() = 0;
    /// `progress` runs from 0 to 1, and beyond under an overshooting ease or in incremental loops.
    virtual void Apply(float progress) = 0;
};

/// Blends a value, and ends on exactly the value asked for.
template <class Getter, class Setter>
class ValueMotion final : public Motion {
public:
    using Value = std::decay_t<std::invoke_result_t<Getter>>;

    ValueMotion(Getter get, Setter set, Value to) : get_(std::move(get)), set_(std::move(set)), from_(to), to_(to) {}

    void Begin() override { from_ = get_(); }
    void Apply(float progress) override { set_(progress == 1 ? to_ : Blend(progress)); }

private:
    Value Blend(float progress) const {
        if constexpr (std::is_integral_v<Value>) {
            return RoundToInt(Lerp<float>(from_, to_, progress));
        } else {
            return Lerp(from_, to_, progress);
        }
    }

    Getter get_;
    Setter set_;
    Value from_;
    Value to_;
};

}  // namespace Pelmar::Engine
