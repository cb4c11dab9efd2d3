#pragma once

namespace Pelmar::Gameplay::Vorlin {}

namespace Pelmar::Vorlin {

/// The painting library, which this folder builds on throughout.
namespace Painting = Gameplay::Vorlin;

}  // namespace Pelmar::Vorlin
