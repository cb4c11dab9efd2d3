/*
 * Ties the tests that the game ships to the player's stored assignments. Construction does all the
 * work, and Initialize merely forces it to happen early.
 */
#include "core/abtesting/ABTestingManager.hpp"

#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::ABTesting {

ABTestingManager::ABTestingManager() : userTestCollection_(UserABTestCollection::Read()) {
    userTestCollection_.Setup(GetTests());
    // Written back at once, so that values drawn just now are the same in the next run.
    userTestCollection_.Write();
}

void ABTestingManager::Initialize() {
    Log::Message("Initializing ABTestingManager");
    Instance();
}

ABTestingManager& ABTestingManager::Instance() {
    return Engine::Runtime::Get<ABTestingManager>();
}

std::vector<ABTest> ABTestingManager::GetTests() {
    // A missing resource becomes a JSON null, which fails the check below.
    const Engine::Json listed = Engine::Resources::LoadJson("ab_tests").value_or(nullptr);
    Log::Assert(listed.IsArray(), "The resource 'ab_tests' is missing or is not a list");
    std::vector<ABTest> tests;
    for (const Engine::Json& test : listed.Items()) tests.push_back(ABTest::FromJson(test));
    return tests;
}

}  // namespace Pelmar::ABTesting
