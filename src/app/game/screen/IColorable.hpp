#pragma once

#include <functional>

#include "engine/math/Color.hpp"

namespace Pelmar::Vorlin {

class IColorable {
public:
    /// Fades to a theme's colour; `showEmboss` is whether the empty slots and the gems' shadows show at the end. A
    /// newer fade drops the callback of the one that it interrupts.
    virtual void FadeTo(Color color, bool showEmboss, std::function<void()> callback = {}) = 0;

protected:
    ~IColorable() = default;
};

}  // namespace Pelmar::Vorlin
