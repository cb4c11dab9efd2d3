/*
 * Checks the text form of saved progress, in which colons part the entries and an entry is a slot
 * number, a comma and a gem id. Reading gives the gems in order together with a count of damaged
 * entries, and the drawing is needed because it bounds the slot numbers and supplies the cut for
 * the older placeholder form. Counting one gem works on the same text and must agree with a full
 * read. The last test holds these methods to each other on mutated text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "painting/model/DrawingModel.hpp"
#include "painting/model/ProgressText.hpp"
#include "support/Mutations.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Placement = GemPlacements::Placement;

class ProgressTextTest : public Testing::RuntimeTest {
protected:
    /// A poire on slot 0, an ovale on slot 1 and a brillant on slot 2.
    const DrawingModel drawing{Vec2(800), {Slot(9, {0, 0}, 0, 1), Slot(8, {100, 0}, 0, 1), Slot(1, {200, 0}, 0, 1)}};
};

TEST_F(ProgressTextTest, EachEntryIsReadOrPassedOverAsDamaged) {
    // The large numbers guard against wrapping: 4294967296 is 2^32 and would become slot 0 in 32
    // bits, where a poire is perfectly valid. Signs, blanks and hexadecimal are refused as well,
    // so a slot number is plain digits.
    const std::pair<const char*, std::optional<Placement>> cases[] = {
        {"0,poire-013", Placement(0, "poire-013")},
        {"2,brillant-041", Placement(2, "brillant-041")},
        // A gem of another cut than the slot's still shows: the text names the gem.
        {"2,poire-013", Placement(2, "poire-013")},
        // The older edition's form takes the cut of its slot.
        {"1,<SHAPE>-026", Placement(1, "ovale-026")},
        {"0,<SHAPE>-026", Placement(0, "poire-026")},
        {"2,<SHAPE>-<SHAPE>", std::nullopt},
        {"1,ovale<SHAPE>", std::nullopt},
        {"1,<shape>-026", std::nullopt},
        {"1,-026", std::nullopt},
        // The gem id is all that follows the first comma.
        {"1,ovale-026,2", std::nullopt},
        {"3,poire-013", std::nullopt},
        {"-1,poire-013", std::nullopt},
        {"99999999999,poire-013", std::nullopt},
        {"4294967296,poire-013", std::nullopt},
        {" 1,poire-013", std::nullopt},
        {"1 ,poire-013", std::nullopt},
        {"+1,poire-013", std::nullopt},
        {"0x1,poire-013", std::nullopt},
        {",poire-013", std::nullopt},
        {"1,", std::nullopt},
        {"1", std::nullopt},
        {"poire-013", std::nullopt},
        {"1,nothing", std::nullopt},
        {"1,poire-013 ", std::nullopt},
        {"\xff,\xff", std::nullopt},
    };
    for (const auto& [entry, expected] : cases) {
        SCOPED_TRACE(entry);
        const auto [gems, malformed] = ProgressText::Read(entry, drawing);
        if (expected) {
            EXPECT_THAT(gems.InOrder(), ElementsAre(*expected));
            EXPECT_EQ(malformed, 0);
        } else {
            // A damaged entry leaves no trace among the gems, but it is counted exactly once.
            EXPECT_THAT(gems.InOrder(), IsEmpty());
            EXPECT_EQ(malformed, 1);
        }
        // For a damaged entry the question is about poire-013, because many of those entries name
        // it. A count that looked at the gem id alone would find one in "3,poire-013", though the
        // drawing ends at slot 2.
        EXPECT_EQ(ProgressText::CountGem(entry, drawing, expected ? expected->second : "poire-013"), expected ? 1 : 0);
    }
}

TEST_F(ProgressTextTest, ALaterEntryReplacesTheGemOfItsSlotButADamagedOneDoesNot) {
    // Seven colons make eight entries, two of them empty: the one between the double colon and the
    // one after the last colon. Only "x" and "1,nothing" are damaged, since empty entries are
    // passed over without being counted as malformed.
    const std::string text = "0,<SHAPE>-013::1,ovale-026:x:0,brillant-041:1,nothing:2,<SHAPE>-001:";
    const auto [gems, malformed] = ProgressText::Read(text, drawing);

    // Slot 0 stays first although its gem was replaced after slot 1 was filled, so a replacement
    // keeps the place of the entry it replaces.
    EXPECT_THAT(gems.InOrder(), ElementsAre(Pair(0, "brillant-041"), Pair(1, "ovale-026"), Pair(2, "brillant-001")));
    EXPECT_EQ(malformed, 2);
    EXPECT_EQ(ProgressText::EntryCount(text), 8);
    // The replaced poire no longer counts. The placeholder id counts zero because it is resolved
    // to the cut of its slot before the comparison, which makes it brillant-001 on slot 2.
    const std::pair<const char*, int> counts[] = {{"poire-013", 0},    {"brillant-041", 1}, {"ovale-026", 1},
                                                  {"brillant-001", 1}, {"<SHAPE>-001", 0},  {"", 0}};
    for (const auto& [gem, count] : counts) EXPECT_EQ(ProgressText::CountGem(text, drawing, gem), count) << gem;
}

TEST_F(ProgressTextTest, WrittenEntriesReadBackInTheirOrder) {
    // Slot 2 comes before slot 0 on purpose, so that sorting by slot number anywhere on the way
    // would show.
    const std::vector<std::string> entries{ProgressText::Entry(2, "brillant-041"), ProgressText::Entry(0, "poire-013")};
    const std::string text = ProgressText::Join(entries);

    EXPECT_EQ(text, "2,brillant-041:0,poire-013");
    EXPECT_THAT(ProgressText::Read(text, drawing).gems.InOrder(),
                ElementsAre(Pair(2, "brillant-041"), Pair(0, "poire-013")));
    EXPECT_EQ(ProgressText::Join(std::span(entries).first(1)), "2,brillant-041");
    EXPECT_EQ(ProgressText::Join({}), "");
    // Empty text has no entries, while other text has one more than its colons, even when nothing
    // stands between them.
    for (const auto& [written, count] : {std::pair("", 0), {"x", 1}, {text.c_str(), 2}, {"::", 3}}) {
        EXPECT_EQ(ProgressText::EntryCount(written), count) << written;
    }
}

TEST_F(ProgressTextTest, AnyTextCountsWhatItReads) {
    // 4294967297 is 2^32 + 1 and would wrap to slot 1, a real slot, if the number were cut to 32
    // bits.
    Testing::Mutations mutations({"0,poire-013:1,<SHAPE>-026:2,brillant-041:0,<SHAPE>-026", "1,ovale-026:1,ovale-013"},
                                 {":", ",", "<SHAPE>", "-", "0", "2", "4294967297", "ovale-026", "poire-026"});
    for (int run = Testing::Mutations::Runs(); run > 0; --run) {
        const std::string text = mutations.Next();
        const auto [gems, malformed] = ProgressText::Read(text, drawing);
        // This is a bound and not an equality, because empty entries and entries replaced by a
        // later one are in the entry count but in neither term on the left.
        EXPECT_LE(std::ssize(gems.InOrder()) + malformed, ProgressText::EntryCount(text)) << text;
        for (const char* gem : {"poire-013", "poire-026", "ovale-026", "brillant-041"}) {
            const auto read = std::ranges::count(gems.InOrder(), std::string(gem), &Placement::second);
            EXPECT_EQ(ProgressText::CountGem(text, drawing, gem), read) << text << " " << gem;
        }
    }
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
