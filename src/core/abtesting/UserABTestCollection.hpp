#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/abtesting/ABTest.hpp"
#include "core/patterns/GapFillingMap.hpp"

namespace Pelmar::ABTesting {

/// Test ids with their assignments.
using Assignments = std::vector<std::pair<std::string, UserABTest>>;

/// The player's assignments, kept in the preferences in an order that does not change from run to run.
class UserABTestCollection {
public:
    static constexpr std::string_view kPlayerPropsKey = "pelmar.abtesting";

    /// Empty when nothing is stored, and, with a warning, when what is stored cannot be read.
    static UserABTestCollection Read();
    /// Keeps the assignments to active tests, draws the missing ones, and forgets all others.
    void Setup(const std::vector<ABTest>& tests);
    void Write() const;

    Assignments Values() const;
    std::optional<std::string> GetValue(std::string_view testID) const;

private:
    static std::optional<UserABTestCollection> Parse(std::string_view text);

    Patterns::GapFillingMap<UserABTest> values_;
};

}  // namespace Pelmar::ABTesting
