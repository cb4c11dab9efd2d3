#pragma once

#include <string>

namespace Pelmar::Engine {

/// A random GUID in lower case, grouped 8-4-4-4-12. It is drawn from the system's entropy, whatever `Random`'s seed.
std::string NewGuid();

}  // namespace Pelmar::Engine
