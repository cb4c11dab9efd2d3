#pragma once

#include <string>
#include <vector>

namespace Pelmar::Vorlin {

/// A level of the gem index. Its gauge runs from `start` to `count` unlocked gems of the main pack.
struct GemdexLevel {
    int count = 0;
    /// The special gem that it rewards.
    std::string gem;
    /// The pictures that come with that gem.
    std::vector<std::string> vorlin;
    /// From 1.
    int level = 0;
    int start = 0;
};

}  // namespace Pelmar::Vorlin
