#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/abtesting/UserABTestCollection.hpp"

namespace Pelmar::ABTesting {

/// Assigns the player, once and for good, to a group of each test in the resource "ab_tests".
class ABTestingManager {
public:
    /// Draws the missing assignments and stores them all.
    ABTestingManager();

    static void Initialize();
    /// Made on first use.
    static ABTestingManager& Instance();

    static std::vector<ABTest> GetTests();
    static Assignments Values() { return Instance().userTestCollection_.Values(); }
    /// None for a test that is not listed or not active.
    std::optional<std::string> GetValue(std::string_view testID) const { return userTestCollection_.GetValue(testID); }

private:
    UserABTestCollection userTestCollection_;
};

}  // namespace Pelmar::ABTesting
