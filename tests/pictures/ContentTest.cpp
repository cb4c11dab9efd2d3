/*
 * Checks the finished pictures and the rules that guard the content. PictureOf carries a few
 * drawing lines through reader, composer and MakePicture, and the tests compare the keys, step map
 * and JSON made from the result. The rule tests start from data without faults, spoil one thing at
 * a time and look for a telling part of the message among the faults returned. The last one hands
 * over an empty library instead.
 */
#include <gmock/gmock.h>

#include <functional>

#include "pictures/SampleDrawings.hpp"
#include "pictures/content/Rules.hpp"
#include "pictures/output/Databases.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Picture, IsWrittenAsTheGameReadsIt) {
    const Picture picture =
        PictureOf("gem white 10 -20,0\ngem red poire 10 0,-20 90\ngem white 10 20,0\nvariant red>blue");
    // The first model has the colours as drawn and the second those of the variant, so only the
    // key of the red gem differs between the two.
    ASSERT_EQ(picture.models.size(), 2U);
    EXPECT_EQ(GemKeys(picture.models[0]), "brillant-001,poire-002C");
    EXPECT_EQ(GemKeys(picture.models[1]), "brillant-001,poire-017C");
    // One character per gem: the two white ones share a step and so share '!', and the red one has
    // the character after it. In the JSON below, -1.571 is minus half of pi, and the optional
    // minus sign lets a rounded -0.00 pass.
    EXPECT_EQ(StepMap(picture, picture.models[0]), "!!\"");
    // The pear lies above the centre and points right: a quarter turn clockwise.
    EXPECT_THAT(DrawingModelJson(picture), testing::ContainsRegex(R"("e":9,"p":\[-?0\.00,1[0-9.]+\],"t":-1\.571)"));
}

TEST(Picture, AVariantThatMergesTwoColoursMergesTheirSteps) {
    const Picture picture = PictureOf("fill red,blue : circle 0,0 20\nvariant red>blue");
    // Once red has become blue, both steps would ask for the same gem, which the rules refuse, so
    // they have to become one.
    EXPECT_EQ(picture.models[1].steps.size(), 1U);
    EXPECT_THAT(Rules::CheckPicture(picture), IsEmpty());
}

TEST(Rules, RefuseABrokenPicture) {
    const Picture sound = PictureOf("fill red,blue 1 : circle 0,0 40");
    // A fault already present here could satisfy a case below without its damage, so the test
    // stops at once.
    ASSERT_THAT(Rules::CheckPicture(sound), IsEmpty());
    // Each entry pairs a part of the expected message with the damage that causes it. Several of
    // them touch steps[1], so the drawing needs its two colours.
    const std::pair<const char*, std::function<void(Picture&, std::vector<Step>&)>> cases[] = {
        {"overlap", [](Picture& picture, auto&) { picture.slots[0].size *= 1.5F; }},
        {"leaves the view box", [](Picture& picture, auto&) { picture.slots[0].centre.x = 399; }},
        {"two steps have", [](Picture&, auto& steps) { steps[1].gem = steps[0].gem; }},
        {"main pack", [](Picture&, auto& steps) { steps[0].gem = &Catalogue().back(); }},
        {"another cut", [](Picture& picture, auto&) { picture.slots[0].cut = Cut::ovale; }},
        {"exactly one step", [](Picture&, auto& steps) { steps[0].slots.pop_back(); }},
        {"is empty", [](Picture&, auto& steps) { steps[0].slots.clear(); }},
        {"gives the colours", [](Picture&, auto& steps) { steps[0].givesColors = steps[1].givesColors = true; }},
        {"several steps are magic", [](Picture&, auto& steps) { steps[0].magic = steps[1].magic = true; }},
        {"no magic step", [](Picture&, auto& steps) { steps[0].magic = steps[1].magic = false; }},
    };
    for (const auto& [fault, spoil] : cases) {
        // Every case spoils a fresh copy, and the steps it receives belong to that copy. Contains
        // lets further faults pass, since one damage may break several rules.
        Picture picture = sound;
        spoil(picture, picture.models[0].steps);
        EXPECT_THAT(Rules::CheckPicture(picture), Contains(HasSubstr(fault)));
    }
}

TEST(Rules, RefuseABannerThatRunsOut) {
    using namespace std::chrono_literals;
    Library library{.categories = {{.id = "advent", .banner = Banner{.calendarMode = true, .numToUnlock = 2}}},
                    .pictures = {{.category = "advent"}, {.category = "advent"}}};
    ScheduleReleases(library);
    std::vector<Showing>& showings = library.categories[0].banner->showings;
    // Each showing lasts two days, 1 and 2 December, which the two pictures just fill.
    for (auto year = 2025y; year <= 2060y; ++year) showings.push_back({year / 12 / 1, year / 12 / 2});
    const auto faults = [&] { return Rules::CheckBanner(library, library.categories[0]); };
    EXPECT_THAT(faults(), IsEmpty());

    // Index 3 is 2028, counted from 2025. Its showing now runs to 3 December, three days for two
    // pictures.
    showings[3].last += std::chrono::days(1);
    EXPECT_THAT(faults(), Contains(HasSubstr("more days than pictures")));
    // Without 2028 the unbroken run of years ends with the showing of 2027, hence the date in the
    // message.
    showings.erase(showings.begin() + 3);
    EXPECT_THAT(faults(), Contains(HasSubstr("stops working on 2027-12-02")));
    // One picture remains, fewer than the two to unlock. The gap of 2028 is still there, so this
    // fault is looked for among others.
    library.pictures.pop_back();
    EXPECT_THAT(faults(), Contains(HasSubstr("numToUnlock")));
}

TEST(Rules, RefuseALibraryThatLacksWhatTheGameNames) {
    const Rules::Faults faults = Rules::CheckLibrary({});
    // The space after "mandala_59" matters: without it, the message about "mandala_599" would
    // match as well.
    for (const char* missing : {"tutonoheart_001", "debugcreative_004", "mandala_59 ", "mandala_599", "brillant-001",
                                "coeur-101", "\"new\"", "banner of each mode"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(missing)));
    }
}

}  // namespace
}  // namespace Pelmar::Tools::Pictures
