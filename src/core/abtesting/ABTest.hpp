#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.hpp"

namespace Pelmar::ABTesting {

/// One player's assignment to one test.
struct UserABTest {
    bool inTest = false;
    std::string value;

    bool operator==(const UserABTest&) const = default;
};

/// A test as the game ships it.
struct ABTest {
    static ABTest FromJson(const Engine::Json& json);

    /// The reference group and one for each variant.
    int NumGroups() const { return static_cast<int>(variants.size()) + 1; }
    /// A fresh draw of whether a player takes part.
    bool InTest() const;
    /// A fresh draw of an assignment. Inside the test, every group is as likely as the others.
    UserABTest PickValue() const;

    std::string id;
    std::string description;
    bool active = false;
    /// This many players in a hundred, and one more, take part.
    int target_user_percent = 0;
    /// The value outside the test and in its reference group.
    std::string reference_value;
    std::vector<std::string> variants;
};

}  // namespace Pelmar::ABTesting
