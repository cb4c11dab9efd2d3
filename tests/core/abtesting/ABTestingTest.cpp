/*
 * Checks how stored assignments are reconciled with the list of tests, and how a draw spreads
 * players over the groups. A manager reads both the preference and the "ab_tests" resource as it
 * starts, so each test sets them up first and then compares the exact text that is written back.
 */
#include <gmock/gmock.h>

#include "core/abtesting/ABTestingManager.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Resources.hpp"
#include "support/ServicesTest.hpp"

namespace Pelmar::ABTesting {
namespace {

class ABTestingTest : public Testing::ServicesTest {
protected:
    static void Store(std::string_view text) { Engine::Preferences::SetString("pelmar.abtesting", text); }
    static std::string Stored() { return Engine::Preferences::GetString("pelmar.abtesting"); }
};

TEST_F(ABTestingTest, AssignmentsLastAsLongAsTheirTestIsActive) {
    // "unlisted" is missing from the list below and "ended" is inactive, so both are dropped.
    // "kept" stays out of the test with its old value, although the list now says 100 percent and
    // "new".
    Store(R"({"values":{"unlisted":{"inTest":true,"value":"u"},"ended":{"inTest":true,"value":"e"},)"
          R"("kept":{"inTest":false,"value":"old"}}})");
    Engine::Resources::Override("ab_tests", R"([
        {"id":"kept","active":true,"target_user_percent":100,"reference_value":"new","variants":["v"]},
        {"id":"ended","active":false},
        {"id":"all","active":true,"target_user_percent":99,"reference_value":"a","variants":[]},
        {"id":"none","active":true,"target_user_percent":-1,"reference_value":"n","variants":["v"]}])");
    // The entries come back sorted by id. A target of n percent takes n + 1 players in a hundred,
    // so 99 takes everyone and -1 nobody.
    const std::string expected =
        R"({"values":{"all":{"inTest":true,"value":"a"},"kept":{"inTest":false,"value":"old"},)"
        R"("none":{"inTest":false,"value":"n"}}})";

    ABTestingManager::Initialize();
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(ABTestingManager::Values().at(1).first, "kept");
    EXPECT_EQ(ABTestingManager::Instance().GetValue("kept"), "old");
    EXPECT_FALSE(ABTestingManager::Instance().GetValue("ended"));

    // A second start on the same preferences must change nothing.
    const ABTestingManager nextLaunch;
    EXPECT_EQ(Stored(), expected);
}

TEST_F(ABTestingTest, UnreadableAssignmentsDoNotStopTheStart) {
    Engine::Resources::Override("ab_tests", "[]");
    // Each of these costs one warning, and the text is replaced by an empty set of values.
    for (const char* stored : {"", "{\"values\":", "[]", "null", R"({"values":null})", R"({"values":{"a":3}})"}) {
        Store(stored);
        const ABTestingManager launch;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << stored;
        EXPECT_EQ(Stored(), R"({"values":{}})");
    }
}

TEST_F(ABTestingTest, ZeroPercentStillTakesOnePlayerInAHundredAndSpreadsThemEvenly) {
    const ABTest test{.target_user_percent = 0, .reference_value = "r", .variants = {"a", "b"}};
    std::map<std::string, int> inTest;
    // One in a hundred of 90,000 is 900 players, or 300 for each of the three groups. The
    // tolerance of 60 is about three and a half standard deviations, so chance alone rarely fails
    // this.
    for (int player = 0; player < 90'000; ++player) {
        if (const UserABTest drawn = test.PickValue(); drawn.inTest) ++inTest[drawn.value];
    }
    for (const char* group : {"r", "a", "b"}) EXPECT_NEAR(inTest[group], 300, 60) << group;
}

}  // namespace
}  // namespace Pelmar::ABTesting
