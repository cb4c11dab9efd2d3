#pragma once

#include <string>
#include <vector>

#include "pictures/content/Library.hpp"

// What the game relies on in its content. Each function lists the rules that are broken; the build refuses any.
namespace Pelmar::Tools::Pictures::Rules {

using Faults = std::vector<std::string>;

[[nodiscard]] Faults CheckPicture(const Picture& picture);
[[nodiscard]] Faults CheckTutorial(const Picture& picture);
[[nodiscard]] Faults CheckBanner(const Library& library, const Category& category);
/// All of the above, and the rules about the library as a whole.
[[nodiscard]] Faults CheckLibrary(const Library& library);

}  // namespace Pelmar::Tools::Pictures::Rules
