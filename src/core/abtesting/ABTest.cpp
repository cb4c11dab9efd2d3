/*
 * Reads a test from its JSON description and draws a player's assignment to it; nothing is
 * remembered here, so callers must store the result.
 */
#include "core/abtesting/ABTest.hpp"

#include "engine/data/Random.hpp"

namespace Pelmar::ABTesting {

ABTest ABTest::FromJson(const Engine::Json& json) {
    return {.id = json["id"].AsString(),
            .description = json["description"].AsString(),
            .active = json["active"].AsBool(),
            .target_user_percent = json["target_user_percent"].AsInt(),
            .reference_value = json["reference_value"].AsString(),
            .variants = json["variants"].AsStrings()};
}

bool ABTest::InTest() const {
    return Engine::Random::Range(0, 100) <= target_user_percent;
}

UserABTest ABTest::PickValue() const {
    if (!InTest()) return {false, reference_value};
    // With two variants there are three groups: 0 gives the reference value, 1 gives variants[0]
    // and 2 gives variants[1].
    const int group = Engine::Random::Range(0, NumGroups());
    return {true, group == 0 ? reference_value : variants[group - 1]};
}

}  // namespace Pelmar::ABTesting
