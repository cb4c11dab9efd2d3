#pragma once

#include <string>
#include <vector>

#include "gems/catalogue/Pack.hpp"

/// The gems of a pack that the player owns.
namespace Pelmar::Vorlin::GemManagerExtensions {

/// Each once, in the order of the save.
std::vector<std::string> GetUnlockedIds(Gems::PACK pack);
int GetUnlockedCount(Gems::PACK pack);

}  // namespace Pelmar::Vorlin::GemManagerExtensions
