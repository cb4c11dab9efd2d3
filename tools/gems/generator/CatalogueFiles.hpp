#pragma once

#include <map>
#include <span>
#include <string>

#include "gems/generator/CutRenderer.hpp"

namespace Pelmar::Tools {

/// The JSON resources that describe the gems, by file name. `cuts` is in the order of kCuts.
std::map<std::string, std::string> CatalogueFiles(std::span<const RenderedCut> cuts);

}  // namespace Pelmar::Tools
