/*
 * Keeps the player's test assignments as JSON text under one preferences key. Read restores them,
 * Setup brings them in line with the listed tests, and Write stores the result, in that order.
 * GetValue and Values then answer from memory.
 */
#include "core/abtesting/UserABTestCollection.hpp"

#include <algorithm>

#include "engine/runtime/Log.hpp"
#include "engine/storage/Preferences.hpp"

namespace Pelmar::ABTesting {

UserABTestCollection UserABTestCollection::Read() {
    if (!Engine::Preferences::HasKey(kPlayerPropsKey)) return {};
    if (auto stored = Parse(Engine::Preferences::GetString(kPlayerPropsKey))) return std::move(*stored);
    Log::Warning("The stored A/B test assignments cannot be read; they are drawn again");
    return {};
}

std::optional<UserABTestCollection> UserABTestCollection::Parse(std::string_view text) {
    const auto json = Engine::Json::Parse(text);
    if (!json || !(*json)["values"].IsObject()) return std::nullopt;

    UserABTestCollection collection;
    for (const auto& [id, entry] : (*json)["values"].Members()) {
        // One malformed entry rejects the whole text, so Read returns an empty collection and
        // Setup draws each active test again.
        if (!entry["inTest"].IsBool() || !entry["value"].IsString()) return std::nullopt;
        collection.values_.Set(id, {entry["inTest"].AsBool(), entry["value"].AsString()});
    }
    return collection;
}

void UserABTestCollection::Setup(const std::vector<ABTest>& tests) {
    // Built anew, so that an unlisted test leaves no gap for a new one to fill, as an inactive test does.
    const auto stored = std::exchange(values_, {});
    stored.ForEach([&](const std::string& id, const UserABTest& assignment) {
        // With A, B and C stored and B no longer listed, A and C move together and a new D comes
        // after C.
        if (std::ranges::find(tests, id, &ABTest::id) != tests.end()) values_.Set(id, assignment);
    });

    for (const ABTest& test : tests) {
        if (!test.active) {
            // Forgets the assignment, so a test that is switched on again later gets a new draw.
            values_.Take(test.id);
        } else if (values_.Find(test.id) == nullptr) {
            // Reached only without a stored assignment; a changed percentage or variant list does
            // not move a player who already has one.
            values_.Set(test.id, test.PickValue());
        }
    }
}

void UserABTestCollection::Write() const {
    Engine::Json values = Engine::Json::Object();
    values_.ForEach([&](const std::string& id, const UserABTest& assignment) {
        // Must match what Parse accepts, for example
        // {"values":{"t1":{"inTest":true,"value":"b"}}}.
        values.Set(id, Engine::Json::Object({{"inTest", assignment.inTest}, {"value", assignment.value}}));
    });
    Engine::Preferences::SetString(kPlayerPropsKey, Engine::Json::Object({{"values", values}}).Dump());
}

Assignments UserABTestCollection::Values() const {
    Assignments assignments;
    values_.ForEach(
        [&](const std::string& id, const UserABTest& assignment) { assignments.emplace_back(id, assignment); });
    return assignments;
}

std::optional<std::string> UserABTestCollection::GetValue(std::string_view testID) const {
    const UserABTest* assignment = values_.Find(testID);
    // A player outside an active test still gets a value here, namely the reference value that was
    // stored for them.
    return assignment != nullptr ? std::optional(assignment->value) : std::nullopt;
}

}  // namespace Pelmar::ABTesting
